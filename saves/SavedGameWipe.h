// SavedGameWipe.h
#pragma once

#include <span>
#include <string_view>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

// The wipe before every save and every erase: the keys that outlive a saved game (the
// settings, the privacy-notice flag, the review prompt's counter, a champion marker other than
// 0 and the career statistics) are read, every key is deleted, and those keys are written back.
// Everything else goes: the game in progress, the saved season and the week's simulated games.
// A kept value out of its range is outside input: it comes back as its default, with one log
// line, and is never a reason to lose the others. Nothing is flushed.
//
// A save that writes families of keys over their own keys again (the decks, the rows, the
// season's schedule and simulated games) may spare them: the keys that start with a spared
// prefix are left for it to replace.
class SavedGameWipe {
public:
	static void Run(engine::PreferenceStore &store, std::span<const std::string_view> spared = {});
};

}  // namespace gridiron
