// ScheduledGame.h
#pragma once

#include "core/TeamInfo.h"

namespace gridiron {

// One fixture of a season week and, once played, its score. The order of the two teams
// matters only for display and for a level score, which goes to team2.
class ScheduledGame {
public:
	using Teams = TeamInfo::Teams;

	// A blank fixture (both teams None), for a saved season read back.
	ScheduledGame() = default;
	ScheduledGame(Teams team1, Teams team2);

	// team1 only when its score is strictly greater; otherwise team2.
	Teams GetWinner() const;
	bool Involves(Teams team) const { return team1 == team || team2 == team; }

	Teams team1 = Teams::None;
	Teams team2 = Teams::None;
	bool gamePlayed = false;
	int team1Score = 0;
	int team2Score = 0;
};

}  // namespace gridiron
