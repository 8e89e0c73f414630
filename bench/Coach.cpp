// Coach.cpp
// Each decision of the computer coach runs within one frame of a routine, and the card to play
// previews every hand card, the saved audible and the team deck against the threat. Each
// benchmark cycles through 64 seeded positions of shipped cards (a 10-card hand, a 15-card team
// deck, a saved audible, a live threat) and times the decision with the setting up of its
// scratch play rule, but not the reading of the table into a view.
#include "ai/CoachDecisions.h"
#include "ai/CoachView.h"
#include "core/CardContentLoader.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Log.h"
#include "engine/SeededRandom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <numeric>
#include <vector>

namespace {

using gridiron::CoachDecisions;
using gridiron::CoachView;
using Players = gridiron::GameControl::Players;
using GameStates = gridiron::GameControl::GameStates;

constexpr int kPositions = 64;

struct Positions {
	Positions()
		: dictionary(gridiron::CardContentLoader::MakePlayerCardDictionary(
			gridiron::CardContentLoader::Load(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content")))
	{
		engine::SeededRandom random(7);
		std::vector<int> ids(static_cast<std::size_t>(dictionary.GetCardCount()));
		std::iota(ids.begin(), ids.end(), 1);
		while(static_cast<int>(views.size()) < kPositions)
		{
			for(std::size_t i = ids.size() - 1; i > 0; --i)
				std::swap(ids[i], ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(i) + 1))]);
			CoachView view;
			view.cards = &dictionary;
			view.activeTeam = Players::Player2;
			view.gameState = GameStates::NormalPlay;
			view.half = 1 + random.Range(0, 2);
			view.defensiveAudiblePossible = true;
			CoachView::Side &coach = view.Of(Players::Player2);
			CoachView::Side &human = view.Of(Players::Player1);
			coach.hand.assign(ids.begin(), ids.begin() + 10);
			coach.teamDeck.assign(ids.begin() + 10, ids.begin() + 25);
			coach.savedAudibleRow = {ids[25]};
			human.hand.assign(ids.begin() + 26, ids.begin() + 36);
			human.savedAudibleRow = {ids[36]};
			human.teamDeck.assign(ids.begin() + 37, ids.begin() + 52);
			view.threatCardId = ids[52];
			coach.fieldPosition = 10 + random.Range(0, 36);
			human.fieldPosition = 10 + random.Range(0, 36);
			coach.score = 7 * random.Range(0, 3);
			human.score = 7 * random.Range(0, 3);
			human.inPlayCount = 1 + random.Range(0, 3);
			coach.inPlayCount = 1 + random.Range(0, 3);
			coach.fieldGoalChance = 80.f;
			// Only a threat with a play in bounds is live.
			const auto &plays = dictionary.GetOffensivePlays(view.threatCardId);
			if(std::all_of(plays.begin(), plays.end(), [&](const gridiron::OffensivePlay &play) {
				   return play.offensivePlayType == gridiron::PlayerCard::PlayType::Pass
						  && play.offensivePlayYardage > human.fieldPosition + 5;
			   }))
				continue;
			views.push_back(view);
		}
	}

	// The same view with the computer on offence, the human having answered its threat.
	CoachView OnOffence(CoachView view) const
	{
		view.activeTeam = Players::Player1;
		return view;
	}

	gridiron::PlayerCardDictionary dictionary;
	std::vector<CoachView> views;
};

// The shipped cards include defences the card score logs as invalid; the benchmarks time the
// decision, not the terminal.
struct QuietLog {
	QuietLog()
		: previous(engine::Log::SetSink([](std::string_view) {}))
	{}
	~QuietLog() { engine::Log::SetSink(previous); }
	QuietLog(const QuietLog &) = delete;
	QuietLog &operator=(const QuietLog &) = delete;

	engine::Log::Sink previous;
};

Positions &SharedPositions()
{
	static Positions positions;
	return positions;
}

// Times one decision per iteration over the positions in turn.
void Decide(benchmark::State &state, const std::function<void(CoachDecisions &, const CoachView &)> &decide,
	bool onOffence = false)
{
	Positions &positions = SharedPositions();
	std::vector<CoachView> views = positions.views;
	if(onOffence)
		std::transform(views.begin(), views.end(), views.begin(),
			[&](const CoachView &view) { return positions.OnOffence(view); });
	engine::SeededRandom random(11);
	std::size_t next = 0;
	const QuietLog quiet;
	for(auto _ : state)
	{
		const CoachView &view = views[next];
		next = (next + 1) % views.size();
		CoachDecisions decisions(view, random);
		decide(decisions, view);
	}
}

void GetCardToPlay(benchmark::State &state)
{
	Decide(state, [](CoachDecisions &d, const CoachView &) {
		benchmark::DoNotOptimize(d.GetCardToPlay(Players::Player2));
	});
	// How many of the positions reach the audible check's deeper cases.
	const QuietLog quiet;
	engine::SeededRandom random(11);
	int threatened = 0;
	int audibles = 0;
	for(const CoachView &view : SharedPositions().views)
	{
		const CoachDecisions decisions(view, random);
		threatened += decisions.IsPlayerThreateningTD() ? 1 : 0;
		audibles +=
			decisions.GetCardToPlay(Players::Player2).aiPlayType != gridiron::AIPlay::AIPlayTypes::NormalPlay;
	}
	state.counters["threatened_of_64"] = threatened;
	state.counters["audibles_of_64"] = audibles;
}
BENCHMARK(GetCardToPlay);

void LastPlayOfHalf(benchmark::State &state)
{
	Decide(state,
		[](CoachDecisions &d, const CoachView &) { benchmark::DoNotOptimize(d.GetLastPlayOfHalfAudible()); });
}
BENCHMARK(LastPlayOfHalf);

void SavedAudible(benchmark::State &state)
{
	Decide(state, [](CoachDecisions &d, const CoachView &) {
		benchmark::DoNotOptimize(d.GetCardToSaveAsAudible(Players::Player2));
	});
}
BENCHMARK(SavedAudible);

void TakeKneeDiscard(benchmark::State &state)
{
	Decide(state, [](CoachDecisions &d, const CoachView &) {
		benchmark::DoNotOptimize(d.GetCardForTakeKneeDiscard(Players::Player2));
	});
}
BENCHMARK(TakeKneeDiscard);

void OvertimeCard(benchmark::State &state)
{
	Decide(state, [](CoachDecisions &d, const CoachView &) {
		benchmark::DoNotOptimize(d.GetCardToPlayInOvertime(Players::Player2));
	});
}
BENCHMARK(OvertimeCard);

void OffensiveAudible(benchmark::State &state)
{
	Decide(
		state,
		[](CoachDecisions &d, const CoachView &view) {
			const CoachView::Side &coach = view.Of(Players::Player2);
			const int human = view.Of(Players::Player1).hand.front();
			benchmark::DoNotOptimize(
				d.ShouldPlayOffensiveAudible(Players::Player2, coach.hand.front(), human));
		},
		true);
}
BENCHMARK(OffensiveAudible);

void FieldGoal(benchmark::State &state)
{
	Decide(
		state,
		[](CoachDecisions &d, const CoachView &) {
			benchmark::DoNotOptimize(d.ShouldTryFieldGoal(Players::Player2));
		},
		true);
}
BENCHMARK(FieldGoal);

void OffensivePenalty(benchmark::State &state)
{
	Decide(state, [](CoachDecisions &d, const CoachView &) {
		benchmark::DoNotOptimize(d.OffensivePenaltyChoice(Players::Player2));
	});
}
BENCHMARK(OffensivePenalty);

void Draft(benchmark::State &state)
{
	Decide(state, [](CoachDecisions &d, const CoachView &view) {
		benchmark::DoNotOptimize(d.GetCardToDraft(Players::Player2, view.Of(Players::Player1).hand));
	});
}
BENCHMARK(Draft);

void HalftimeDiscard(benchmark::State &state)
{
	// The hand after the halftime draft: 10 cards and 8 drafted.
	Positions &positions = SharedPositions();
	std::vector<CoachView> views = positions.views;
	for(CoachView &view : views)
	{
		CoachView::Side &coach = view.Of(Players::Player2);
		coach.hand.insert(coach.hand.end(), coach.teamDeck.begin(), coach.teamDeck.begin() + 8);
	}
	engine::SeededRandom random(11);
	std::size_t next = 0;
	const QuietLog quiet;
	for(auto _ : state)
	{
		CoachDecisions decisions(views[next], random);
		next = (next + 1) % views.size();
		benchmark::DoNotOptimize(decisions.GetCardToDiscard(Players::Player2));
	}
}
BENCHMARK(HalftimeDiscard);

}  // namespace
