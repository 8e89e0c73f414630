// EntryRuns.h
// The entries of one write of many writers' keys at once (a saved game: the controller, the
// decks, the rows, the season), gathered as each writer's own run in byte order and merged
// into one list in byte order, which the store takes in a single pass (ReplacePrefixed). The
// runs are not copied until the merge: each run's keys and values must stay as they are until
// the merged list has been handed on.
#pragma once

#include "engine/PreferenceStore.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class EntryRuns {
public:
	using Entry = PreferenceStore::Entry;

	// Forgets the runs, keeping the room they took.
	void Clear();
	// A run in byte order, each key in it once (else the store refuses the merged list).
	void Add(std::span<const Entry> run);
	// Every entry of the runs added, in byte order. A key given by several runs keeps the value
	// of the run added last, as if the runs had been set one after another.
	std::span<const Entry> Merged();

private:
	struct Cursor {
		std::span<const Entry> rest;
		std::size_t run;  // the order it was added in
	};
	// By the next key, the run added first first.
	static bool Before(const Cursor &a, const Cursor &b);
	// How many of the run's first entries come before the bound (or are it, withBound); the
	// run's first entry always does.
	static std::size_t TakenBefore(std::span<const Entry> run, std::string_view bound, bool withBound);

	std::vector<std::span<const Entry>> runs;
	std::vector<Cursor> cursors;
	std::vector<Entry> merged;
};

}  // namespace engine
