// TeamSeasonRecord.h
#pragma once

#include "core/TeamInfo.h"

namespace gridiron {

// A team's regular-season record, computed on demand from the recorded games and never
// stored, with the marks of the season's stored events. The standings order ranks by points
// (two for a win, one for a tie), then by point difference; records equal on both keep the
// order they were listed in, which is the league's order.
class TeamSeasonRecord {
public:
	using Teams = TeamInfo::Teams;

	// -1 when a ranks above b, +1 when b ranks above a, 0 when they are level.
	static int TeamRecordDescending(const TeamSeasonRecord &a, const TeamSeasonRecord &b);

	// gamesWon + half of gamesTied: what the clinch and knock-out tests compare.
	float Value() const { return static_cast<float>(gamesWon) + 0.5f * static_cast<float>(gamesTied); }

	Teams team = Teams::FreeAgents;
	int gamesWon = 0;
	int gamesLost = 0;
	int gamesTied = 0;
	int pointsScored = 0;
	int pointsConceded = 0;
	bool clinchedFirst = false;
	bool clinchedPlayoff = false;
	bool knockedOut = false;
};

}  // namespace gridiron
