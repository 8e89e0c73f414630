// CardContentLoad.cpp
// Start-up reads all card content; the coach then looks cards up hundreds of times per decision.
#include "core/CardContentLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path kContentRoot =
	std::filesystem::path(__FILE__).parent_path().parent_path() / "content";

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
