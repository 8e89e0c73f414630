// SeasonPropertyTest.cpp
// Seeded whole seasons of every league size with results drawn at random (level games
// included): each ends complete with one champion and one runner-up, and what the season
// stored along the way agrees with its final standings.
#include "season/SeasonSchedule.h"

#include "engine/LogCapture.h"
#include "engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace gridiron {
namespace {

using Teams = TeamInfo::Teams;

// 2,500 seasons of each size, 10,000 in all; under the sanitizers, where a season costs some
// 30 times as much, a tenth of that.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeasonsPerSize = 250;
#else
constexpr int kSeasonsPerSize = 2500;
#endif

// Weeks in all by league size: the regular season and its playoff weeks.
int ScheduleLength(int n)
{
	return n == 4 ? 7 : n == 6 ? 12 : n == 8 ? 16 : 21;
}

void PlaySeason(SeasonSchedule &season, engine::Random &random)
{
	while(!season.IsSeasonComplete())
	{
		// Results arrive in any order, as the table's game and the simulated ones do.
		std::vector<ScheduledGame> games = season.GetWeeklySchedule(season.currentWeek).weeklyGames;
		for(std::size_t i = games.size(); i > 1; --i)
			std::swap(games[i - 1], games[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
		for(const ScheduledGame &game : games)
			season.SaveResult(game.team2, random.Range(0, 5) * 7, game.team1, random.Range(0, 5) * 7);
	}
}

TEST(SeasonPropertyTest, SeededSeasonsOfEverySizeEndWithOneChampion)
{
	engine::LogCapture log;
	for(int n : {4, 6, 8, 10})
		for(int seed = 1; seed <= kSeasonsPerSize; ++seed)
		{
			SCOPED_TRACE(testing::Message() << n << " teams, seed " << seed);
			engine::SeededRandom random(static_cast<std::uint64_t>(seed * 100 + n));
			std::vector<Teams> league = TeamInfo::GetActiveTeams();
			std::swap(league[0], league[static_cast<std::size_t>(random.Range(0, 10))]);
			league.resize(static_cast<std::size_t>(n));
			SeasonSchedule season(league, random);
			ASSERT_EQ(season.teamList.front(), league.front());
			ASSERT_EQ(std::set<Teams>(season.teamList.begin(), season.teamList.end()),
				std::set<Teams>(league.begin(), league.end()));
			PlaySeason(season, random);
			log.Clear();

			ASSERT_EQ(season.GetScheduleLength(), ScheduleLength(n));
			ASSERT_EQ(season.currentWeek, season.GetScheduleLength() - 1);
			for(Teams team : season.teamList)
			{
				const TeamSeasonRecord record = season.GetTeamSeasonRecord(team);
				ASSERT_EQ(record.gamesWon + record.gamesLost + record.gamesTied, 2 * n - 2);
			}
			const ScheduledGame &bowl = season.GetWeeklySchedule(season.currentWeek).weeklyGames.at(0);
			ASSERT_EQ(season.champion, bowl.GetWinner());
			ASSERT_NE(season.runnerUp, season.champion);
			ASSERT_TRUE(bowl.Involves(season.runnerUp));
			for(Teams finalist : {season.champion, season.runnerUp})
			{
				ASSERT_TRUE(season.IsTeamInPlayoffSpot(finalist));
				ASSERT_FALSE(season.IsTeamKnockedOut(finalist));
			}

			// The stored events agree with the final standings: the top seed clinched first,
			// the seeds clinched their places, and everyone else went out, each team once.
			const std::vector<TeamSeasonRecord> standings = season.GetSortedTeamRecords();
			ASSERT_EQ(season.firstPlaceClinchTeam, standings[0].team);
			std::set<Teams> seeds;
			for(int k = 0; k < season.finalPlayOffSpot; ++k)
				seeds.insert(standings[static_cast<std::size_t>(k)].team);
			ASSERT_EQ(std::set<Teams>(season.playoffClinchedTeams.begin(), season.playoffClinchedTeams.end()),
				seeds);
			ASSERT_EQ(season.playoffClinchedTeams.size(), seeds.size());
			const std::set<Teams> out(season.knockedOutTeams.begin(), season.knockedOutTeams.end());
			ASSERT_EQ(out.size(), season.knockedOutTeams.size());
			ASSERT_EQ(static_cast<int>(out.size()), n - 2);
		}
}

}  // namespace
}  // namespace gridiron
