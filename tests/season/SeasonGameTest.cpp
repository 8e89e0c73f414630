// SeasonGameTest.cpp
// A season game on the loaded table: the new-season launch makes a league with the player's
// team first and plays this week's opponent, the play deck drafts from outside the league, the
// scoreboard shows the season records, the week's other games move on with each card, and a
// first half whose game decides the player's place opens with the must-win notice.
#include "SeasonFixture.h"
#include "tests/match/MatchTestTable.h"

#include "core/GameSettings.h"
#include "core/PlayDeck.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/MemoryStore.h"
#include "engine/Text.h"
#include "season/QuicksimWeek.h"
#include "season/ScheduleViewerDialog.h"
#include "season/ScheduleViewerScheduledGamePanel.h"
#include "season/SeasonMatch.h"
#include "season/SeasonSchedule.h"
#include "table/CoinFlipHeadsTails.h"
#include "table/NotifyDialog.h"
#include "table/Scoreboard.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gridiron {
namespace {

using Teams = TeamInfo::Teams;
using Players = GameControl::Players;
using States = GameControl::GameStates;

// The table launched as a new season of Dallas from the menus, run to the coin call.
class SeasonGame : public ::testing::Test {
protected:
	void Launch(int teamCount)
	{
		control.gameSettings = nullptr;
		table.engine.Store().SetInt("showedPrivacyPolicy", 1);
		GameSettings &settings =
			table.engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
		settings.launchType = GameSettings::LaunchTypes::StartNew;
		settings.gameType = GameControl::GameType::SoloVsAI;
		settings.soloMode = GameControl::SoloMode::Season;
		settings.gameStartType = GameControl::StartType::PrebuiltTeams;
		settings.team1 = Teams::Dallas;
		settings.seasonTeamCount = teamCount;
		setup = table.Start(control.Setup(), "GameControl.Setup");
		// The set-up shows the week's schedule and waits until it is closed.
		engine::SceneObject &viewer =
			*table.engine.Scenes().ActiveScene().Find("QZUI/ScheduleViewerDialog", true);
		table.RunUntil([&] { return viewer.IsActiveSelf(); }, "the schedule");
		scheduleTitle = viewer.GetComponent<ScheduleViewerDialog>()
							->weekCountTextPanel->GetComponentInChildren<engine::Text>(true)
							->text;
		ASSERT_TRUE(viewer.Find("CloseButton")->GetComponent<engine::Button>()->Press());
		table.RunUntil(
			[&] { return control.coinFlipHeadsTailsDialog->GetObject().IsActiveSelf(); }, "the call");
	}
	SeasonSchedule &Season()
	{
		if(!control.seasonSchedule)
			throw std::runtime_error("no season");
		return *control.seasonSchedule;
	}

	MatchTestTable table{MatchTestTable::AsLoaded()};
	GameControl &control = *table.control;
	engine::RoutineHandle setup;
	std::string scheduleTitle;  // the week shown at the set-up
};

TEST_F(SeasonGame, NewSeasonPlaysThisWeeksOpponentWithASeasonPlayDeckAndRecords)
{
	Launch(4);
	ASSERT_EQ(control.soloMode, GameControl::SoloMode::Season);
	SeasonSchedule &season = Season();
	ASSERT_EQ(season.teamList.size(), 4u);
	EXPECT_EQ(scheduleTitle, "Week 1 of 6");
	EXPECT_EQ(season.teamList.front(), Teams::Dallas);
	EXPECT_EQ(control.GetTeam(Players::Player1), Teams::Dallas);
	EXPECT_EQ(control.GetTeam(Players::Player2), season.GetOpponent(Teams::Dallas));
	EXPECT_FALSE(control.playoffGame);
	EXPECT_EQ(control.GetObject().GetComponent<SeasonMatch>()->Schedule(), &season);

	// The season's play deck holds free agents and the regular players of teams outside the
	// league, never a league team's card.
	const PlayDeck &deck = MatchTable::Require(control.playDeck, "playDeck");
	const PlayerCardDictionary &cards = *control.playerDictionary;
	int outsiders = 0;
	for(int i = 0; i < deck.GetCardCount(); ++i)
	{
		const Teams team = cards.GetTeamId(deck.GetCardAt(i).cardId);
		EXPECT_EQ(std::count(season.teamList.begin(), season.teamList.end(), team), 0)
			<< cards.GetCardName(deck.GetCardAt(i).cardId);
		outsiders += team != Teams::FreeAgents;
	}
	EXPECT_GT(outsiders, 0);

	// Both teams' records are on the scoreboard.
	const Scoreboard &board = MatchTable::Require(control.scoreboard, "scoreboard");
	ASSERT_TRUE(board.team1RecordPanel && board.team2RecordPanel);
	EXPECT_EQ(board.team1RecordPanel->text, Scoreboard::GetTeamRecordString({}));
	EXPECT_EQ(board.team2RecordPanel->text, Scoreboard::GetTeamRecordString({}));
}

TEST_F(SeasonGame, TheWeeksOtherGamesStepWithEveryCardPlayed)
{
	Launch(4);
	QuicksimWeek *week = control.quicksimWeek;
	ASSERT_NE(week, nullptr);
	table.RunUntil([&] { return control.gameState == States::NormalPlay; }, "the first half");
	// A four-team week has one other game, set up after the toss.
	ASSERT_EQ(week->gameList.size(), 1u);
	const Quicksim &game = week->gameList.front();
	const ScheduledGame *fixture = Season().GetWeeklySchedule(0).FindGame(game.team1, game.team2);
	ASSERT_NE(fixture, nullptr);
	EXPECT_NE(game.team1, Teams::Dallas);
	EXPECT_NE(game.team2, Teams::Dallas);

	// The card the human plays steps the week as it goes onto the pile: one card off the
	// simulated hands, which take turns.
	auto cardsLeft = [&] {
		Quicksim &sim = week->gameList.front();
		return sim.GetHand(Players::Player1).size() + sim.GetHand(Players::Player2).size();
	};
	table.RunUntil([&] { return control.activeTeam == Players::Player1; }, "the human to move");
	const std::size_t before = cardsLeft();
	const int pileBefore = table.InPlay(Players::Player1).GetCardCount();
	engine::RoutineHandle play =
		table.Start(control.PlayCardFromHand(table.Hand(Players::Player1).GetLeftmostCard()),
			"GameControl.PlayCardFromHand");
	table.RunUntil(
		[&] { return table.InPlay(Players::Player1).GetCardCount() > pileBefore; }, "the card played");
	EXPECT_EQ(cardsLeft(), before - 1);
	(void)play;
}

TEST_F(SeasonGame, AFirstHalfThatDecidesThePlayersPlaceOpensWithTheMustWinNotice)
{
	Launch(4);
	// One week left, two places, everyone 3-2 or 2-3 after the fixtures of a league in
	// league order: every team's next game decides its place.
	SeasonSchedule &season = Season();
	season = seasontest::OrderedSeason(4);
	ASSERT_EQ(season.teamList.front(), Teams::Dallas);
	for(const std::vector<int> &winners :
		std::vector<std::vector<int>>{{0, 1}, {1, 2}, {0, 3}, {0, 2}, {1, 3}})
		seasontest::PlayWeek(season, winners);
	ASSERT_TRUE(season.IsGameMustWin(Teams::Dallas));

	bool shown = false;
	table.RunUntil(
		[&] {
			shown = shown || control.mustWinGameNotify->GetObject().IsActiveSelf();
			return control.gameState == States::NormalPlay;
		},
		"the first half");
	EXPECT_TRUE(shown);
}

TEST_F(SeasonGame, NoMustWinNoticeInAnOpeningWeek)
{
	Launch(4);
	ASSERT_FALSE(Season().IsGameMustWin(Teams::Dallas));
	bool shown = false;
	table.RunUntil(
		[&] {
			shown = shown || control.mustWinGameNotify->GetObject().IsActiveSelf();
			return control.gameState == States::NormalPlay;
		},
		"the first half");
	EXPECT_FALSE(shown);
}

// A season continued after the end of its last game was cut short (the player's team knocked
// out): the season is settled and erased, and the launch plays the default single game.
TEST_F(SeasonGame, AContinuedSeasonFoundOverIsErasedAndTheDefaultGameIsPlayed)
{
	using namespace seasontest;
	engine::PreferenceStore &store = table.engine.Store();
	SeasonSchedule over = OrderedSeason(4);
	PlayRegularSeasonByRank(
		over, {Teams::NewEngland, Teams::Philadelphia, Teams::SanFrancisco, Teams::Dallas});
	over.Save(store);
	store.SetInt("Champion", 1);  // as an earlier title would read; no finished season's champion
	store.SetInt("StatsGamesWon", 3);
	store.SetInt("showedPrivacyPolicy", 1);
	control.gameSettings = nullptr;
	GameSettings &settings =
		table.engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
	settings.launchType = GameSettings::LaunchTypes::ResumeSeason;
	setup = table.Start(control.Setup(), "GameControl.Setup");
	table.RunUntil([&] { return control.coinFlipHeadsTailsDialog->GetObject().IsActiveSelf(); }, "the call");

	EXPECT_EQ(control.soloMode, GameControl::SoloMode::SingleGame);
	EXPECT_EQ(control.seasonSchedule, nullptr);
	EXPECT_FALSE(SeasonSchedule::SaveExists(store));
	EXPECT_FALSE(store.HasKey("Champion"));
	EXPECT_EQ(store.GetInt("StatsGamesWon"), 3);
	auto lines = [&](const std::string &part) {
		return std::count_if(table.log.Lines().begin(), table.log.Lines().end(),
			[&](const std::string &line) { return line.find(part) != std::string::npos; });
	};
	EXPECT_EQ(lines("SeasonMatch.RestoreSeason() - the saved season is over"), 1);
	EXPECT_EQ(lines("its career figures were not counted"), 1);
}

// A season game saved at its first save point and resumed onto a fresh table: the schedule
// viewer opens on the week with the table's game first and the week's other games at their
// running scores, as the saved game left them.
TEST_F(SeasonGame, AResumedSeasonGameShowsTheWeeksRunningScores)
{
	Launch(4);
	engine::PreferenceStore &store = table.engine.Store();
	const std::uint64_t writes = store.WriteCount();
	table.RunUntil(
		[&] { return store.WriteCount() > writes && store.HasKey("gameState"); }, "the first save");
	ASSERT_EQ(store.GetInt("QuickSimWeek_GameCount"), 1);
	engine::PreferenceStore::Entries saved = store.Snapshot();
	saved["QuickSim0_team1Score"] = 17;
	saved["QuickSim0_team2Score"] = 3;
	const Teams simulated1 = static_cast<Teams>(std::get<int>(saved.at("QuickSim0_team1")));

	MatchTestTable resumed{MatchTestTable::AsLoaded(false)};
	resumed.engine.SetStore(std::make_unique<engine::MemoryStore>(saved));
	resumed.control->gameSettings = nullptr;
	GameSettings &settings =
		resumed.engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
	settings.launchType = GameSettings::LaunchTypes::Resume;
	engine::RoutineHandle resume = resumed.Start(resumed.control->Setup(), "GameControl.Setup");
	auto &viewer = resumed.Get<ScheduleViewerDialog>("QZUI/ScheduleViewerDialog");
	resumed.RunUntil([&] { return viewer.GetObject().IsActiveSelf(); }, "the schedule");
	auto label = [](const engine::Ref<engine::SceneObject> &panel) {
		return panel->GetComponentInChildren<engine::Text>(true)->text;
	};
	const ScheduleViewerScheduledGamePanel &own = *viewer.scheduledGamesPanels.at(0);
	const ScheduleViewerScheduledGamePanel &other = *viewer.scheduledGamesPanels.at(1);
	EXPECT_EQ(label(own.team1Panel), "Dallas");
	EXPECT_EQ(label(other.team1Panel), TeamInfo::GetTeamDescription(simulated1));
	EXPECT_EQ(label(other.score1Panel), "17");
	EXPECT_EQ(label(other.score2Panel), "3");
}

}  // namespace
}  // namespace gridiron
