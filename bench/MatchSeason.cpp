// MatchSeason.cpp
// A whole season headless, from the start screen's launch to the season's end, as the driver
// plays it (player 1 by the coach, the computer by the coach): 4, 6, 8 and 10 teams with the
// store in memory, and 10 teams with the file store writing and syncing every save. Counters: the season
// games played and the time per game.
#include "app/SimSeason.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

gridiron::SimSeason::Settings Season(int teams)
{
	gridiron::SimSeason::Settings settings;
	settings.seed = 2;
	settings.teamCount = teams;
	settings.p1 = "coach";
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	return settings;
}

void PlaySeasons(benchmark::State &state, const gridiron::SimSeason::Settings &settings)
{
	std::size_t games = 0;
	for(auto _ : state)
	{
		if(!settings.storeFolder.empty())
		{
			state.PauseTiming();
			std::filesystem::remove_all(settings.storeFolder);
			state.ResumeTiming();
		}
		const gridiron::SimSeason::Result result = gridiron::SimSeason::Play(settings);
		if(!result.passed)
		{
			state.SkipWithError(("the season failed: " + result.reason).c_str());
			break;
		}
		games += result.games.size();
	}
	state.counters["games"] =
		benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
	state.counters["per game"] = benchmark::Counter(
		static_cast<double>(games), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SeasonInMemory(benchmark::State &state)
{
	PlaySeasons(state, Season(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SeasonInMemory)
	->ArgName("teams")
	->Arg(4)
	->Arg(6)
	->Arg(8)
	->Arg(10)
	->Unit(benchmark::kMillisecond)
	->Iterations(3);

void BM_TenTeamSeasonFileStore(benchmark::State &state)
{
	gridiron::SimSeason::Settings settings = Season(10);
	settings.storeFolder =
		std::filesystem::temp_directory_path() / ("gridiron-bench-season-" + std::to_string(::getpid()));
	PlaySeasons(state, settings);
	std::filesystem::remove_all(settings.storeFolder);
}
BENCHMARK(BM_TenTeamSeasonFileStore)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
