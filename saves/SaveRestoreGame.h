// SaveRestoreGame.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/EntryChanges.h"
#include "engine/EntryRuns.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "match/MatchSaver.h"
#include "saves/SavedGameWipe.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

class Deck;
class QuicksimWeek;
class SeasonSchedule;

// The saved game: a component on the match controller's object that writes the game in
// progress whole at each save point (the store replaced at once and written once: a kill leaves
// the old saved game or the new one, never half of each), loads it back onto a fresh table at a
// resumed launch, erases it at the end of a match, and tells whether a usable one exists. The
// decks and rows it writes are the controller's; their object names prefix the keys.
//
// A stored game is outside input: it is checked whole before the resume is offered and again
// before it is loaded. A damaged game or season is erased, each with one log line (a sound
// season stays when only the game is damaged), and is neither offered nor loaded.
class SaveRestoreGame : public engine::Component, public MatchSaver {
public:
	void Save() override;
	engine::Task<bool> LoadGame() override;
	void EraseSave() override;
	bool SaveExists() const override;

	// The wipe at an erase: every key but the kept ones goes (a save keeps the same ones).
	static void DeleteAll(engine::PreferenceStore &store);

	engine::Ref<GameControl> gameControl;

private:
	// Who writes a saved game: the controller, the season's schedule and simulated week when
	// they are saved, the decks and the rows.
	struct Writers {
		const GameControl *control = nullptr;
		const SeasonSchedule *schedule = nullptr;
		const QuicksimWeek *week = nullptr;
		std::array<Deck *, 9> decks{};
		std::array<PlayerHand *, 6> rows{};
		bool operator==(const Writers &) const = default;
	};
	// The store made exactly the merge of every writer's keys.
	void SaveWhole(const Writers &writers, engine::PreferenceStore &store);
	// Only what the writers changed since the last save, made in the store that still holds
	// it; false, changing nothing, when a writer cannot tell (its keys made again since).
	bool SaveChanges(const Writers &writers, engine::PreferenceStore &store);

	GameControl &Control() const;
	// Every deck and pile of the saved game, in saving order.
	std::array<Deck *, 9> Decks() const;
	std::array<PlayerHand *, 6> Rows() const;
	// Checks the stored game and season, erasing what is damaged; true when a usable game is
	// saved.
	bool CheckSavedGame() const;

	// Kept from one save to the next for their room.
	SavedGameWipe wipe;
	engine::EntryRuns savedEntries;
	engine::EntryChanges savedChanges;
	// The store's stamp just after the last save, and its writers; 0 until a save is made, and
	// while one is being made.
	std::uint64_t savedStamp = 0;
	Writers savedWriters;
};

}  // namespace gridiron
