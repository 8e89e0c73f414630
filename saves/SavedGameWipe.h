// SavedGameWipe.h
#pragma once

#include "engine/PreferenceStore.h"

#include <span>
#include <vector>

namespace gridiron {

// The wipe at every erase: the keys that outlive a saved game (the
// settings, the privacy-notice flag, the review prompt's counter, a champion marker other than
// 0 and the career statistics) are read, every key is deleted, and those keys are written back.
// Everything else goes: the game in progress, the saved season and the week's simulated games.
// A kept value out of its range is outside input: it comes back as its default, with one log
// line, and is never a reason to lose the others. Nothing is flushed.
//
// A save instead replaces the whole store at once: Kept gives it the kept keys and values the
// wipe would write back, to be merged with the saved game's own.
class SavedGameWipe {
public:
	static void Run(engine::PreferenceStore &store);
	// The kept keys and values the store holds now, in byte order; they stay until the next call.
	std::span<const engine::PreferenceStore::Entry> Kept(const engine::PreferenceStore &store);

private:
	std::vector<engine::PreferenceStore::Entry> kept;
};

}  // namespace gridiron
