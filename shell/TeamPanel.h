// TeamPanel.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace gridiron {

class PlayerStatsDialog;
class TeamSelectionDialog;

// One row of the team picker: a button that chooses its team and one that shows the team's
// career statistics, both in the team's colour.
class TeamPanel : public engine::Component {
public:
	void TeamButtonPressed();
	void ShowStatsButtonPressed();

	TeamInfo::Teams teamId = TeamInfo::Teams::FreeAgents;
	engine::Ref<TeamSelectionDialog> teamSelectionDialog;
	engine::Ref<PlayerStatsDialog> playerStatsDialog;

protected:
	// The first two images among the panel's children take the team's colour.
	void Start() override;
};

}  // namespace gridiron
