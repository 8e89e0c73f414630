// WeeklySchedule.h
#pragma once

#include "season/ScheduledGame.h"

#include <vector>

namespace gridiron {

// The games of one season week in fixture order, and what kind of week it is. Pointers that
// FindGame hands out stay valid until a game is added to the week.
class WeeklySchedule {
public:
	using Teams = TeamInfo::Teams;

	enum class WeekType { RegularSeason = 0, WildCard = 1, SemiFinal = 2, VantorBowl = 3 };

	// Reserves room for teamCount / 2 games.
	WeeklySchedule(int teamCount, WeekType weekType);

	bool IsPlayoffs() const { return weekType != WeekType::RegularSeason; }
	void AddGame(const ScheduledGame &game) { weeklyGames.push_back(game); }
	// Every game is played (true for a week without games).
	bool AllGamesPlayed() const;

	// The first game of the pair in either order, or of the team; null when there is none.
	ScheduledGame *FindGame(Teams team1, Teams team2);
	const ScheduledGame *FindGame(Teams team1, Teams team2) const;
	ScheduledGame *FindGame(Teams team);
	const ScheduledGame *FindGame(Teams team) const;

	std::vector<ScheduledGame> weeklyGames;
	WeekType weekType = WeekType::RegularSeason;
};

}  // namespace gridiron
