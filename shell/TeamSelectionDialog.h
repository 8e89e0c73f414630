// TeamSelectionDialog.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class UIRect;
}  // namespace engine

namespace gridiron {

class TeamPanel;

// The team picker: a scrolled list of one panel per team, of which it shows the league's
// teams but the one the other button holds, one under another from the top, the scrolled
// content as tall as the rows shown. A team's button chooses it and hides the picker; its
// close button hides it with no choice made.
class TeamSelectionDialog : public engine::Component {
public:
	static constexpr float kPanelHeight = 100.f;

	void ShowDialog(TeamInfo::Teams otherTeamId);
	void EnableTeamButtons(TeamInfo::Teams otherTeamId);
	void SetSelectedTeamId(TeamInfo::Teams teamId);
	void CloseButtonPressed();

	TeamInfo::Teams selectedTeamId = TeamInfo::Teams::None;  // None while nothing is chosen
	std::vector<engine::Ref<TeamPanel>> teamSelectionPanels;
	engine::Ref<engine::UIRect> contentPanel;
};

}  // namespace gridiron
