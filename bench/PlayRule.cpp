// PlayRule.cpp
// The computer coach previews hundreds of plays per decision, so one preview of the play rule
// must be cheap and allocate nothing. Both benchmarks walk every pairing of two shipped cards.
#include "core/CardContentLoader.h"
#include "core/GameControl.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Counts the heap allocations made while a benchmark loop runs.
std::atomic<long> allocations{0};

}  // namespace

void *operator new(std::size_t size)
{
	allocations.fetch_add(1, std::memory_order_relaxed);
	if(void *memory = std::malloc(size ? size : 1))
		return memory;
	throw std::bad_alloc();
}

// GCC takes the replaced pair for a mismatch when it inlines them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *memory) noexcept
{
	std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
	std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using gridiron::GameControl;

class CountingPile : public gridiron::TeamCardPile {
public:
	int GetCardCount() const override { return 3; }
	gridiron::TeamInfo::Teams GetTeam() const override { return gridiron::TeamInfo::Teams::None; }
};

// The shipped cards and a controller in the middle of a first half, Player1 on offence.
struct Table {
	Table()
		: dictionary(gridiron::CardContentLoader::MakePlayerCardDictionary(
			gridiron::CardContentLoader::Load(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content")))
	{
		control.playerDictionary = &dictionary;
		control.gameType = GameControl::GameType::SoloVsAI;
		control.gameState = GameControl::GameStates::NormalPlay;
		control.activeTeam = GameControl::Players::Player2;
		control.half = 1;
		control.player1FieldPosition = 25;
		control.player2FieldPosition = 30;
		control.player1Score = 7;
		control.player1InPlay = control.player2InPlay = &pile;
		control.player1Deck = control.player2Deck = &pile;
		control.player1DriveSummary.emplace_back();
		control.player2DriveSummary.emplace_back();
		const int count = dictionary.GetCardCount();
		for(int offence = 1; offence <= count; ++offence)
			for(int defence = 1; defence <= count; ++defence)
			{
				pairs.push_back({offence, defence});
				if(dictionary.GetOffensivePlays(offence).size() > 1)
					choicePairs.push_back({offence, defence});
			}
	}

	struct Pair {
		int offensiveCardId;
		int defensiveCardId;
	};

	gridiron::PlayerCardDictionary dictionary;
	CountingPile pile;
	GameControl control;
	std::vector<Pair> pairs;
	// Only offensive cards with a choice of plays, each of which is previewed.
	std::vector<Pair> choicePairs;
};

Table &SharedTable()
{
	static Table table;
	return table;
}

void PreviewPlayResult(benchmark::State &state)
{
	Table &table = SharedTable();
	std::size_t next = 0;
	allocations = 0;
	for(auto _ : state)
	{
		const Table::Pair &pair = table.pairs[next];
		next = next + 1 == table.pairs.size() ? 0 : next + 1;
		const gridiron::OffensivePlay &play =
			table.dictionary.GetOffensivePlays(pair.offensiveCardId).front();
		gridiron::PlayResult result =
			table.control.GetPlayResult(play, pair.defensiveCardId, pair.offensiveCardId, true, 5);
		benchmark::DoNotOptimize(result);
	}
	state.counters["allocs_per_preview"] =
		benchmark::Counter(static_cast<double>(allocations.load()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PreviewPlayResult);

void BestOffensivePlay(benchmark::State &state, bool choicesOnly)
{
	Table &table = SharedTable();
	const std::vector<Table::Pair> &pairs = choicesOnly ? table.choicePairs : table.pairs;
	std::size_t next = 0;
	allocations = 0;
	for(auto _ : state)
	{
		const Table::Pair &pair = pairs[next];
		next = next + 1 == pairs.size() ? 0 : next + 1;
		const gridiron::OffensivePlay &best =
			table.control.GetBestOffensivePlay2(pair.offensiveCardId, pair.defensiveCardId);
		benchmark::DoNotOptimize(&best);
	}
	state.counters["allocs_per_choice"] =
		benchmark::Counter(static_cast<double>(allocations.load()), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BestOffensivePlay, every_card, false);
BENCHMARK_CAPTURE(BestOffensivePlay, cards_with_a_choice, true);

}  // namespace
