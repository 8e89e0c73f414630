// SaveRestoreGame.cpp
#include "saves/SaveRestoreGame.h"

#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/HandRows.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/EntryRuns.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "match/MatchSeason.h"
#include "match/MatchTutorial.h"
#include "saves/SavedGameCheck.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonSchedule.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/Scoreboard.h"

#include <array>
#include <chrono>
#include <span>
#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

using Players = GameControl::Players;

const engine::ComponentRegistry::Registration<SaveRestoreGame> kSaveRestoreGameType(
	"SaveRestoreGame", [](auto &type) { type.Field("gameControl", &SaveRestoreGame::gameControl); });

constexpr int kAudiblesPerHalf = 3;

template <class T>
T &Required(T *object, const char *what)
{
	if(!object)
		throw std::logic_error(std::string("SaveRestoreGame - the match controller has no ") + what);
	return *object;
}

}  // namespace

void SaveRestoreGame::Save()
{
	engine::Log::Write("Saving game");
	GameControl &control = Control();
	if(MatchTutorial::Of(&control).IsTutorialEnabled())
		return;
	engine::PreferenceStore &store = GetEngine().Store();
	const bool season = control.soloMode == GameControl::SoloMode::Season && control.seasonSchedule;
	const Writers writers{&control, season ? control.seasonSchedule.get() : nullptr,
		season ? control.quicksimWeek : nullptr, Decks(), Rows()};
	// Nobody wrote the store since the last save (its stamp is the one that save left), so it
	// holds just what these writers gave then: only their changes need making. Anything else
	// (a first save, a load's or a wipe's store, a setting changed, other writers) takes the
	// whole save.
	const bool lastSaveStored = savedStamp == store.Stamp() && writers == savedWriters;
	savedStamp = 0;
	if(!lastSaveStored || !SaveChanges(writers, store))
		SaveWhole(writers, store);
	savedStamp = store.Stamp();
	savedWriters = writers;

	engine::Log::Write("Writing to disk.");
	const auto start = std::chrono::steady_clock::now();
	// The whole save is one write: a kill leaves the last saved game or this one.
	if(!store.Flush())
	{
		engine::Log::Write(
			"SaveRestoreGame.Save() - error: writing to disk failed; the last saved game stays "
			"on disk, and the next save point tries again");
		return;
	}
	const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
	engine::Log::Write("Finished writing to disk. Time = " + std::to_string(took.count()));
}

void SaveRestoreGame::SaveWhole(const Writers &writers, engine::PreferenceStore &store)
{
	// Every writer gives its keys in byte order, and the store becomes exactly their merge in
	// one pass: a key the last save wrote with the same value costs one comparison, and a key
	// no writer gives any more (the last match's cards, a foreign key) goes.
	static constexpr std::array<engine::PreferenceStore::Entry, 1> kNoWeek = {
		{{"QuickSimWeek_GameCount", 0}}};
	savedEntries.Clear();
	savedEntries.Add(wipe.Kept(store));
	writers.control->AddSavedEntries(savedEntries);
	if(writers.schedule)
		savedEntries.Add(writers.schedule->SavedEntries());
	savedEntries.Add(writers.week ? writers.week->SavedEntries() : std::span(kNoWeek));
	for(const Deck *deck : writers.decks)
		savedEntries.Add(deck->SavedEntries());
	for(const PlayerHand *row : writers.rows)
		savedEntries.Add(row->SavedEntries());
	store.ReplacePrefixed({}, savedEntries.Merged());
}

bool SaveRestoreGame::SaveChanges(const Writers &writers, engine::PreferenceStore &store)
{
	// The kept settings and record are read from the store, which holds what the last save
	// kept of them: they are the same, and a foreign key there went at the last whole save.
	// A season is saved whole.
	if(writers.schedule || writers.week)
		return false;
	savedChanges.Clear();
	bool all = writers.control->AddSavedChanges(savedChanges);
	for(const Deck *deck : writers.decks)
		all = all && deck->AddSavedChanges(savedChanges);
	for(const PlayerHand *row : writers.rows)
		all = all && row->AddSavedChanges(savedChanges);
	if(all)
		savedChanges.MakeIn(store);
	return all;
}

engine::Task<bool> SaveRestoreGame::LoadGame()
{
	engine::Log::Write("Loading game");
	GameControl &control = Control();
	if(!CheckSavedGame())
		co_return false;
	const engine::PreferenceStore &store = GetEngine().Store();

	for(Players player : {Players::Player1, Players::Player2})
		if(Deck *pile = dynamic_cast<Deck *>(control.GetInPlayDiscards(player)))
			pile->GetObject().SetActive(false);
	PlayerHand &pool1 = Required(control.draftPool1, "draftPool1");
	PlayerHand &pool2 = Required(control.draftPool2, "draftPool2");
	pool1.SetActive(false);
	pool2.SetActive(false);
	co_await pool1.Restore();
	co_await pool2.Restore();

	if(!control.Restore(store))
		co_return false;  // not reached: the check above read the same keys
	if(control.soloMode == GameControl::SoloMode::Season)
		MatchSeason::Of(&control).RestoreSeason();

	const std::array<PlayerHand *, 6> rows = Rows();
	for(std::size_t r = 0; r < 4; ++r)
		co_await rows[r]->Restore();
	for(Deck *deck : Decks())
		deck->Restore();

	Scoreboard &board = Required(control.scoreboard, "scoreboard");
	board.Initialize(control.GetTeam(Players::Player1), control.GetTeam(Players::Player2),
		control.soloMode == GameControl::SoloMode::Season ? MatchSeason::Of(&control).ScoreboardRecords()
														  : nullptr);
	co_await board.SetScore(Players::Player1, control.player1Score, false);
	co_await board.SetScore(Players::Player2, control.player2Score, false);
	co_await board.SetFieldPosition(Players::Player1, control.player1FieldPosition, false);
	co_await board.SetFieldPosition(Players::Player2, control.player2FieldPosition, false);
	board.UpdateTimeRemaining(*rows[0], *rows[1], control.half);
	// Overtime allows none, whatever the second half left unused.
	const bool overtime = control.gameState == GameControl::GameStates::Overtime;
	board.SetAudiblesRemaining(Players::Player1, overtime ? 0 : kAudiblesPerHalf - control.player1AudibleCnt);
	board.SetAudiblesRemaining(Players::Player2, overtime ? 0 : kAudiblesPerHalf - control.player2AudibleCnt);
	co_await board.Show();

	for(Players player : {Players::Player1, Players::Player2})
		if(Deck *pile = dynamic_cast<Deck *>(control.GetInPlayDiscards(player)))
			pile->GetObject().SetActive(true);
	if(Deck *offence = dynamic_cast<Deck *>(control.GetInPlayDiscards(control.GetOffensiveTeam())))
		if(offence->GetCardCount() > 0 && control.opponentOffensiveThreat)
			control.opponentOffensiveThreat->SetCard(offence->GetTopCardId());
	control.SetActiveTableObjects(control.activeTeam);
	co_return true;
}

void SaveRestoreGame::EraseSave()
{
	engine::Log::Write("Executing SaveRestoreGame.EraseSave()");
	// The tutorial keeps no save, and leaves a saved game or season as it found it.
	if(MatchTutorial::Of(&Control()).IsTutorialEnabled())
		return;
	engine::PreferenceStore &store = GetEngine().Store();
	DeleteAll(store);
	if(!store.Flush())
		engine::Log::Write("SaveRestoreGame.EraseSave() - error: writing to disk failed; the erased game "
						   "is still on disk until the next write");
}

bool SaveRestoreGame::SaveExists() const
{
	return CheckSavedGame();
}

void SaveRestoreGame::DeleteAll(engine::PreferenceStore &store)
{
	SavedGameWipe::Run(store);
}

GameControl &SaveRestoreGame::Control() const
{
	if(!gameControl)
		throw std::logic_error("SaveRestoreGame has no gameControl");
	return *gameControl;
}

std::array<Deck *, 9> SaveRestoreGame::Decks() const
{
	GameControl &control = Control();
	auto deck = [](auto *pile, const char *what) -> Deck * {
		return &Required(dynamic_cast<Deck *>(pile), what);
	};
	return {deck(control.actionDeck, "actionDeck"), deck(control.actionDeckDiscards, "actionDeckDiscards"),
		deck(control.playDeck, "playDeck"), deck(control.player1Deck, "player1Deck"),
		deck(control.player2Deck, "player2Deck"), deck(control.player1InPlay, "player1InPlay"),
		deck(control.player2InPlay, "player2InPlay"), deck(control.player1Discards, "player1Discards"),
		deck(control.player2Discards, "player2Discards")};
}

std::array<PlayerHand *, 6> SaveRestoreGame::Rows() const
{
	GameControl &control = Control();
	HandRows &rows1 = Required(control.player1HandManager, "player1HandManager");
	HandRows &rows2 = Required(control.player2HandManager, "player2HandManager");
	return {&Required(rows1.GetHandRow(), "hand row"), &Required(rows2.GetHandRow(), "hand row"),
		&Required(rows1.GetSavedAudibleRow(), "saved-audible row"),
		&Required(rows2.GetSavedAudibleRow(), "saved-audible row"),
		&Required(control.draftPool1, "draftPool1"), &Required(control.draftPool2, "draftPool2")};
}

bool SaveRestoreGame::CheckSavedGame() const
{
	const GameControl &control = Control();
	engine::PreferenceStore &store = GetEngine().Store();
	SavedGameCheck::Layout layout;
	const std::array<Deck *, 9> decks = Decks();
	const std::array<PlayerHand *, 6> rows = Rows();
	for(std::size_t i = 0; i < decks.size(); ++i)
		layout.decks[i] = decks[i]->GetObject().GetName();
	for(std::size_t i = 0; i < rows.size(); ++i)
		layout.rows[i] = rows[i]->GetObject().GetName();

	return SavedGameCheck::Inspect(store, Required(control.playerDictionary, "player-card dictionary"),
		Required(control.actionCardDictionary, "action-card dictionary"), layout);
}

}  // namespace gridiron
