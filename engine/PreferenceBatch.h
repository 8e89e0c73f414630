// PreferenceBatch.h
// Holds a preference store's batch open for a scope, so that a save made of many flushes
// writes once, and the batch is closed on every way out, an exception included. A batch that
// spans frames of a routine may instead be abandoned when it is left unfinished (the routine
// torn down at a quit, or failing): nothing of it is written, and the snapshot goes back to
// what it was, so that no later flush writes half of it either.
#pragma once

#include "engine/PreferenceStore.h"

#include <optional>

namespace engine {

class PreferenceBatch {
public:
	// What leaving the scope without End() does: write the batch, or abandon it.
	enum class Unfinished { Written, Abandoned };

	explicit PreferenceBatch(PreferenceStore &store, Unfinished unfinished = Unfinished::Written);
	~PreferenceBatch();
	PreferenceBatch(const PreferenceBatch &) = delete;
	PreferenceBatch &operator=(const PreferenceBatch &) = delete;

	// Closes the batch now and returns its flush's result; later calls return the same.
	bool End();

private:
	PreferenceStore &store;
	std::optional<PreferenceStore::Entries> before;  // kept only by a batch that can be abandoned
	bool open = true;
	bool result = true;
};

}  // namespace engine
