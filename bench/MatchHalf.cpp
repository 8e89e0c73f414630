// Benchmark of the headless match driver: the CPU time of one whole first half on the GamePlay
// table (loading and set-up included), both sides playing their leftmost card, and how many
// simulated 1/60 s frames the half took. Each iteration plays the next seed.
#include "app/SimMatch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

void BM_MatchHalf(benchmark::State &state)
{
	gridiron::SimMatch::Settings settings;
	settings.until = gridiron::SimOptions::Until::Halftime;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	std::int64_t frames = 0;
	std::int64_t halves = 0;
	for(auto _ : state)
	{
		settings.seed = static_cast<std::uint64_t>(halves + 1);
		gridiron::SimMatch::Result result = gridiron::SimMatch::Play(settings);
		if(!result.passed)
		{
			state.SkipWithError(("seed " + std::to_string(settings.seed) + ": " + result.reason).c_str());
			break;
		}
		frames += result.frames;
		++halves;
	}
	if(halves > 0)
		state.counters["frames/half"] = static_cast<double>(frames) / static_cast<double>(halves);
	state.counters["halves"] = static_cast<double>(halves);
}
BENCHMARK(BM_MatchHalf)->Unit(benchmark::kMillisecond);

}  // namespace
