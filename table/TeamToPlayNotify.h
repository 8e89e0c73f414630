// TeamToPlayNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

// The banner before each move, in the colour of the team to move: whose turn it is and which
// kind of play it makes (defence, offence or both). It fades in, stays a second and fades out
// by itself; picking up a hand card closes it at once, and the automatic close is then
// skipped. Its routines run on the match controller's object.
class TeamToPlayNotify : public engine::Component {
public:
	// Showing (ends once the automatic close, if any, has been started) and closing early.
	engine::Task<> ShowDialog();
	void HideDialog();

	// The play-type line for the match as it stands.
	std::string GetPlayTypeText() const;

	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::SceneObject> playersTurnPanel;
	engine::Ref<engine::SceneObject> playTypePanel;
	bool userRequestClose = false;

	// How long the banner stays between its fades.
	static constexpr double kShownTime = 1.;

private:
	engine::Task<> HideDialogRoutine();

	// A fade-out is under way.
	bool hiding = false;
};

}  // namespace gridiron
