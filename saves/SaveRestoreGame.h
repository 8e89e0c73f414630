// SaveRestoreGame.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/EntryRuns.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "match/MatchSaver.h"
#include "saves/SavedGameWipe.h"

#include <string>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

class Deck;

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
};

}  // namespace gridiron
