// TeamSeasonRecord.cpp
#include "season/TeamSeasonRecord.h"

namespace gridiron {

// Ranks two season records by comparing whole numbers, with a negative result putting the first
// record ahead.
int TeamSeasonRecord::TeamRecordDescending(const TeamSeasonRecord &a, const TeamSeasonRecord &b)
{
	// 5 wins and 1 tie give 11 points, behind 6 wins with 12.
	const int pointsA = 2 * a.gamesWon + a.gamesTied;
	const int pointsB = 2 * b.gamesWon + b.gamesTied;
	if(pointsA != pointsB)
		return pointsA > pointsB ? -1 : 1;
	const int differenceA = a.pointsScored - a.pointsConceded;
	const int differenceB = b.pointsScored - b.pointsConceded;
	if(differenceA != differenceB)
		return differenceA > differenceB ? -1 : 1;
	// A sort must be stable to keep level records in their listed order.
	return 0;
}

}  // namespace gridiron
