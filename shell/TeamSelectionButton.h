// TeamSelectionButton.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"

namespace gridiron {

// One of the new-game panel's two team buttons. Its label shows the chosen team's name, with
// "(AI)" joined on for the computer's button; the free agents (the opponent of a one-player
// game) cannot be changed, so their button is not usable. It sits beside the button itself.
class TeamSelectionButton : public engine::Component {
public:
	static constexpr const char *kComputerMark = "(AI)";

	TeamInfo::Teams GetSelectedTeamId() const { return selectedTeamId; }
	void SetSelectedTeamId(TeamInfo::Teams team);
	// The label for a team.
	static std::string Label(TeamInfo::Teams team, bool aiTeam);

	bool aiTeam = false;  // this button names the computer's team
	TeamInfo::Teams selectedTeamId = TeamInfo::Teams::FreeAgents;
};

}  // namespace gridiron
