// SaveRestoreGameTest.cpp
// The saved game on the loaded table: a match run to its first save point leaves the stored
// keys of every family; loaded onto a fresh table it rebuilds the same match, so that saving
// it again gives the same store; the save is one write; damaged stores are refused with one
// log line each and erased, with the settings kept, never half loaded.
#include "SavedGameTable.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/DriveSummaryEntry.h"
#include "core/GameSettings.h"
#include "core/TeamDeck.h"
#include "engine/FileStore.h"
#include "engine/SeededRandom.h"
#include "engine/Text.h"
#include "match/MatchTutorial.h"
#include "saves/SaveRestoreGame.h"
#include "saves/SavedGameCheck.h"
#include "saves/SavedGameWipe.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonMatch.h"
#include "season/SeasonSchedule.h"
#include "table/PlayerHand.h"
#include "table/Scoreboard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace gridiron {
namespace {

using namespace savestest;

using Entries = engine::PreferenceStore::Entries;
using States = GameControl::GameStates;

TEST(SaveRestoreGame, FirstSaveHoldsEveryFamilyUnderItsKeys)
{
	const Entries &saved = SavedGame();
	std::set<std::string> keys;
	for(const auto &entry : saved)
		keys.insert(entry.first);
	const std::set<std::string> fixed = {"player1FieldPosition", "player2FieldPosition", "player1Score",
		"player2Score", "player1AudibleCnt", "player2AudibleCnt", "half", "player1DraftPickCnt",
		"player2DraftPickCnt", "maxDraftPickCnt", "overtimeRound", "numConsecDraftPicks", "player1DiscardCnt",
		"player2DiscardCnt", "numCardsSinceOffTD", "gameType", "soloMode", "startType", "gameState",
		"prevState", "activeTeam", "firstPlayerInFirstHalf", "player1PrevOffPlay", "player2PrevOffPlay",
		"playScored", "player1Resetted", "player2Resetted", "penaltyOnPlay", "takeAKnee", "audibleOnPlay",
		"noHuddleOffense", "noHuddleDiscard", "playoffGame", "firstPhase2Pick", "aiTesting",
		"player1DriveSummaryCount", "player2DriveSummaryCount", "QuickSimWeek_GameCount",
		"player1QuarterScore0", "player2QuarterScore0", "player1QuarterScore4", "player2QuarterScore4",
		"TeamStatsPlayer1yards", "TeamStatsPlayer1bonusDraws", "TeamStatsPlayer1bonusYards",
		"TeamStatsPlayer1fgTries", "TeamStatsPlayer1fgMade", "TeamStatsPlayer1stuffs",
		"TeamStatsPlayer1penaltiesAgainst", "TeamStatsPlayer2penaltyYards", "actionDeck_CardCount",
		"actionDeckDiscards_CardCount", "playDeck_CardCount", "player1Deck_Team", "player1Deck_CardCount",
		"player2Deck_Team", "player2Deck_CardCount", "player1InPlayDiscards_CardCount",
		"player2InPlayDiscards_CardCount", "player1Discards_CardCount", "player2Discards_CardCount",
		"player1HandhandType", "player1Handplayer", "player1Hand_CardCount", "player2HandhandType",
		"player2Hand_CardCount", "player1SavedAudiblehandType", "player2SavedAudible_CardCount",
		"draftPool1handType", "draftPool1player", "draftPool2_CardCount", "Player1Drive0numPlays",
		"Player1Drive0driveResult", "actionDeck_Card0_cardId", "actionDeck_Card0_isFaceUp",
		"actionDeck_Card0_display", "actionDeck_Card0_movementAllowed", "actionDeck_Card0_movementEnabled",
		"player1Hand_Card0_cardId", "player1Hand_Card0_movementEnabled", "showedPrivacyPolicy", "musicVolume",
		"effectsVolume", "useInjuries", "rateAppPromptCount"};
	for(const std::string &key : fixed)
		EXPECT_TRUE(keys.count(key)) << key;
	// A single game keeps no season.
	EXPECT_EQ(saved.count("ScheduleCurrentWeek"), 0u);
	EXPECT_EQ(std::get<int>(saved.at("QuickSimWeek_GameCount")), 0);
	// Every key belongs to one of the families, with its card keys five to a card.
	int cardKeys = 0;
	for(const std::string &key : keys)
		cardKeys += key.find("_Card") != std::string::npos && key.find("_CardCount") == std::string::npos;
	const int handCards =
		std::get<int>(saved.at("player1Hand_CardCount")) + std::get<int>(saved.at("player2Hand_CardCount"));
	EXPECT_GT(handCards, 0);
	EXPECT_EQ(cardKeys % 5, 0);
	EXPECT_EQ(std::get<int>(saved.at("player1HandhandType")), 0);
	EXPECT_EQ(std::get<int>(saved.at("player1SavedAudiblehandType")), 2);
	EXPECT_EQ(std::get<int>(saved.at("draftPool2handType")), 1);
	EXPECT_EQ(std::get<int>(saved.at("activeTeam")), static_cast<int>(GameControl::Players::Player1));
}

TEST(SaveRestoreGame, TheTablesObjectNamesAreTheStoredLayout)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	const SavedGameCheck::Layout &layout = SavedGameCheck::TableLayout();
	for(const std::string &name : layout.decks)
		EXPECT_NE(table.engine.Scenes().FindObject(name, true), nullptr) << name;
	for(const std::string &name : layout.rows)
		EXPECT_NE(table.engine.Scenes().FindObject(name, true), nullptr) << name;
	EXPECT_EQ(table.control->GetHand(GameControl::Players::Player1)->GetObject().GetName(), layout.rows[0]);
	EXPECT_EQ(
		table.control->GetSavedAudible(GameControl::Players::Player2)->GetObject().GetName(), layout.rows[3]);
}

// Loaded onto a fresh table and saved again at once, the game gives the store it came from.
TEST(SaveRestoreGame, LoadThenSaveGivesTheSameStore)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	Fill(table.engine.Store(), SavedGame());
	ASSERT_TRUE(Saver(table).SaveExists());
	LaunchResume(table);
	engine::RoutineHandle setup = table.Start(table.control->Setup(), "GameControl.Setup");
	table.RunUntil(
		[&] { return CountLines(table.log, "GameControl.ContinueLoadedPhase()") > 0; }, "the loaded phase");
	EXPECT_EQ(CountLines(table.log, "Loading game"), 1);
	EXPECT_EQ(CountLines(table.log, "is damaged"), 0);
	EXPECT_EQ(table.control->gameState, static_cast<States>(std::get<int>(SavedGame().at("gameState"))));

	Fill(table.engine.Store(), {});
	const std::uint64_t writes = table.engine.Store().WriteCount();
	Saver(table).Save();
	EXPECT_EQ(table.engine.Store().WriteCount(), writes + 1) << "one save, one write";
	const Entries &again = table.engine.Store().Snapshot();
	// A row is read back by its card ids alone, dealt in its saved order with the row's own
	// face: its cards are compared as a set.
	auto rowCard = [](const std::string &key) {
		for(const std::string &row : SavedGameCheck::TableLayout().rows)
			if(key.starts_with(row + "_Card"))
				return true;
		return false;
	};
	std::multiset<int> savedRows;
	std::multiset<int> loadedRows;
	for(const auto &[key, value] : SavedGame())
	{
		auto found = again.find(key);
		if(found == again.end())
			ADD_FAILURE() << key << " is gone after a load and a save";
		else if(rowCard(key))
		{
			if(key.ends_with("_cardId"))
			{
				savedRows.insert(std::get<int>(value));
				loadedRows.insert(std::get<int>(found->second));
			}
		}
		else if(found->second != value)
			ADD_FAILURE() << key << " changed after a load and a save";
	}
	EXPECT_EQ(savedRows, loadedRows);
	if(std::getenv("SAVES_DEBUG"))
		for(int i = 0; i < 10; ++i)
		{
			const std::string key = "player2Hand_Card" + std::to_string(i) + "_cardId";
			std::fprintf(stderr, "%s %d %d\n", key.c_str(), std::get<int>(SavedGame().at(key)),
				std::get<int>(again.at(key)));
		}
	for(const auto &entry : again)
		EXPECT_TRUE(SavedGame().count(entry.first)) << entry.first << " appeared after a load and a save";
}

// A season game saved over the keys of a bigger season and of another game, as a save after a
// load or after the last season's game does, holds what its save onto an empty store holds:
// none of the old season's weeks, teams, games or simulated games, nor the old game's cards,
// are left.
TEST(SaveRestoreGame, ASeasonGameSavedOverAnotherSeasonHoldsOnlyItsOwnKeys)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	SeasonMatch &season = *table.control->GetObject().GetComponent<SeasonMatch>();
	season.NewSeason(TeamInfo::Teams::Dallas, 4);
	table.control->soloMode = GameControl::SoloMode::Season;
	season.SetupQuicksims();
	engine::PreferenceStore &store = table.engine.Store();

	Fill(store, {});
	Saver(table).Save();
	const Entries fresh = store.Snapshot();
	ASSERT_TRUE(fresh.count("ScheduleWeek5Game1team2Score"));
	ASSERT_TRUE(fresh.count("QuickSim0_team2Score"));

	Fill(store, SavedGame());
	engine::SeededRandom draws(3);
	SeasonSchedule(TeamInfo::GetActiveTeams(), draws).Save(store);
	ASSERT_TRUE(store.HasKey("ScheduleWeek17Game4team2Score"));
	store.SetInt("QuickSim3_team1Deck_Card15", 7);
	store.SetInt("QuickSim0_team2Hand_Card12", 7);
	// Cards of the old game that the decks and rows no longer hold.
	store.SetInt("player1Deck_Card49_cardId", 7);
	store.SetInt("player2Hand_Card30_display", 1);
	// Keys no writer knows, beside a controller's key and at both ends.
	store.SetInt("player1Score_x", 7);
	store.SetFloat("", 1.f);
	store.SetInt("\xff", 7);
	Saver(table).Save();
	EXPECT_EQ(store.Snapshot(), fresh);
	// And again over its own keys.
	Saver(table).Save();
	EXPECT_EQ(store.Snapshot(), fresh);
}

// Each deck and row replaces every stored key that starts with its family, so no family may
// start another's, and no key of the other writers of a season game's save (the controller,
// the schedule, the simulated games, the kept settings) may start with one.
TEST(SaveRestoreGame, NoPilesFamilyCoversAnotherWritersKeys)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	SeasonMatch &season = *table.control->GetObject().GetComponent<SeasonMatch>();
	season.NewSeason(TeamInfo::Teams::Dallas, 4);
	table.control->soloMode = GameControl::SoloMode::Season;
	season.SetupQuicksims();
	std::vector<std::string> families;
	const SavedGameCheck::Layout &layout = SavedGameCheck::TableLayout();
	for(const std::string &name : layout.decks)
		families.push_back(table.engine.Scenes().FindObject(name, true)->GetComponent<Deck>()->SavedFamily());
	for(const std::string &name : layout.rows)
		families.push_back(
			table.engine.Scenes().FindObject(name, true)->GetComponent<PlayerHand>()->SavedFamily());
	for(const std::string &family : families)
		for(const std::string &other : families)
			EXPECT_TRUE(&family == &other || !other.starts_with(family)) << family << " covers " << other;

	engine::PreferenceStore &store = table.engine.Store();
	Fill(store, {});
	store.SetFloat("musicVolume", 0.5f);
	store.SetInt("StatsGamesWon", 1);
	SavedGameWipe::Run(store);
	table.control->Save(store);
	table.control->seasonSchedule->Save(store);
	table.control->quicksimWeek->Save(store);
	ASSERT_TRUE(store.HasKey("ScheduleCurrentWeek"));
	ASSERT_TRUE(store.HasKey("QuickSim0_team2Score"));
	for(const std::string &key : store.Keys())
		for(const std::string &family : families)
			EXPECT_FALSE(key.starts_with(family)) << key << " lies in the family of " << family;
}

// The first half's table with six cards dealt to each side, saved once.
void DealAndSave(MatchTestTable &table)
{
	for(MatchTestTable::Players player : {MatchTestTable::Players::Player1, MatchTestTable::Players::Player2})
		table.DealFromDeck(player, 6, player == MatchTestTable::Players::Player1);
	Saver(table).Save();
}

// A save that finds its last save still stored makes only what changed since: whatever changed
// (cards dealt, played, moved between piles and turned, a row emptied and dealt again, the
// controller's counts and drives, its drives started again), it must leave what a save of the
// whole game over the same store leaves.
TEST(SaveRestoreGame, EverySaveHoldsWhatAWholeSaveHolds)
{
	using Players = MatchTestTable::Players;
	MatchTestTable table;
	GameControl &control = *table.control;
	engine::PreferenceStore &store = table.engine.Store();
	DealAndSave(table);
	auto play = [&table](Players player, std::size_t place) {
		DeckCard &card = *table.Hand(player).cards.at(place);
		const int id = card.cardId;
		table.Run(table.Hand(player).DeleteCard(card), "PlayerHand.DeleteCard");
		table.PutInPlay(player, {id});
	};
	struct Step {
		const char *what;
		std::function<void()> change;
	};
	const Step steps[] = {
		{"nothing", [] {}},
		{"a card played from each hand",
			[&] {
				play(Players::Player1, 2);
				play(Players::Player2, 0);
			}},
		{"cards dealt", [&] { table.DealFromDeck(Players::Player1, 2); }},
		{"cards turned and held",
			[&] {
				table.Hand(Players::Player2).cards.at(1)->ShowFace();
				table.Hand(Players::Player1).DisableMovement(false);
			}},
		{"in play to the discards",
			[&] {
				table.InPlay(Players::Player1).DeleteAllCards();
				table.Discards(Players::Player1).AddCard(3, true);
			}},
		{"scores, statistics and drives",
			[&] {
				control.player1Score = 7;
				control.player1QuarterScores[0] = 7;
				control.player2TeamStats.yards = 35;
				control.player1DriveSummary.emplace_back(
					4, 35, 2, 2, DriveSummaryEntry::DriveResult::Touchdown);
				control.player2DriveSummary.emplace_back();
			}},
		{"a drive goes on, another begins",
			[&] {
				control.player2DriveSummary.back().yards = 12;
				control.player1DriveSummary.emplace_back();
			}},
		{"a hand emptied", [&] { table.Hand(Players::Player1).DeleteAllCards(); }},
		{"the hand dealt again", [&] { table.DealFromDeck(Players::Player1, 8); }},
		{"the drives started again",
			[&] {
				control.player1DriveSummary.clear();
				control.player2DriveSummary.assign(1, {});
			}},
	};
	for(const Step &step : steps)
	{
		step.change();
		Saver(table).Save();
		const Entries saved = store.Snapshot();
		// Written by another, the store is saved whole.
		store.SetInt("zzz", 1);
		Saver(table).Save();
		EXPECT_EQ(saved, store.Snapshot()) << step.what;
	}
}

// Another writer of the store between two saves (a key of the saved game changed or deleted, a
// foreign key, a kept setting out of range, the store wiped) is written over at the next save,
// as if the store had never been saved before.
TEST(SaveRestoreGame, KeysWrittenBehindTheSaversBackAreWrittenOverAtTheNextSave)
{
	MatchTestTable table;
	engine::PreferenceStore &store = table.engine.Store();
	DealAndSave(table);
	const Entries saved = store.Snapshot();
	ASSERT_TRUE(saved.count("player1Deck_Card3_display"));
	struct Case {
		const char *what;
		std::function<void()> write;
	};
	const Case cases[] = {
		{"a card's key changed", [&] { store.SetInt("player1Hand_Card0_cardId", 999); }},
		{"a card's key deleted", [&] { store.DeleteKey("player1Deck_Card3_display"); }},
		{"a row's count changed", [&] { store.SetInt("player2Hand_CardCount", 0); }},
		{"a controller's key changed", [&] { store.SetInt("player1Score", 99); }},
		{"a foreign key beside the controller's", [&] { store.SetInt("player1Score_x", 1); }},
		{"a card of no pile", [&] { store.SetInt("player2Hand_Card30_cardId", 4); }},
		{"a kept setting out of range", [&] { store.SetFloat("musicVolume", 7.f); }},
		{"a key changed and put back",
			[&] {
				store.SetInt("half", 2);
				store.SetInt("half", std::get<int>(saved.at("half")));
			}},
		{"the store wiped", [&] { store.DeleteAll(); }},
	};
	for(const Case &written : cases)
	{
		written.write();
		Saver(table).Save();
		EXPECT_EQ(store.Snapshot(), saved) << written.what;
	}
}

// Overtime has no audibles: a game saved there comes back with none on the scoreboard, not the
// half's count less those it used.
TEST(SaveRestoreGame, AGameSavedInOvertimeShowsNoAudiblesLeft)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	Entries overtime = SavedGame();
	overtime["gameState"] = static_cast<int>(States::Overtime);
	overtime["half"] = 3;
	overtime["overtimeRound"] = 1;
	overtime["player1AudibleCnt"] = 0;
	overtime["player2AudibleCnt"] = 2;
	Fill(table.engine.Store(), overtime);
	Resume(table);
	ASSERT_EQ(table.control->gameState, States::Overtime);
	const Scoreboard &board = *table.control->scoreboard;
	for(GameControl::Players player : {GameControl::Players::Player1, GameControl::Players::Player2})
		EXPECT_EQ(board.GetAudiblesRemainingText(player)->text, "0");
}

struct Damage {
	const char *name;
	std::function<void(engine::PreferenceStore &)> apply;
};

class DamagedSave : public ::testing::TestWithParam<Damage> {};

int StoredInt(const engine::PreferenceStore &store, const std::string &key)
{
	return store.GetInt(key, -1);
}

TEST_P(DamagedSave, IsRefusedWithOneLineAndErasedKeepingTheSettings)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	engine::PreferenceStore &store = table.engine.Store();
	Fill(store, SavedGame());
	store.SetFloat("musicVolume", 0.5f);
	store.SetInt("StatsGamesWon", 3);
	store.SetInt("StatsGamesLost", 1);
	GetParam().apply(store);
	table.log.Clear();
	EXPECT_FALSE(Saver(table).SaveExists());
	EXPECT_EQ(CountLines(table.log, "is damaged"), 1);
	EXPECT_FALSE(store.HasKey("gameState"));
	EXPECT_FALSE(store.HasKey("ScheduleCurrentWeek"));
	EXPECT_EQ(store.GetFloat("musicVolume"), 0.5f);
	EXPECT_EQ(store.GetInt("StatsGamesWon"), 3);
	// Nothing is offered a second time, and nothing more is said.
	EXPECT_FALSE(Saver(table).SaveExists());
	EXPECT_EQ(CountLines(table.log, "is damaged"), 1);

	// A resumed launch over the damaged store plays the default match instead.
	Fill(store, SavedGame());
	GetParam().apply(store);
	LaunchResume(table);
	engine::RoutineHandle setup = table.Start(table.control->Setup(), "GameControl.Setup");
	table.RunUntil(
		[&] { return table.control->coinFlipHeadsTailsDialog->GetObject().IsActiveSelf() || setup.IsDone(); },
		"the default match");
	EXPECT_FALSE(setup.Failed());
	EXPECT_EQ(table.control->GetHand(GameControl::Players::Player1)->GetCardCount(), 0)
		<< "nothing half loaded";
}

INSTANTIATE_TEST_SUITE_P(Corpus, DamagedSave,
	::testing::Values(Damage{"BadPhase", [](auto &s) { s.SetInt("gameState", 42); }},
		Damage{"TruncatedHand", [](auto &s) { s.DeleteKey("player1Hand_Card2_cardId"); }},
		Damage{"MissingDeckCardKey", [](auto &s) { s.DeleteKey("actionDeck_Card0_display"); }},
		Damage{"CountOutOfRange", [](auto &s) { s.SetInt("playDeck_CardCount", 100000); }},
		Damage{"HandCountOutOfRange", [](auto &s) { s.SetInt("player2Hand_CardCount", -3); }},
		Damage{"UnknownCardId", [](auto &s) { s.SetInt("player1Hand_Card0_cardId", 99999); }},
		Damage{"UnknownActionCard", [](auto &s) { s.SetInt("actionDeck_Card0_cardId", -7); }},
		Damage{"DuplicatedCard",
			[](auto &s) { s.SetInt("player2Hand_Card0_cardId", StoredInt(s, "player1Hand_Card0_cardId")); }},
		Damage{"CardInHandAndDeck",
			[](auto &s) {
				s.SetInt("player1Discards_Card0_cardId", StoredInt(s, "player1Hand_Card1_cardId"));
				for(const char *word : {"_isFaceUp", "_display", "_movementAllowed", "_movementEnabled"})
					s.SetInt(std::string("player1Discards_Card0") + word, 0);
			}},
		Damage{"WrongHandType", [](auto &s) { s.SetInt("draftPool1handType", 0); }},
		Damage{"RealForAnInteger", [](auto &s) { s.SetFloat("half", 1.f); }},
		Damage{"BadTeam", [](auto &s) { s.SetInt("player2Deck_Team", 40); }},
		Damage{"SimulatedGamesInASingleGame", [](auto &s) { s.SetInt("QuickSimWeek_GameCount", 2); }},
		Damage{"SeasonOfSevenTeams",
			[](auto &s) {
				s.SetInt("soloMode", static_cast<int>(GameControl::SoloMode::Season));
				s.SetInt("ScheduleCurrentWeek", 0);
				s.SetInt("ScheduleLastWeekOfSeason", 12);
				s.SetInt("ScheduleFinalPlayoffSpot", 4);
				s.SetInt("ScheduleTeamCount", 7);
			}},
		Damage{"SeasonGameWithoutItsSeason",
			[](auto &s) { s.SetInt("soloMode", static_cast<int>(GameControl::SoloMode::Season)); }}),
	[](const auto &info) { return std::string(info.param.name); });

// A store whose writes fail until told otherwise.
class FailingStore final : public engine::MemoryStore {
public:
	bool fail = true;

protected:
	bool WriteSnapshot(const Entries &) override { return !fail; }
};

// A failed write is reported as an error, never as a finished save, and the next save point
// writes the whole game again.
TEST(SaveRestoreGame, AFailedWriteIsAnErrorAndTheNextSaveTriesAgain)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	auto owned = std::make_unique<FailingStore>();
	FailingStore &store = *owned;
	table.engine.SetStore(std::move(owned));
	table.log.Clear();
	Saver(table).Save();
	EXPECT_EQ(CountLines(table.log, "error: writing to disk failed"), 1);
	EXPECT_EQ(CountLines(table.log, "Finished writing to disk. Time = "), 0);
	EXPECT_EQ(store.WriteCount(), 0u);
	store.fail = false;
	Saver(table).Save();
	EXPECT_EQ(CountLines(table.log, "Finished writing to disk. Time = "), 1);
	EXPECT_EQ(store.WriteCount(), 1u);
	EXPECT_TRUE(store.HasKey("gameState"));
}

// A save or an erase in the tutorial writes nothing and deletes nothing, so a saved game
// (and its season) outlives a finished tutorial; their lines are still logged.
TEST(SaveRestoreGame, TheTutorialSavesAndErasesNothing)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	Fill(table.engine.Store(), SavedGame());
	MatchTutorial::Of(table.control).EnableTutorialMode();
	table.log.Clear();
	const std::uint64_t writes = table.engine.Store().WriteCount();
	Saver(table).Save();
	Saver(table).EraseSave();
	EXPECT_EQ(CountLines(table.log, "Saving game"), 1);
	EXPECT_EQ(CountLines(table.log, "Executing SaveRestoreGame.EraseSave()"), 1);
	EXPECT_EQ(table.engine.Store().WriteCount(), writes);
	EXPECT_EQ(table.engine.Store().Snapshot(), SavedGame());
}

// The store's file cut short: what is whole is read, the game is refused as incomplete.
TEST(SaveRestoreGame, TruncatedFileIsRefused)
{
	const std::filesystem::path dir =
		std::filesystem::temp_directory_path() / ("gridiron-saves-" + std::to_string(::getpid()));
	std::filesystem::remove_all(dir);
	{
		engine::FileStore::OpenResult opened =
			engine::FileStore::Open(dir, engine::FileStore::Durability::Unsynced);
		ASSERT_TRUE(opened.store);
		Fill(*opened.store, SavedGame());
		ASSERT_TRUE(opened.store->Flush());
	}
	const std::filesystem::path file = dir / engine::FileStore::kFileName;
	std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
	MatchTestTable table(MatchTestTable::AsLoaded());
	engine::FileStore::OpenResult reopened =
		engine::FileStore::Open(dir, engine::FileStore::Durability::Unsynced);
	ASSERT_TRUE(reopened.store);
	table.engine.SetStore(std::move(reopened.store));
	table.log.Clear();
	EXPECT_FALSE(Saver(table).SaveExists());
	EXPECT_EQ(CountLines(table.log, "is damaged"), 1);
	std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gridiron
