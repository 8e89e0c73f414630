// KeyLayout.h
// The keys of a family of stored integers whose names follow from a few counts alone (a
// schedule's weeks and games per week, a list's length), kept between writes: they are built
// only when those counts change, and held in the store's byte order, so that a family written
// at every save point costs no key building and lands each value next to the one before.
#pragma once

#include "engine/EntryChanges.h"
#include "engine/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyLayout {
public:
	// Starts a write of the family with the counts its keys follow from. The values come next,
	// in the writer's fixed order, each with the way to make its key, which is called only when
	// the keys are built again (the first write, or the counts changed); Write ends it.
	void Begin(std::span<const int> shape);
	// As Begin, for a list whose items keep their keys whatever its length (every value added
	// belongs to an item): a longer list than the last makes only its new items' keys, a
	// shorter one makes them all again.
	void BeginList(int items);
	template <class MakeKey>
	void Add(int value, MakeKey &&makeKey)
	{
		if(building && values.size() == keys.size())
			keys.push_back(makeKey());
		values.push_back(value);
	}
	// Sets every value of this write under its key. Throws std::logic_error when the write
	// gave a different number of values than the layout holds keys: the counts did not
	// determine the keys, and nothing is written.
	void Write(PreferenceStore &store);
	// As Write, except that the stored keys starting with the prefix become exactly this
	// write's keys with it: a family saved over its own keys again, deleting those it no
	// longer has.
	void Replace(PreferenceStore &store, std::string_view prefix);
	// As Write, except that the keys and values are given back in byte order, for a write
	// merged with other writers' (EntryRuns); they stay until the next Begin.
	std::span<const PreferenceStore::Entry> Sorted();
	// As Write, except that only the values that differ from the last write's, and those of keys
	// new since, are added to the changes. False, adding nothing, when there is no last write of
	// these keys to compare with (none yet, or the keys were made again since): some of its keys
	// may be gone.
	bool AddChanges(EntryChanges &changes);

private:
	// Checks the values against the keys, and puts keys built anew in order.
	void Settle();
	// Forgets every key, for them all to be made again.
	void Rebuild();
	// Remembers this write's values as the last write's.
	void Written();

	std::vector<int> shape;
	int listItems = -1;                          // of the last BeginList, or -1 after Begin
	std::vector<std::string> keys;               // in the writer's order
	std::vector<std::uint32_t> order;            // of keys, sorted by bytes, a key set twice once
	std::size_t orderedKeys = 0;                 // the first keys, which order covers
	std::vector<std::uint32_t> newOrder;         // room for putting new keys in order
	std::vector<int> values;                     // of this write, in the writer's order
	std::vector<int> written;                    // of the last write, in the writer's order
	bool hasLastWrite = false;                   // of the keys held now
	std::vector<PreferenceStore::Entry> family;  // of a replace or Sorted(), in byte order
	bool building = true;
	bool started = false;
};

}  // namespace engine
