// WeeklySchedule.cpp
#include "season/WeeklySchedule.h"

#include <algorithm>
#include <utility>

namespace gridiron {

// Keeps a week's games in one vector and searches it front to back, by pair or by single team.
// Each search is written once, in its const overload, and the non-const overload calls that one.
WeeklySchedule::WeeklySchedule(int teamCount, WeekType weekType)
	: weekType(weekType)
{
	// A negative count is raised to 0 before it is halved; an odd one rounds down, so 7 teams
	// reserve 3 games.
	weeklyGames.reserve(static_cast<std::size_t>(std::max(teamCount, 0) / 2));
}

bool WeeklySchedule::AllGamesPlayed() const
{
	return std::all_of(
		weeklyGames.begin(), weeklyGames.end(), [](const ScheduledGame &game) { return game.gamePlayed; });
}

ScheduledGame *WeeklySchedule::FindGame(Teams team1, Teams team2)
{
	// std::as_const selects the const overload; a plain call would recurse into this one. The cast
	// gives back just the access this non-const object already grants.
	return const_cast<ScheduledGame *>(std::as_const(*this).FindGame(team1, team2));
}

const ScheduledGame *WeeklySchedule::FindGame(Teams team1, Teams team2) const
{
	auto it = std::find_if(weeklyGames.begin(), weeklyGames.end(), [&](const ScheduledGame &game) {
		return (game.team1 == team1 && game.team2 == team2) || (game.team1 == team2 && game.team2 == team1);
	});
	return it == weeklyGames.end() ? nullptr : &*it;
}

ScheduledGame *WeeklySchedule::FindGame(Teams team)
{
	return const_cast<ScheduledGame *>(std::as_const(*this).FindGame(team));
}

const ScheduledGame *WeeklySchedule::FindGame(Teams team) const
{
	auto it = std::find_if(weeklyGames.begin(), weeklyGames.end(),
		[&](const ScheduledGame &game) { return game.Involves(team); });
	return it == weeklyGames.end() ? nullptr : &*it;
}

}  // namespace gridiron
