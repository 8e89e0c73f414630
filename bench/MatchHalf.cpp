// Benchmark of the headless match driver: the CPU time of one whole first half on the GamePlay
// table (loading and set-up included), both sides playing their leftmost card, and how many
// simulated 1/60 s frames the half took. Each iteration plays the next seed; halves that
// failed are counted, since they stopped short.
#include "app/SimMatch.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void BM_MatchHalf(benchmark::State &state)
{
	gridiron::SimMatch::Settings settings;
	settings.until = gridiron::SimOptions::Until::Halftime;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	std::int64_t frames = 0;
	std::int64_t halves = 0;
	std::int64_t failed = 0;
	for(auto _ : state)
	{
		settings.seed = static_cast<std::uint64_t>(halves + 1);
		gridiron::SimMatch::Result result = gridiron::SimMatch::Play(settings);
		frames += result.frames;
		failed += result.passed ? 0 : 1;
		++halves;
	}
	if(halves > 0)
		state.counters["frames/half"] = static_cast<double>(frames) / static_cast<double>(halves);
	// A half that failed stopped early: its time is not that of a whole half.
	state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_MatchHalf)->Unit(benchmark::kMillisecond);

}  // namespace
