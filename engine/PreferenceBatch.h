// PreferenceBatch.h
// Holds a preference store's batch open for a scope, so that a save made of many flushes
// writes once, and the batch is closed on every way out, an exception included.
#pragma once

#include "engine/PreferenceStore.h"

namespace engine {

class PreferenceBatch {
public:
	explicit PreferenceBatch(PreferenceStore &store);
	~PreferenceBatch();
	PreferenceBatch(const PreferenceBatch &) = delete;
	PreferenceBatch &operator=(const PreferenceBatch &) = delete;

	// Closes the batch now and returns its flush's result; later calls return the same.
	bool End();

private:
	PreferenceStore &store;
	bool open = true;
	bool result = true;
};

}  // namespace engine
