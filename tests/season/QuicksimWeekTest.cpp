// QuicksimWeekTest.cpp
// The week's simulated games on the shipped cards, and a playoff bye week played out and
// recorded into the season the way the match's bye-week processing does it.
#include "season/QuicksimWeek.h"

#include "SeasonFixture.h"
#include "core/CardContentLoader.h"
#include "engine/LogCapture.h"
#include "engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace gridiron {
namespace {

using namespace seasontest;

// Runs the simulated games of a season week on the real card set and checks that their results
// land in the season. SetupWeek fills a QuicksimWeek with the current week's games, leaving out
// the one the player's team is in; the games are then stepped or played out, and RecordWeek hands
// each score to the schedule. The schedule moves to its next week once the last result of the week
// is in, so a test must record the player's own game as well, unless that team has a bye.
const PlayerCardDictionary &ShippedCards()
{
	static const PlayerCardDictionary cards =
		CardContentLoader::MakePlayerCardDictionary(CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content"));
	return cards;
}

// The current week's games without the player's team, as the table sets them up.
void SetupWeek(QuicksimWeek &week, const SeasonSchedule &season)
{
	week.Initialize();
	const WeeklySchedule &games = season.GetWeeklySchedule(season.currentWeek);
	for(const ScheduledGame &game : games.weeklyGames)
		if(!game.Involves(season.GetPlayersTeam()))
			week.AddGame(game.team1, game.team2, games.IsPlayoffs());
}

void RecordWeek(SeasonSchedule &season, const QuicksimWeek &week)
{
	for(const Quicksim &game : week.gameList)
		season.SaveResult(game.team1, game.team1Score, game.team2, game.team2Score);
}

TEST(QuicksimWeekTest, GamesAreDealtFromTheirTeamsAndStepTogether)
{
	engine::SeededRandom random(5);
	QuicksimWeek week(ShippedCards(), random);
	week.AddGame(Teams::Chicago, Teams::Denver, false);
	week.AddGame(Teams::Seattle, Teams::Atlanta, true);
	ASSERT_EQ(week.gameList.size(), 2u);
	for(const Quicksim &game : week.gameList)
	{
		// Hand and deck go into one set, so a card dealt twice would bring the count below 15.
		std::set<int> dealt(game.team1Hand.begin(), game.team1Hand.end());
		dealt.insert(game.team1Deck.begin(), game.team1Deck.end());
		EXPECT_EQ(dealt.size(), 15u);
		for(int id : dealt)
			EXPECT_EQ(ShippedCards().GetTeamId(id), game.team1);
		EXPECT_EQ(game.team2Hand.size(), 10u);
	}
	EXPECT_TRUE(week.gameList[1].playoff);

	week.StepAllGames();
	week.StepAllGames();
	for(const Quicksim &game : week.gameList)
		EXPECT_EQ(game.cardsPlayed, 2);
	// Carries on from the two cards already played, so the total ends at 42 and not 44.
	week.PlayAllGames();
	for(const Quicksim &game : week.gameList)
	{
		EXPECT_EQ(game.cardsPlayed, 42);
		EXPECT_TRUE(game.team1Hand.empty() && game.team2Hand.empty());
	}
	// Only the game added as a playoff must have a winner; a regular game may end level.
	EXPECT_NE(week.gameList[1].team1Score, week.gameList[1].team2Score);

	week.Initialize();
	EXPECT_TRUE(week.gameList.empty());
}

TEST(QuicksimWeekTest, AByeWeekIsPlayedOutRecordedAndAdvancesTheSeason)
{
	for(int n : {6, 10})
	{
		SCOPED_TRACE(testing::Message() << n << " teams");
		engine::LogCapture log;
		engine::SeededRandom random(static_cast<std::uint64_t>(n));
		SeasonSchedule season = OrderedSeason(n);
		PlayRegularSeasonByRank(season, season.teamList);  // the player's team is seed 1
		// Kept before recording, because saving the last result moves currentWeek on.
		const int wildCardWeek = season.currentWeek;
		// No game found for the player's team means it has the bye, so SetupWeek leaves nothing
		// out.
		ASSERT_EQ(season.GetWeeklySchedule(wildCardWeek).FindGame(season.GetPlayersTeam()), nullptr);

		QuicksimWeek week(ShippedCards(), random);
		SetupWeek(week, season);
		ASSERT_EQ(static_cast<int>(week.gameList.size()), n == 6 ? 1 : 2);
		week.PlayAllGames();
		RecordWeek(season, week);

		EXPECT_EQ(season.currentWeek, wildCardWeek + 1);
		for(const ScheduledGame &game : season.GetWeeklySchedule(wildCardWeek).weeklyGames)
		{
			EXPECT_TRUE(game.gamePlayed);
			EXPECT_NE(game.team1Score, game.team2Score);
		}
		// After the bye the player's team must have an opponent in the new week.
		EXPECT_NO_THROW(season.GetOpponent(season.GetPlayersTeam()));
	}
}

TEST(QuicksimWeekTest, GamesCutShortAreRecordedWithTheScoreTheyReached)
{
	engine::LogCapture log;
	engine::SeededRandom random(11);
	SeasonSchedule season = OrderedSeason(4);
	QuicksimWeek week(ShippedCards(), random);
	SetupWeek(week, season);
	ASSERT_EQ(week.gameList.size(), 1u);
	// Stops at 30 of the 42 cards, so the score is still a partial one.
	for(int card = 0; card < 30; ++card)
		week.StepAllGames();
	const Quicksim game = week.gameList[0];
	ASSERT_EQ(game.cardsPlayed, 30);
	// The player's own game is entered by hand, as SetupWeek skipped it; with the simulated one it
	// completes the week, taking currentWeek from 0 to 1.
	season.SaveResult(season.teamList[0], 17, season.teamList[3], 10);
	RecordWeek(season, week);
	const ScheduledGame &recorded = season.GetWeeklySchedule(0).weeklyGames[1];
	EXPECT_EQ(recorded.team1Score, game.team1Score);
	EXPECT_EQ(recorded.team2Score, game.team2Score);
	EXPECT_EQ(season.currentWeek, 1);
}

}  // namespace
}  // namespace gridiron
