// TeamStats.h
#pragma once

namespace gridiron {

// One team's statistics of the match in progress, counted by the play rules and shown in the
// box score. A plain record owned by the match controller, zero at construction.
struct TeamStats {
	int yards = 0;
	int bonusDraws = 0;
	int bonusYards = 0;
	int fgTries = 0;
	int fgMade = 0;
	int stuffs = 0;
	int penaltiesAgainst = 0;
	int penaltyYards = 0;

	friend bool operator==(const TeamStats &, const TeamStats &) = default;
};

}  // namespace gridiron
