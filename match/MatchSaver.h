// MatchSaver.h
#pragma once

#include "engine/Task.h"

namespace gridiron {

class GameControl;

// The saved game as the match asks it: the save of the game in progress, its load at a
// resumed launch, its erasure at the end of a match, and whether one exists. The saved games
// implement it on the match controller's object, where Of() finds it; None() is a table
// without saved games: nothing is saved, none exists, and none loads.
class MatchSaver {
public:
	virtual ~MatchSaver() = default;

	// The game in progress, written whole and flushed; the match asks for it only outside the
	// tutorial.
	virtual void Save() = 0;
	// The saved game put on the table, to go on from its saved phase; false, with the table as
	// it was, when there is none or it is damaged.
	virtual engine::Task<bool> LoadGame() = 0;
	// The saved game and a saved season erased; the settings and career statistics stay.
	virtual void EraseSave() = 0;
	virtual bool SaveExists() const = 0;

	// The match's save of the game in progress (as the move passes to the human, after a draft
	// pick, at the start of a half or of overtime): Save(), but never in tutorial mode.
	static void SaveGame(const GameControl &control);

	static MatchSaver &Of(const GameControl *control);
	static MatchSaver &None();
};

}  // namespace gridiron
