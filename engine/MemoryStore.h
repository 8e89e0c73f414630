// MemoryStore.h
// A preference store that keeps its snapshot in memory only, for tests and tools. Every
// flush succeeds; WriteCount() tells how many were made.
#pragma once

#include "engine/PreferenceStore.h"

namespace engine {

class MemoryStore : public PreferenceStore {
public:
	MemoryStore() = default;
	explicit MemoryStore(Entries entries);

protected:
	bool WriteSnapshot(const Entries &snapshot) override;
};

}  // namespace engine
