// ScoreboardSeason.h
#pragma once

#include "core/TeamInfo.h"

namespace gridiron {

// A team's season record as the scoreboard shows it.
struct ScoreboardTeamRecord {
	int gamesWon = 0;
	int gamesLost = 0;
	int gamesTied = 0;
};

// What the scoreboard reads of the running season: one record per team. The season schedule
// of the season subsystem answers it; the scoreboard takes none outside a season.
class ScoreboardSeason {
public:
	virtual ~ScoreboardSeason() = default;

	virtual ScoreboardTeamRecord GetTeamSeasonRecord(TeamInfo::Teams team) const = 0;
};

}  // namespace gridiron
