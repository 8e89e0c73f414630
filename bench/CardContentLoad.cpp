// CardContentLoad.cpp
// Start-up reads all card content (the files are parsed once a process, then read and compared)
// and holds it to the checker's rules; the coach then looks cards up hundreds of times per decision.
#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path kContentRoot = std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content";

void LoadCardContent(benchmark::State &state)
{
	for(auto _ : state)
	{
		gridiron::CardContent content = gridiron::CardContentLoader::Load(kContentRoot);
		gridiron::PlayerCardDictionary players =
			gridiron::CardContentLoader::MakePlayerCardDictionary(content);
		gridiron::ActionCardDictionary actions =
			gridiron::CardContentLoader::MakeActionCardDictionary(content);
		benchmark::DoNotOptimize(players.GetCardCount() + actions.GetCardCount());
	}
}
BENCHMARK(LoadCardContent)->Unit(benchmark::kMillisecond);

void LookUpPlayerCards(benchmark::State &state)
{
	gridiron::PlayerCardDictionary players = gridiron::CardContentLoader::MakePlayerCardDictionary(
		gridiron::CardContentLoader::Load(kContentRoot));
	int count = players.GetCardCount();
	int id = 0;
	for(auto _ : state)
	{
		id = id % count + 1;
		benchmark::DoNotOptimize(players.GetHelmets(id)[1] + players.GetOffensivePlays(id).size());
	}
}
BENCHMARK(LookUpPlayerCards);

}  // namespace

namespace {

// The rules every dictionary holds its content to before it is made.
void CheckCardContent(benchmark::State &state)
{
	const gridiron::CardContent content = gridiron::CardContentLoader::Load(kContentRoot);
	for(auto _ : state)
		benchmark::DoNotOptimize(gridiron::CardContentChecker::Check(content).size());
}
BENCHMARK(CheckCardContent)->Unit(benchmark::kMicrosecond);

}  // namespace
