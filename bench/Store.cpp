// Benchmarks of the file store's flush: a saved game's worth of keys (3,000), written
// without the syncs to measure our own work, and with them for contrast.
#include "engine/FileStore.h"
#include "engine/MemoryStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 3000;

// Keys shaped like the saved game's: fixed words, an object's name and an index.
void Fill(engine::PreferenceStore &store, int generation)
{
	for(int i = 0; i < kKeys; ++i)
	{
		std::string key = "PlayerHandPlayer" + std::to_string(i % 2 + 1) + "Card" + std::to_string(i);
		if(i % 4 == 0)
			store.SetFloat(key + "Position", static_cast<float>(i + generation) * 0.37f);
		else
			store.SetInt(key + "Id", i * 31 + generation);
	}
}

void FlushBenchmark(benchmark::State &state, engine::FileStore::Durability durability)
{
	std::string pattern = (fs::temp_directory_path() / "gridiron-bench-store-XXXXXX").string();
	if(!::mkdtemp(pattern.data()))
	{
		state.SkipWithError("cannot make a temporary directory");
		return;
	}
	fs::path directory = pattern;
	{
		auto store = engine::FileStore::Open(directory, durability).store;
		if(!store)
		{
			state.SkipWithError("cannot open the store");
			return;
		}
		int generation = 0;
		Fill(*store, generation);
		for(auto _ : state)
		{
			// One changed value, as between two saves; the flush writes the whole snapshot anyway.
			store->SetInt("generation", ++generation);
			if(!store->Flush())
			{
				state.SkipWithError("flush failed");
				break;
			}
		}
		state.counters["keys"] = static_cast<double>(store->Keys().size());
		state.counters["bytes"] = static_cast<double>(fs::file_size(store->File()));
	}
	std::error_code ignored;
	fs::remove_all(directory, ignored);
}

void BM_FlushUnsynced(benchmark::State &state)
{
	FlushBenchmark(state, engine::FileStore::Durability::Unsynced);
}

void BM_FlushSynced(benchmark::State &state)
{
	FlushBenchmark(state, engine::FileStore::Durability::Synced);
}

// The two halves of the work without the file system: building the file and reading it back.
void BM_Serialise(benchmark::State &state)
{
	engine::MemoryStore store;
	Fill(store, 0);
	for(auto _ : state)
		benchmark::DoNotOptimize(engine::FileStore::Serialise(store.Snapshot()));
}

void BM_Parse(benchmark::State &state)
{
	engine::MemoryStore store;
	Fill(store, 0);
	std::string bytes = engine::FileStore::Serialise(store.Snapshot());
	for(auto _ : state)
		benchmark::DoNotOptimize(engine::FileStore::Parse(bytes));
}

}  // namespace

BENCHMARK(BM_FlushUnsynced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushSynced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Serialise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Parse)->Unit(benchmark::kMicrosecond);
