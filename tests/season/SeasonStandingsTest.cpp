// SeasonStandingsTest.cpp
// The standings and their events: records over completed regular-season weeks, the clinch and
// knock-out tests, must-win games, and the stored lists that only grow.
#include "season/SeasonSchedule.h"

#include "SeasonFixture.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {
namespace {

using namespace seasontest;

// The four-team fixtures by list index (team1 first): weeks 0 to 5 are
// (0-3, 1-2), (0-1, 2-3), (0-2, 3-1), then the same again.
void PlayWeeks(SeasonSchedule &season, const std::vector<std::vector<int>> &winners)
{
	for(const std::vector<int> &week : winners)
		PlayWeek(season, week);
}

std::vector<Teams> Order(const std::vector<TeamSeasonRecord> &standings)
{
	std::vector<Teams> teams;
	for(const TeamSeasonRecord &record : standings)
		teams.push_back(record.team);
	return teams;
}

std::vector<Teams> Sorted(std::vector<Teams> teams)
{
	std::sort(teams.begin(), teams.end());
	return teams;
}

std::string EventLine(Teams team, const char *event)
{
	return "SeasonSchedule.CheckForSpecialEvents() " + TeamInfo::GetTeamDescription(team) + event;
}

TEST(SeasonStandingsTest, RecordsCountOnlyCompletedRegularSeasonWeeks)
{
	SeasonSchedule season = OrderedSeason(4);
	const std::vector<Teams> &t = season.teamList;
	season.SaveResult(t[3], 21, t[0], 10);
	TeamSeasonRecord record = season.GetTeamSeasonRecord(t[3]);
	EXPECT_EQ(record.gamesWon, 0);
	EXPECT_EQ(season.GetTeamPosition(t[3]), 4);
	EXPECT_FALSE(season.IsTeamInPlayoffSpot(t[3]));

	season.SaveResult(t[1], 3, t[2], 3);
	record = season.GetTeamSeasonRecord(t[3]);
	EXPECT_EQ(record.team, t[3]);
	EXPECT_EQ(record.gamesWon, 1);
	EXPECT_EQ(record.pointsScored, 21);
	EXPECT_EQ(record.pointsConceded, 10);
	EXPECT_EQ(season.GetTeamSeasonRecord(t[0]).gamesLost, 1);
	EXPECT_EQ(season.GetTeamSeasonRecord(t[1]).gamesTied, 1);
	EXPECT_EQ(season.GetTeamSeasonRecord(Teams::Denver).gamesWon, 0);
	// Winners first; the two level teams in list order; the loser last.
	EXPECT_EQ(Order(season.GetSortedTeamRecords()), (std::vector<Teams>{t[3], t[1], t[2], t[0]}));
	EXPECT_EQ(season.GetTeamPosition(t[3]), 1);
	EXPECT_TRUE(season.IsTeamInPlayoffSpot(t[3]));
	EXPECT_EQ(season.GetTeamPosition(Teams::Denver), 4);
}

TEST(SeasonStandingsTest, IdenticalRecordsKeepTheLeagueOrder)
{
	SeasonSchedule season = OrderedSeason(6);
	// Every game level: all records identical, so the player's team ranks first.
	for(int w = 0; w < 4; ++w)
	{
		const std::vector<ScheduledGame> games = season.GetWeeklySchedule(season.currentWeek).weeklyGames;
		for(const ScheduledGame &game : games)
			season.SaveResult(game.team1, 10, game.team2, 10);
	}
	EXPECT_EQ(Order(season.GetSortedTeamRecords()), season.teamList);
	EXPECT_FLOAT_EQ(season.GetTeamSeasonRecord(season.teamList[4]).Value(), 2.0f);
}

TEST(SeasonStandingsTest, TwoTeamsLevelWithOneWeekLeftAreBothInAMustWinGame)
{
	// A 3-2, B 3-2, C 2-3, D 2-3 with one week left and two places.
	SeasonSchedule season = OrderedSeason(4);
	const std::vector<Teams> &t = season.teamList;
	PlayWeeks(season, {{0, 1}, {1, 2}, {0, 3}, {0, 2}});
	engine::LogCapture log;
	PlayWeek(season, {1, 3});
	ASSERT_EQ(season.lastWeekOfSeason - season.currentWeek, 1);
	ASSERT_EQ(Order(season.GetSortedTeamRecords()), t);
	for(int k = 0; k < 4; ++k)
	{
		const TeamSeasonRecord record = season.GetTeamSeasonRecord(t[static_cast<std::size_t>(k)]);
		EXPECT_EQ(record.gamesWon, k < 2 ? 3 : 2);
		EXPECT_FALSE(season.HasTeamClinchedPlayoff(t[static_cast<std::size_t>(k)]));
		EXPECT_FALSE(season.HasTeamBeenKnockedOut(t[static_cast<std::size_t>(k)]));
		EXPECT_TRUE(season.IsGameMustWin(t[static_cast<std::size_t>(k)])) << k;
		EXPECT_TRUE(log.Contains(
			TeamInfo::GetTeamDescription(t[static_cast<std::size_t>(k)]) + " next game is must win!"));
	}
	EXPECT_FALSE(log.Contains("has clinched"));
	EXPECT_FALSE(log.Contains("has been knocked out"));
}

TEST(SeasonStandingsTest, TwoWeeksLeftOneGameBehindIsMustWinAndThreeBehindIsOut)
{
	// After four weeks, r = 2. First A 3-1, B 2-2, C 2-2, D 1-3: D is one game behind B.
	SeasonSchedule close = OrderedSeason(4);
	const std::vector<Teams> &t = close.teamList;
	PlayWeeks(close, {{0, 1}, {0, 2}, {0, 1}, {3, 2}});
	ASSERT_EQ(Order(close.GetSortedTeamRecords()), t);
	EXPECT_FALSE(close.HasTeamBeenKnockedOut(t[3]));
	EXPECT_TRUE(close.IsGameMustWin(t[3]));
	EXPECT_FALSE(close.IsGameMustWin(t[2]));  // level with the last place inside: x = 3
	EXPECT_FALSE(close.IsGameMustWin(t[0]));  // inside with two weeks left
	EXPECT_FALSE(close.IsTeamKnockedOut(t[3]));

	// Then A 3-1, B 3-1, C 2-2, D 0-4: D cannot reach B, C can.
	SeasonSchedule far = OrderedSeason(4);
	PlayWeeks(far, {{0, 1}, {1, 2}, {0, 1}, {0, 2}});
	ASSERT_EQ(far.GetTeamSeasonRecord(far.teamList[3]).gamesLost, 4);
	EXPECT_TRUE(far.HasTeamBeenKnockedOut(far.teamList[3]));
	EXPECT_FALSE(far.IsGameMustWin(far.teamList[3]));
	EXPECT_TRUE(far.IsGameMustWin(far.teamList[2]));
	engine::LogCapture log;
	EXPECT_TRUE(far.IsTeamKnockedOut(far.teamList[3]));
	EXPECT_EQ(log.Lines(),
		(std::vector<std::string>{"SeasonSchedule.IsTeamKnockedOut() - executing for team SanFrancisco",
			"SeasonSchedule.IsTeamKnockedOut() - returns True"}));
}

TEST(SeasonStandingsTest, FirstPlaceIsClinchedOnlyStrictlyAheadOrWithNoWeeksLeft)
{
	// A wins every game; C wins all its others. With one week left A is 5-0, C 4-1: C could
	// still draw level, so nobody has clinched. C then beats A: level at 5-1 and on points,
	// and with no weeks left A, first in list order, has clinched.
	SeasonSchedule season = OrderedSeason(4);
	const std::vector<Teams> &t = season.teamList;
	PlayWeeks(season, {{0, 2}, {0, 2}, {0, 1}, {0, 2}, {0, 2}});
	EXPECT_EQ(season.lastWeekOfSeason - season.currentWeek, 1);
	EXPECT_FALSE(season.HasTeamClinchedFirstPlace(t[0]));
	EXPECT_EQ(season.firstPlaceClinchTeam, Teams::None);
	engine::LogCapture log;
	PlayWeek(season, {2, 1});
	const std::vector<TeamSeasonRecord> standings = season.GetSortedTeamRecords();
	ASSERT_EQ(standings[0].team, t[0]);
	ASSERT_EQ(TeamSeasonRecord::TeamRecordDescending(standings[0], standings[1]), 0);
	EXPECT_TRUE(season.HasTeamClinchedFirstPlace(t[0]));
	EXPECT_FALSE(season.HasTeamClinchedFirstPlace(t[2]));
	EXPECT_EQ(season.firstPlaceClinchTeam, t[0]);
	EXPECT_TRUE(standings[0].clinchedFirst);
	EXPECT_EQ(log.Count(EventLine(t[0], " has clinched first place!")), 1);
	EXPECT_EQ(log.Count("has clinched first place!"), 1);
}

TEST(SeasonStandingsTest, StoredEventsOnlyGrowAndAreListedOnce)
{
	// Ranked by list order: with two weeks left A clinches a place and D is out, with one week
	// left A clinches first, and at the end B clinches and C is out.
	SeasonSchedule season = OrderedSeason(4);
	const std::vector<Teams> &t = season.teamList;
	engine::LogCapture log;
	PlayRegularSeasonByRank(season, t);
	EXPECT_EQ(season.firstPlaceClinchTeam, t[0]);
	EXPECT_EQ(season.playoffClinchedTeams, (std::vector<Teams>{t[0], t[1]}));
	EXPECT_EQ(season.knockedOutTeams, (std::vector<Teams>{t[3], t[2]}));
	EXPECT_EQ(log.Count(EventLine(t[3], " has been knocked out!")), 1);
	EXPECT_EQ(log.Count(EventLine(t[0], " has clinched a playoff spot!")), 1);

	// Results rewritten afterwards (as the developer screen can) turn the standings upside
	// down; the stored events keep what was found and gain nothing twice.
	for(int w = 0; w < season.lastWeekOfSeason; ++w)
		for(ScheduledGame &game : season.weeklySchedules[static_cast<std::size_t>(w)].weeklyGames)
			std::swap(game.team1Score, game.team2Score);
	season.TestForSpecialEvents();
	const std::vector<TeamSeasonRecord> standings = season.GetSortedTeamRecords();
	ASSERT_EQ(Order(standings), (std::vector<Teams>{t[3], t[2], t[1], t[0]}));
	EXPECT_TRUE(season.IsTeamClinchedFirstPlace(t[0]));
	EXPECT_TRUE(standings[3].clinchedFirst);
	EXPECT_TRUE(standings[3].clinchedPlayoff);
	EXPECT_TRUE(standings[0].knockedOut);
	EXPECT_EQ(season.firstPlaceClinchTeam, t[0]);
	EXPECT_EQ(season.playoffClinchedTeams, (std::vector<Teams>{t[0], t[1]}));
	EXPECT_EQ(season.knockedOutTeams, (std::vector<Teams>{t[3], t[2], t[0], t[1]}));
	EXPECT_EQ(log.Count(EventLine(t[3], " has been knocked out!")), 1);
}

TEST(SeasonStandingsTest, PlayoffLosersAreOutOnceTheirWeekIsCompleteButNotTheBowlLoser)
{
	SeasonSchedule season = OrderedSeason(10);
	const std::vector<Teams> &t = season.teamList;
	PlayRegularSeasonByRank(season, t);
	EXPECT_EQ(Sorted(season.knockedOutTeams), Sorted({t[6], t[7], t[8], t[9]}));
	EXPECT_EQ(season.playoffClinchedTeams.size(), 6u);
	for(int k = 0; k < 6; ++k)
		EXPECT_TRUE(season.IsTeamClinchedPlayoffSpot(t[static_cast<std::size_t>(k)]));

	// Wild cards 3-6 and 4-5 won by the lower seeds, the semifinals by team1, the bowl by team2.
	const std::vector<Teams> upsets = {t[0], t[1], t[5], t[4], t[3], t[2], t[6], t[7], t[8], t[9]};
	while(!season.IsSeasonComplete())
	{
		for(Teams team : t)
			EXPECT_FALSE(season.IsGameMustWin(team)) << "week " << season.currentWeek;
		if(season.GetWeeklySchedule(season.currentWeek).weekType == WeekType::WildCard)
			PlayWeekByRank(season, upsets);
		else if(season.GetWeeklySchedule(season.currentWeek).weekType == WeekType::SemiFinal)
		{
			EXPECT_TRUE(season.HasTeamBeenKnockedOut(t[2]));
			EXPECT_FALSE(season.HasTeamBeenKnockedOut(t[0]));  // a bye is no defeat
			PlayWeekBy(season, [](const ScheduledGame &game) { return game.team1; });
		}
		else
			PlayWeekBy(season, [](const ScheduledGame &game) { return game.team2; });
	}
	// Seed 1 met the lower-ranked winner (seed 6) and won; seed 2 beat seed 5.
	const ScheduledGame &bowl = season.GetWeeklySchedule(season.currentWeek).weeklyGames[0];
	EXPECT_EQ(bowl.team1, t[0]);
	EXPECT_EQ(bowl.team2, t[1]);
	EXPECT_EQ(season.champion, t[1]);
	// Out in the order found: the regular season's four, then each playoff week's losers.
	ASSERT_EQ(season.knockedOutTeams.size(), 8u);
	EXPECT_EQ(Sorted(std::vector<Teams>(season.knockedOutTeams.begin(), season.knockedOutTeams.begin() + 4)),
		Sorted({t[6], t[7], t[8], t[9]}));
	EXPECT_EQ(std::vector<Teams>(season.knockedOutTeams.begin() + 4, season.knockedOutTeams.end()),
		(std::vector<Teams>{t[2], t[3], t[4], t[5]}));
	EXPECT_FALSE(season.IsTeamKnockedOut(t[0]));
}

}  // namespace
}  // namespace gridiron
