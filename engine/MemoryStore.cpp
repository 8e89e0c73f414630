// MemoryStore.cpp
#include "engine/MemoryStore.h"

#include <utility>

namespace engine {

// Passes starting entries to the base class and accepts each snapshot without storing it.
MemoryStore::MemoryStore(Entries entries)
	: PreferenceStore(std::move(entries))
{}

bool MemoryStore::WriteSnapshot(const Entries &)
{
	return true;
}

}  // namespace engine
