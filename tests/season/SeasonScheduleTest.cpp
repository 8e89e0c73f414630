// SeasonScheduleTest.cpp
// Drawing up a season, recording results, the week advance and the playoff brackets.
#include "season/SeasonSchedule.h"

#include "SeasonFixture.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/ScriptedRandom.h"
#include "engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace gridiron {
namespace {

using namespace seasontest;

// A week as pairs of team-list indices, team1 first.
using IndexWeek = std::vector<std::pair<int, int>>;

// Rewrites each game as the positions of its teams in teamList, so expected fixtures can be
// written without naming teams. The order inside a pair is kept, so a game with its sides swapped
// does not compare equal. A team outside the league would come out as teamList.size().
IndexWeek AsIndices(const SeasonSchedule &season, const WeeklySchedule &week)
{
	auto index = [&](Teams team) {
		return static_cast<int>(
			std::find(season.teamList.begin(), season.teamList.end(), team) - season.teamList.begin());
	};
	IndexWeek pairs;
	for(const ScheduledGame &game : week.weeklyGames)
		pairs.emplace_back(index(game.team1), index(game.team2));
	return pairs;
}

TEST(SeasonScheduleTest, FourAndSixTeamFixturesAreTheCircleMethodMirrored)
{
	// Index 0 stays put and meets n - 1 in the first week, then 1, 2 and so on. In week s the two
	// indices of every other pair add up to 2s modulo n - 1: with six teams, week 1 has 2 + 5 = 7
	// and 3 + 4 = 7, both 2 modulo 5.
	const struct {
		int n;
		std::vector<IndexWeek> firstHalf;
	} cases[] = {
		{4, {{{0, 3}, {1, 2}}, {{0, 1}, {2, 3}}, {{0, 2}, {3, 1}}}},
		{6, {{{0, 5}, {1, 4}, {2, 3}}, {{0, 1}, {2, 5}, {3, 4}}, {{0, 2}, {3, 1}, {4, 5}},
				{{0, 3}, {4, 2}, {5, 1}}, {{0, 4}, {5, 3}, {1, 2}}}},
	};
	for(const auto &c : cases)
	{
		SeasonSchedule season = OrderedSeason(c.n);
		ASSERT_EQ(season.teamList, League(c.n));
		// Only the regular season exists at this point, 6 weeks for four teams and 10 for six;
		// playoff weeks are added once their teams are known.
		ASSERT_EQ(season.GetScheduleLength(), 2 * c.n - 2);
		for(int w = 0; w < season.GetScheduleLength(); ++w)
		{
			const WeeklySchedule &week = season.GetWeeklySchedule(w);
			EXPECT_EQ(week.weekType, WeekType::RegularSeason);
			// The second half repeats the first with the same team1 and team2, not with sides
			// exchanged. With four teams, week 4 is checked against row 4 % 3 = 1.
			EXPECT_EQ(AsIndices(season, week), c.firstHalf[static_cast<std::size_t>(w % (c.n - 1))])
				<< c.n << " teams, week " << w;
		}
	}
}

TEST(SeasonScheduleTest, EveryLeagueSizeHasItsWeeksAndPlaces)
{
	const struct {
		int n;
		int lastWeekOfSeason;
		int finalPlayOffSpot;
	} cases[] = {{4, 6, 2}, {6, 10, 3}, {8, 14, 4}, {10, 18, 6}};
	for(const auto &c : cases)
	{
		// The draw order differs by size and is not fixed in the test, so the checks below may
		// rely only on Dallas being first.
		engine::SeededRandom random(static_cast<std::uint64_t>(c.n));
		SeasonSchedule season(League(c.n), random);
		EXPECT_EQ(season.lastWeekOfSeason, c.lastWeekOfSeason);
		EXPECT_EQ(season.finalPlayOffSpot, c.finalPlayOffSpot);
		EXPECT_EQ(season.currentWeek, 0);
		// The two "nobody yet" values differ: the clinch field starts as None, the champion as
		// FreeAgents.
		EXPECT_EQ(season.firstPlaceClinchTeam, Teams::None);
		EXPECT_EQ(season.champion, Teams::FreeAgents);
		EXPECT_EQ(season.GetPlayersTeam(), Teams::Dallas);
		for(int w = 0; w < season.lastWeekOfSeason; ++w)
		{
			const std::vector<ScheduledGame> &games = season.GetWeeklySchedule(w).weeklyGames;
			ASSERT_EQ(static_cast<int>(games.size()), c.n / 2);
			EXPECT_EQ(games[0].team1, Teams::Dallas) << "week " << w;
			// With n / 2 games in the week, one appearance per team means that the week pairs off
			// the whole league, with nobody idle or playing twice.
			for(Teams team : season.teamList)
				EXPECT_EQ(std::count_if(games.begin(), games.end(),
							  [&](const ScheduledGame &g) { return g.Involves(team); }),
					1)
					<< c.n << " teams, week " << w;
			// The player meets list indices n - 1, 1, 2, ... n - 2 in each half.
			const int slot = w % (c.n - 1);
			// Slot 0 of either half is the meeting with the last index. For eight teams, week 7
			// gives slot 0 and index 7, while week 9 gives slot 2 and index 2.
			EXPECT_EQ(games[0].team2, season.teamList[static_cast<std::size_t>(slot == 0 ? c.n - 1 : slot)]);
		}
	}
}

TEST(SeasonScheduleTest, ThePlayersTeamStaysFirstAndTheOthersAreDrawnInTurn)
{
	const std::vector<Teams> given = League(6);
	// Left after the player's team: NE, Phi, SF, GB, Chi. Draws 2, 0, 1, 0 take SF, NE, GB,
	// Phi; Chicago is the last and needs no draw.
	engine::ScriptedRandom draws({2, 0, 1, 0, 3});
	SeasonSchedule season(given, draws);
	EXPECT_EQ(season.teamList, (std::vector<Teams>{Teams::Dallas, Teams::SanFrancisco, Teams::NewEngland,
								   Teams::GreenBay, Teams::Philadelphia, Teams::Chicago}));
	// The fifth scripted number is a spare that must stay unused: six teams take n - 2 = 4 draws.
	// OrderedSeason scripts exactly that many zeros, so a change in the number of draws affects it
	// too.
	EXPECT_EQ(draws.Remaining(), 1u);
}

TEST(SeasonScheduleTest, RefusesLeaguesThatCannotBeScheduled)
{
	engine::SeededRandom random(1);
	// The first four lists fail on their size, too small or odd. The others have an acceptable
	// four teams, so what gets them refused is the repeated team or the entry that is not a league
	// team.
	const std::vector<std::vector<Teams>> refused = {
		League(2),
		League(3),
		League(5),
		League(9),
		{Teams::Dallas, Teams::Denver, Teams::Dallas, Teams::Seattle},
		{Teams::Dallas, Teams::Solitaire, Teams::Denver, Teams::Seattle},
		{Teams::FreeAgents, Teams::Chicago, Teams::Denver, Teams::Seattle},
		{Teams::None, Teams::Chicago, Teams::Denver, Teams::Seattle},
	};
	for(const std::vector<Teams> &teams : refused)
		EXPECT_THROW(SeasonSchedule(teams, random), std::invalid_argument) << teams.size() << " teams";

	// An empty list is accepted, unlike the sizes above, and gives a season without weeks. It must
	// not count as complete even though currentWeek and lastWeekOfSeason are both 0, and saving a
	// result fails on the missing week.
	SeasonSchedule empty({}, random);
	EXPECT_EQ(empty.GetPlayersTeam(), Teams::None);
	EXPECT_EQ(empty.GetScheduleLength(), 0);
	EXPECT_EQ(empty.lastWeekOfSeason, 0);
	EXPECT_FALSE(empty.IsSeasonComplete());
	EXPECT_FALSE(empty.IsPlayoffsStarted());
	EXPECT_THROW(empty.SaveResult(Teams::Dallas, 7, Teams::Denver, 0), std::out_of_range);
}

TEST(SeasonScheduleTest, ScoresStayWithTheirTeamsInEitherOrder)
{
	SeasonSchedule season = OrderedSeason(4);
	const Teams a = season.teamList[1];
	const Teams b = season.teamList[2];
	engine::LogCapture log;
	// The teams are passed in the reverse of the fixture's order. The scores must be stored by
	// team, 3 for team1 and 10 for team2, while the log line keeps the caller's order.
	season.SaveResult(b, 10, a, 3);
	const ScheduledGame &game = season.GetWeeklySchedule(0).weeklyGames[1];
	ASSERT_EQ(game.team1, a);
	EXPECT_TRUE(game.gamePlayed);
	EXPECT_EQ(game.team1Score, 3);
	EXPECT_EQ(game.team2Score, 10);
	EXPECT_EQ(log.Lines(),
		(std::vector<std::string>{
			"SeasonSchedule.SaveResult() - saving game Team1 = Philadelphia 10 Team2 = NewEngland 3",
			"SeasonSchedule.SaveResult() - currentWeek = 0"}));
	// The game between indices 0 and 3 is still open, so the week may not move on.
	EXPECT_EQ(season.currentWeek, 0);
}

TEST(SeasonScheduleTest, TheWeekAdvancesOnItsLastResultWhicheverGameThatIs)
{
	for(bool playersGameLast : {true, false})
	{
		SeasonSchedule season = OrderedSeason(4);
		// A copy, so that first and last stay valid and unchanged while SaveResult alters the
		// season.
		const std::vector<ScheduledGame> games = season.GetWeeklySchedule(0).weeklyGames;
		const ScheduledGame &first = games[playersGameLast ? 1 : 0];
		const ScheduledGame &last = games[playersGameLast ? 0 : 1];
		season.SaveResult(first.team1, 14, first.team2, 7);
		EXPECT_EQ(season.currentWeek, 0);
		EXPECT_FALSE(season.AllWeeklyGamesPlayed(0));
		engine::LogCapture log;
		season.SaveResult(last.team2, 3, last.team1, 21);
		EXPECT_EQ(season.currentWeek, 1) << playersGameLast;
		EXPECT_TRUE(log.Contains("SeasonSchedule.SaveResult() - incrementing currentWeek to 1"));
		EXPECT_TRUE(season.AllWeeklyGamesPlayed(0));
		// Finishing an ordinary week adds nothing to the schedule; a playoff week is appended only
		// when the regular season ends.
		EXPECT_EQ(season.GetScheduleLength(), 6);
	}
}

TEST(SeasonScheduleTest, AGameThatIsNotScheduledFailsAndChangesNothing)
{
	SeasonSchedule season = OrderedSeason(4);
	const Teams p = season.teamList[0];
	const Teams a = season.teamList[1];
	const Teams c = season.teamList[3];
	// One real result is recorded first, so the comparison at the end would also notice a played
	// game being reset, not just an untouched one being altered.
	season.SaveResult(a, 7, season.teamList[2], 0);
	const std::vector<ScheduledGame> before = season.GetWeeklySchedule(0).weeklyGames;

	EXPECT_THROW(season.SaveResult(p, 7, a, 0), std::invalid_argument);  // they meet in week 1
	EXPECT_THROW(season.SaveResult(p, 7, Teams::Denver, 0), std::invalid_argument);
	EXPECT_THROW(season.GetOpponent(Teams::Denver), std::invalid_argument);
	// Four teams have weeks 0 to 5, so -1 and 6 are the nearest indices outside the range.
	EXPECT_THROW(season.GetWeeklySchedule(-1), std::out_of_range);
	EXPECT_THROW(season.GetWeeklySchedule(6), std::out_of_range);
	EXPECT_EQ(season.currentWeek, 0);
	const std::vector<ScheduledGame> &after = season.GetWeeklySchedule(0).weeklyGames;
	for(std::size_t g = 0; g < before.size(); ++g)
	{
		EXPECT_EQ(after[g].gamePlayed, before[g].gamePlayed);
		EXPECT_EQ(after[g].team1Score, before[g].team1Score);
		EXPECT_EQ(after[g].team2Score, before[g].team2Score);
	}
	EXPECT_EQ(season.GetOpponent(p), c);
	EXPECT_EQ(season.GetOpponent(c), p);
}

// The brackets of every league size, the regular season won by rank (best first, the league
// reversed so that seeds and list order differ). Seeds are numbered from 1.
struct PlayoffWeek {
	WeekType type;
	std::vector<std::pair<int, int>> seedPairs;
	// Winner of each game, in the same order as seedPairs.
	std::vector<int> winningSeeds;
};

TEST(SeasonScheduleTest, PlayoffWeeksFollowTheSeedsOfEachLeagueSize)
{
	// The best seeds skip the wild cards: seed 1 with six teams, seeds 1 and 2 with ten. The two
	// cases with ten teams show that semi-finals are paired by the seeds still in, not by a fixed
	// bracket: seed 1 meets the lowest one left, 6 in one case and 5 in the other. The final lists
	// the winner of the first semi-final as team1, even when it is the lower seed, as in 4 against
	// 2.
	const struct {
		const char *name;
		int n;
		std::vector<PlayoffWeek> weeks;
	} cases[] = {
		{"4 teams", 4, {{WeekType::VantorBowl, {{1, 2}}, {2}}}},
		{"6 teams", 6, {{WeekType::WildCard, {{2, 3}}, {3}}, {WeekType::VantorBowl, {{1, 3}}, {1}}}},
		{"8 teams", 8,
			{{WeekType::SemiFinal, {{1, 4}, {2, 3}}, {4, 2}}, {WeekType::VantorBowl, {{4, 2}}, {2}}}},
		{"10 teams, seeds 6 and 4 win the wild cards", 10,
			{{WeekType::WildCard, {{3, 6}, {4, 5}}, {6, 4}}, {WeekType::SemiFinal, {{1, 6}, {2, 4}}, {1, 4}},
				{WeekType::VantorBowl, {{1, 4}}, {4}}}},
		{"10 teams, seeds 3 and 5 win the wild cards", 10,
			{{WeekType::WildCard, {{3, 6}, {4, 5}}, {3, 5}}, {WeekType::SemiFinal, {{1, 5}, {2, 3}}, {5, 2}},
				{WeekType::VantorBowl, {{5, 2}}, {5}}}},
	};
	for(const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		SeasonSchedule season = OrderedSeason(c.n);
		// Seed 1 is the last team of the list, so code that took list order for the standings
		// would produce the wrong pairs.
		const std::vector<Teams> seeds(season.teamList.rbegin(), season.teamList.rend());
		auto seed = [&](int k) { return seeds[static_cast<std::size_t>(k - 1)]; };
		PlayRegularSeasonByRank(season, seeds);
		// lastWeekOfSeason counts the regular weeks, which makes it the index of the first playoff
		// week: 10 for six teams, whose regular weeks are 0 to 9.
		ASSERT_EQ(season.currentWeek, season.lastWeekOfSeason);
		for(std::size_t p = 0; p < c.weeks.size(); ++p)
		{
			const PlayoffWeek &expected = c.weeks[p];
			// Playoff weeks are appended one at a time, because the next pairing depends on this
			// week's winners.
			ASSERT_EQ(season.GetScheduleLength(), season.currentWeek + 1);
			EXPECT_FALSE(season.IsSeasonComplete());
			EXPECT_EQ(season.IsPlayoffsStarted(), p > 0);
			// This reference is used only before PlayWeekBy below, which can append another week
			// to the schedule.
			const WeeklySchedule &week = season.GetWeeklySchedule(season.currentWeek);
			EXPECT_EQ(week.weekType, expected.type);
			ASSERT_EQ(week.weeklyGames.size(), expected.seedPairs.size());
			for(std::size_t g = 0; g < week.weeklyGames.size(); ++g)
			{
				EXPECT_EQ(week.weeklyGames[g].team1, seed(expected.seedPairs[g].first))
					<< "week " << p << " game " << g;
				EXPECT_EQ(week.weeklyGames[g].team2, seed(expected.seedPairs[g].second))
					<< "week " << p << " game " << g;
			}
			std::size_t g = 0;
			// PlayWeekBy asks once per game in fixture order, so g walks through winningSeeds in
			// step with the games.
			PlayWeekBy(season, [&](const ScheduledGame &) { return seed(expected.winningSeeds[g++]); });
		}
		const Teams champion = seed(c.weeks.back().winningSeeds[0]);
		const ScheduledGame &bowl = season.GetWeeklySchedule(season.currentWeek).weeklyGames[0];
		EXPECT_TRUE(season.IsSeasonComplete());
		// The final appends no further week, and currentWeek stays on it.
		EXPECT_EQ(season.GetScheduleLength(), season.currentWeek + 1);
		EXPECT_EQ(season.champion, champion);
		EXPECT_EQ(season.runnerUp, champion == bowl.team1 ? bowl.team2 : bowl.team1);
		// Playoff results never move the standings.
		for(int k = 1; k <= c.n; ++k)
			EXPECT_EQ(season.GetTeamPosition(seed(k)), k);
	}
}

TEST(SeasonScheduleTest, ByeTeamsHaveNoOpponentInTheWildCardWeek)
{
	for(int n : {6, 10})
	{
		SeasonSchedule season = OrderedSeason(n);
		// Ranking by teamList makes list index k the seed k + 1.
		PlayRegularSeasonByRank(season, season.teamList);
		const int byes = n == 6 ? 1 : 2;
		for(int k = 0; k < n; ++k)
		{
			const Teams team = season.teamList[static_cast<std::size_t>(k)];
			// With six teams only k = 1 and 2 play, with ten only k = 2 to 5. Teams with a bye and
			// teams that missed the playoffs are treated alike: neither has a game in the current
			// week, so GetOpponent throws.
			if(k < byes || k >= season.finalPlayOffSpot)
				EXPECT_THROW(season.GetOpponent(team), std::invalid_argument)
					<< n << " teams, seed " << k + 1;
			else
				EXPECT_NO_THROW(season.GetOpponent(team));
		}
	}
}

TEST(SeasonScheduleTest, LevelPlayoffGamesGoToTeam2)
{
	SeasonSchedule season = OrderedSeason(6);
	PlayRegularSeasonByRank(season, season.teamList);
	// Copied because the wild card's teams are still needed after its result has moved the season
	// on to the final.
	const ScheduledGame wildCard = season.GetWeeklySchedule(season.currentWeek).weeklyGames[0];
	season.SaveResult(wildCard.team1, 10, wildCard.team2, 10);
	const ScheduledGame bowl = season.GetWeeklySchedule(season.currentWeek).weeklyGames[0];
	EXPECT_EQ(bowl.team1, season.teamList[0]);
	EXPECT_EQ(bowl.team2, wildCard.team2);

	// IsTeamInVantorBowl is already true once the final is scheduled, whereas WasTeamInVantorBowl
	// waits until it has been played.
	EXPECT_FALSE(season.WasTeamInVantorBowl(bowl.team1));
	EXPECT_TRUE(season.IsTeamInVantorBowl(bowl.team1));
	EXPECT_FALSE(season.IsTeamInVantorBowl(wildCard.team1));
	engine::LogCapture log;
	// The fixture's team2 is passed first here, so the tie is shown to go by the side in the
	// schedule and not by the order of the arguments.
	season.SaveResult(bowl.team2, 14, bowl.team1, 14);
	EXPECT_TRUE(season.IsSeasonComplete());
	EXPECT_TRUE(season.IsTeamChampion(bowl.team2));
	EXPECT_TRUE(season.IsTeamRunnerUp(bowl.team1));
	EXPECT_TRUE(season.WasTeamInVantorBowl(bowl.team1));
	EXPECT_FALSE(season.WasTeamInVantorBowl(wildCard.team1));
	// Ten regular weeks, 0 to 9, then the wild card in week 10 and the final in week 11, where the
	// season stops.
	EXPECT_EQ(season.currentWeek, 11);
	EXPECT_TRUE(log.Contains("SeasonSchedule.CheckForSpecialEvents() - Season is complete"));
	EXPECT_TRUE(log.Contains("SeasonSchedule.CheckForSpecialEvents() "
							 + TeamInfo::GetTeamDescription(bowl.team2) + " has won championship!"));
	EXPECT_TRUE(log.Contains("SeasonSchedule.IsSeasonComplete() - returns True"));
}

TEST(SeasonScheduleTest, PlayoffsStartOnlyOnceTheFirstPlayoffWeekIsComplete)
{
	SeasonSchedule season = OrderedSeason(8);
	while(season.currentWeek < season.lastWeekOfSeason - 1)
		PlayWeekByRank(season, season.teamList);
	EXPECT_FALSE(season.IsPlayoffsStarted());
	PlayWeekByRank(season, season.teamList);
	EXPECT_FALSE(season.IsPlayoffsStarted());
	const ScheduledGame semi = season.GetWeeklySchedule(season.currentWeek).weeklyGames[0];
	// One of the two semi-finals is not enough; the whole week has to be played.
	season.SaveResult(semi.team1, 3, semi.team2, 0);
	EXPECT_FALSE(season.IsPlayoffsStarted());
	// This records the first semi-final again, 7-0 after 3-0 with the same winner, and then the
	// second one, which completes the week.
	PlayWeekByRank(season, season.teamList);
	EXPECT_TRUE(season.IsPlayoffsStarted());
}

TEST(SeasonScheduleTest, TheLastPlayedGameIsSearchedBackFromTheCurrentWeek)
{
	SeasonSchedule season = OrderedSeason(4);
	const Teams p = season.teamList[0];
	EXPECT_EQ(season.GetLastPlayedGameForTeam(p), nullptr);
	PlayWeek(season, {0, 1});
	// Week 1 is left half played: indices 2 and 3 have a result, while the player's game against
	// index 1 is open. The search for the player must therefore fall back to week 0.
	season.SaveResult(season.teamList[2], 9, season.teamList[3], 2);
	const ScheduledGame *last = season.GetLastPlayedGameForTeam(p);
	ASSERT_NE(last, nullptr);
	// Comparing addresses shows that the pointer leads to the season's own game and not to a copy.
	EXPECT_EQ(last, &season.GetWeeklySchedule(0).weeklyGames[0]);
	const ScheduledGame *other = season.GetLastPlayedGameForTeam(season.teamList[3]);
	ASSERT_NE(other, nullptr);
	// The 9 identifies the week 1 game; this team's week 0 game has a team1Score of 7.
	EXPECT_EQ(other->team1Score, 9);
}

TEST(SeasonScheduleTest, ASavedSeasonIsMarkedByItsCurrentWeek)
{
	const struct {
		// Week 0 counts as a saved season, so a missing key and a negative week are the cases that
		// mean there is none.
		std::optional<int> stored;
		bool exists;
	} cases[] = {{std::nullopt, false}, {-1, false}, {0, true}, {7, true}};
	for(const auto &c : cases)
	{
		engine::MemoryStore store;
		if(c.stored)
			store.SetInt("ScheduleCurrentWeek", *c.stored);
		EXPECT_EQ(SeasonSchedule::SaveExists(store), c.exists) << c.stored.value_or(-99);
	}
	engine::MemoryStore store;
	// A number of the right size under the right key is still no save if it was stored as a float.
	store.SetFloat("ScheduleCurrentWeek", 3.0f);
	EXPECT_FALSE(SeasonSchedule::SaveExists(store));
}

}  // namespace
}  // namespace gridiron
