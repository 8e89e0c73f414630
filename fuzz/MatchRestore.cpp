// MatchRestore.cpp
// Fuzzes the restore of the match state from a store file: whatever it holds, the restore
// takes it whole or refuses it saying why, exactly when the check alone says so; and a match
// it took saves and restores again to the same keys.
#include "core/GameControl.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	// Every refusal writes its line; the fuzzer needs none of them.
	engine::Log::SetSink([](std::string_view) {});
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	const std::string_view bytes(reinterpret_cast<const char *>(data), size);
	const engine::MemoryStore store(engine::FileStore::Parse(bytes).entries);
	gridiron::GameControl control;
	const bool refused = !control.RestoreRefusal(store).empty();
	if(control.Restore(store) == refused)
		std::abort();
	if(refused)
		return 0;
	engine::MemoryStore saved;
	control.Save(saved);
	gridiron::GameControl again;
	if(!again.Restore(saved))
		std::abort();
	engine::MemoryStore savedAgain;
	again.Save(savedAgain);
	if(savedAgain.Snapshot() != saved.Snapshot())
		std::abort();
	return 0;
}
