// TeamNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/ComponentRegistryBuilder.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Text.h"

namespace gridiron {

class UIPromptAnimations;

// What every self-closing team notice shares: the team's name on a band in the team's colour
// above a body in the darker shade, then slide in from the left, a pause and slide out to the
// right, after which the notice is hidden and back at its resting place. With the default
// timings a notice is on screen for 2.5 s. The members differ only in their message.
//
// A notice's routine runs in its caller's routine (the match controller's), so a caller that
// waits for one notice before showing the next never has two on screen at once.
class TeamNotify : public engine::Component {
public:
	// The five scene fields, for the registrations of the members.
	template <class T>
	static void DescribeTeamFields(engine::ComponentRegistryBuilder<T> &type)
	{
		type.Field("gameControl", &TeamNotify::gameControl)
			.Field("pauseTime", &TeamNotify::pauseTime)
			.Field("teamNamePanel", &TeamNotify::teamNamePanel)
			.Field("contentPanel", &TeamNotify::contentPanel)
			.Field("teamNameText", &TeamNotify::teamNameText);
	}

	// The steps of the sequence: the team's colours and name, then the motion.
	void ShowTeam(GameControl::Players player);
	engine::Task<> SlideInPauseSlideOut();

	void RemapReferences(const engine::CloneMap &map) override;

	engine::Ref<GameControl> gameControl;  // asked for the team and its name
	float pauseTime = 0.5f;                // seconds between sliding in and sliding out
	engine::Ref<engine::Image> teamNamePanel;
	engine::Ref<engine::Image> contentPanel;
	engine::Ref<engine::Text> teamNameText;

protected:
	TeamNotify() = default;
	TeamNotify(const TeamNotify &other) = default;
};

}  // namespace gridiron
