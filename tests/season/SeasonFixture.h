// SeasonFixture.h
// Helpers of the season tests: a league in a known order and weeks played with chosen winners.
#pragma once

#include "engine/ScriptedRandom.h"
#include "season/SeasonSchedule.h"

#include <algorithm>
#include <vector>

namespace gridiron::seasontest {

using Teams = TeamInfo::Teams;
using WeekType = WeeklySchedule::WeekType;

// The first n league teams, in league order.
inline std::vector<Teams> League(int n)
{
	std::vector<Teams> teams = TeamInfo::GetActiveTeams();
	teams.resize(static_cast<std::size_t>(n));
	return teams;
}

// A season of the first n league teams that keeps their order: every draw takes the first
// team left.
inline SeasonSchedule OrderedSeason(int n)
{
	engine::ScriptedRandom draws(std::vector<int>(static_cast<std::size_t>(n - 2), 0));
	return SeasonSchedule(League(n), draws);
}

// Records the current week in fixture order, each game won 7-0 by the team that pick() names.
template <typename Pick>
void PlayWeekBy(SeasonSchedule &season, Pick pick)
{
	const std::vector<ScheduledGame> games = season.GetWeeklySchedule(season.currentWeek).weeklyGames;
	for(const ScheduledGame &game : games)
	{
		const Teams winner = pick(game);
		const Teams loser = winner == game.team1 ? game.team2 : game.team1;
		season.SaveResult(winner, 7, loser, 0);
	}
}

// Game j of the current week is won by the team at team-list index winners[j].
inline void PlayWeek(SeasonSchedule &season, const std::vector<int> &winners)
{
	std::size_t j = 0;
	PlayWeekBy(season,
		[&](const ScheduledGame &) { return season.teamList[static_cast<std::size_t>(winners[j++])]; });
}

// Every game is won by the team ranked higher in the ranking (best first).
inline void PlayWeekByRank(SeasonSchedule &season, const std::vector<Teams> &ranking)
{
	auto rank = [&](Teams team) { return std::find(ranking.begin(), ranking.end(), team) - ranking.begin(); };
	PlayWeekBy(season, [&](const ScheduledGame &game) {
		return rank(game.team1) < rank(game.team2) ? game.team1 : game.team2;
	});
}

// The whole regular season by rank, so that the final standings are the ranking.
inline void PlayRegularSeasonByRank(SeasonSchedule &season, const std::vector<Teams> &ranking)
{
	while(season.currentWeek < season.lastWeekOfSeason)
		PlayWeekByRank(season, ranking);
}

}  // namespace gridiron::seasontest
