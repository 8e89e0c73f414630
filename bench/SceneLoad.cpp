// SceneLoad.cpp
// Loading the match table, "GamePlay" with its nineteen included dialog files (about 800 KB of
// scene text), into a fresh engine: the scene loader's parse and build and the activation.
// The first load of a process parses the files; later loads find them parsed. The engine's
// teardown is left out of the timing.
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/SceneLoader.h"
#include "engine/SceneLoaderDocument.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kContentRoot = GRIDIRON_SOURCE_DIR "/content";

std::unique_ptr<engine::Engine> LoadGamePlay()
{
	auto engine = std::make_unique<engine::Engine>();
	engine->SetStore(std::make_unique<engine::MemoryStore>());
	engine::SceneLoader(kContentRoot).Install(*engine);
	engine->Scenes().LoadScene("GamePlay");
	engine->Scenes().ApplyPendingLoad();
	return engine;
}

void BM_LoadGamePlay(benchmark::State &state)
{
	// The first load of the process parses the files: timed once, by itself.
	static const double firstMs = [] {
		const auto start = std::chrono::steady_clock::now();
		std::unique_ptr<engine::Engine> first = LoadGamePlay();
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
	}();
	state.counters["first_ms"] = firstMs;
	for(auto _ : state)
	{
		std::unique_ptr<engine::Engine> engine = LoadGamePlay();
		state.PauseTiming();
		engine.reset();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_LoadGamePlay)->Unit(benchmark::kMillisecond);

// The parse of the table's own file alone, the largest of them (156 KB).
void BM_ParseGamePlayFile(benchmark::State &state)
{
	std::ifstream in(kContentRoot / "scenes" / "GamePlay.json", std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	const std::string bytes = text.str();
	for(auto _ : state)
	{
		engine::SceneLoaderDocument document(bytes, "GamePlay.json", "GamePlay");
		benchmark::DoNotOptimize(&document);
	}
	state.SetBytesProcessed(
		static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseGamePlayFile)->Unit(benchmark::kMillisecond);

}  // namespace
