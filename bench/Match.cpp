// Benchmarks of the headless match: a whole match of the driver (seeds 1 to 20, both sides
// leftmost, each on the table of the one before set up again in place; the mean is the time
// per match), the same stepping every frame or on tables built from the files, one frame of
// the match (the driver's loop time over the frames it ran), and the table's set-up (loading
// GamePlay and its first two frames): in a fresh engine, copied from the build kept in the
// process or built from the parsed files, as the window game loads the table, and set up
// again in place on the table of the last match, as the driver begins each next match.
#include "app/SimMatch.h"
#include "app/SimMatchTable.h"
#include "app/SimTable.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/MemoryStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SceneLoader.h"
#include "engine/SeededRandom.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr int kSeeds = 20;

gridiron::SimMatch::Settings MatchSettings(std::uint64_t seed, bool eventStepping, bool keepBuilt = true)
{
	gridiron::SimMatch::Settings settings;
	settings.seed = seed;
	settings.until = gridiron::SimOptions::Until::End;
	settings.eventStepping = eventStepping;
	settings.keepBuiltScenes = keepBuilt;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	return settings;
}

// One iteration per seed: the mean is that of the 20 seeds.
void WholeMatch(benchmark::State &state, bool eventStepping, bool keepBuilt = true, bool inPlace = true)
{
	std::int64_t frames = 0;
	std::int64_t run = 0;
	std::int64_t failed = 0;
	std::uint64_t seed = 0;
	gridiron::SimMatchTable tables;
	for(auto _ : state)
	{
		const gridiron::SimMatch::Settings settings = MatchSettings(++seed, eventStepping, keepBuilt);
		gridiron::SimMatch::Result result =
			inPlace ? gridiron::SimMatch::Play(settings, tables) : gridiron::SimMatch::Play(settings);
		frames += result.frames;
		run += result.framesRun;
		failed += result.passed ? 0 : 1;
	}
	state.counters["frames"] =
		benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
	state.counters["run"] = benchmark::Counter(static_cast<double>(run), benchmark::Counter::kAvgIterations);
	state.counters["failed"] = static_cast<double>(failed);
}

void BM_WholeMatch(benchmark::State &state)
{
	WholeMatch(state, true);
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(kSeeds);

void BM_WholeMatchEveryFrame(benchmark::State &state)
{
	WholeMatch(state, false);
}
BENCHMARK(BM_WholeMatchEveryFrame)->Unit(benchmark::kMillisecond)->Iterations(kSeeds);

// Each match on a fresh table, copied from the kept build, instead of the last one set up again.
void BM_WholeMatchFreshTable(benchmark::State &state)
{
	WholeMatch(state, true, true, false);
}
BENCHMARK(BM_WholeMatchFreshTable)->Unit(benchmark::kMillisecond)->Iterations(kSeeds);

// Each match's table built from the parsed files instead of copied from the kept build.
void BM_WholeMatchBuiltTable(benchmark::State &state)
{
	WholeMatch(state, true, false);
}
BENCHMARK(BM_WholeMatchBuiltTable)->Unit(benchmark::kMillisecond)->Iterations(kSeeds);

// The mean time of a frame the driver ran (engine step and the driver's looks), the skipped
// frames' cost included; one iteration per seed.
void BM_ActiveFrame(benchmark::State &state)
{
	std::uint64_t seed = 0;
	gridiron::SimMatchTable tables;
	for(auto _ : state)
	{
		gridiron::SimMatch::Result result = gridiron::SimMatch::Play(MatchSettings(++seed, true), tables);
		state.SetIterationTime(
			result.framesRun > 0 ? result.loopSeconds / static_cast<double>(result.framesRun) : 0.);
	}
}
BENCHMARK(BM_ActiveFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kSeeds);

void TableSetUp(benchmark::State &state, bool keepBuilt)
{
	std::uint64_t seed = 0;
	for(auto _ : state)
	{
		engine::SeededRandom random(++seed);
		engine::Engine engine(random);
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::RecordingAudioBackend::InstallOn(engine);
		engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").KeepBuiltScenes(keepBuilt).Install(engine);
		engine.Scenes().LoadScene("GamePlay");
		engine::HeadlessRunner(engine).RunFrames(2);
		benchmark::DoNotOptimize(engine.Scenes().ActiveScene().RootCount());
	}
}

void BM_TableSetUp(benchmark::State &state)
{
	TableSetUp(state, true);
}
BENCHMARK(BM_TableSetUp)->Unit(benchmark::kMillisecond);

void BM_TableSetUpBuilt(benchmark::State &state)
{
	TableSetUp(state, false);
}
BENCHMARK(BM_TableSetUpBuilt)->Unit(benchmark::kMillisecond);

// The driver's set-up of the next match on the table of the last one: the table set up again
// in place with a new store, and its first two frames. Before each, untimed, a match to
// halftime leaves a played table to put back.
void BM_TableSetUpAgain(benchmark::State &state)
{
	gridiron::SimMatchTable tables;
	std::uint64_t seed = 0;
	for(auto _ : state)
	{
		state.PauseTiming();
		gridiron::SimMatch::Settings settings = MatchSettings(++seed, true);
		settings.until = gridiron::SimOptions::Until::Halftime;
		gridiron::SimMatch::Play(settings, tables);
		state.ResumeTiming();
		gridiron::SimTable &table = tables.ForMatch(
			seed, settings.contentRoot, std::make_unique<engine::MemoryStore>(), settings.keepBuiltScenes);
		if(!tables.FreshTableReason().empty())
		{
			state.SkipWithError(tables.FreshTableReason().c_str());
			break;
		}
		table.Load();
		benchmark::DoNotOptimize(table.control);
		// Loaded and left as it is, the table is fit for the next match.
		tables.MatchPassed();
	}
}
BENCHMARK(BM_TableSetUpAgain)->Unit(benchmark::kMillisecond);

}  // namespace
