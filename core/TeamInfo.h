// TeamInfo.h
#pragma once

#include "engine/Color.h"

#include <array>
#include <string>
#include <vector>

namespace gridiron {

// The fixed facts about teams: their display names, their colours and the league. The
// values belong to the game, not to the content, so they are compiled in.
class TeamInfo {
public:
	enum class Teams {
		FreeAgents = 0,
		Dallas = 1,
		Philadelphia = 2,
		NewEngland = 3,
		SanFrancisco = 4,
		Solitaire = 5,
		Chicago = 6,
		GreenBay = 7,
		Pittsburgh = 8,
		Atlanta = 9,
		Denver = 10,
		Seattle = 11,
		None = 12
	};

	// Display names.
	static std::string GetTeamDescription(Teams value);

	// Colours. Teams without colours, and values outside the table, are transparent black.
	static engine::Color GetTeamBackgroundColor(Teams team);
	static engine::Color GetTeamBackgroundColor(Teams team, bool darker);
	// Red, green, blue and alpha, each from 0 to 1.
	static std::array<float, 4> GetTeamForegroundColor(Teams team);

	// The ten league teams in their fixed order; a new list on every call.
	static std::vector<Teams> GetActiveTeams();
};

}  // namespace gridiron
