// EntryChanges.h
// The changes of one write of many writers' keys since their last write (a saved game after a
// play: a few cards moved, a few counts changed), gathered from writers that remember what they
// last wrote: the values to set (a key new since, or a value changed) and the keys written then
// and not now. The store makes them in one change. The keys are not copied: each must stay as
// it is until the changes are made.
#pragma once

#include "engine/PreferenceStore.h"

#include <string_view>
#include <vector>

namespace engine {

class EntryChanges {
public:
	// Forgets the changes, keeping the room they took.
	void Clear()
	{
		set.clear();
		deleted.clear();
	}
	void Set(std::string_view key, PreferenceStore::Value value) { set.emplace_back(key, value); }
	void Delete(std::string_view key) { deleted.push_back(key); }
	// Each key at most once among them all, which writers of keys of their own ensure.
	void MakeIn(PreferenceStore &store) const { store.Change(deleted, set); }

private:
	std::vector<PreferenceStore::Entry> set;
	std::vector<std::string_view> deleted;
};

}  // namespace engine
