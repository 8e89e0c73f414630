// Benchmark of the saved game's save in the middle of a ten-team season: the wipe, every key
// family built anew and the store's flush, on a memory store (the time before the file is
// written and synced, which the store benchmark measures). The counters give the key count and
// the size of the file the snapshot would make.
#include "core/ActionDeck.h"
#include "core/GameControl.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/FileStore.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/SeededRandom.h"
#include "match/MatchTable.h"
#include "saves/SaveRestoreGame.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonMatch.h"
#include "season/SeasonSchedule.h"
#include "table/PlayerHand.h"

#include <benchmark/benchmark.h>

namespace {

using namespace gridiron;
using Teams = TeamInfo::Teams;
using Players = GameControl::Players;

void SaveMidSeason(benchmark::State &state)
{
	engine::LogCapture log;
	engine::SeededRandom random(5);
	engine::Engine engine(random);
	engine.SetStore(std::make_unique<engine::MemoryStore>());
	engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").Install(engine);
	engine::HeadlessRunner runner(engine);
	engine.Scenes().LoadScene("GamePlay");
	runner.RunFrames(2);
	GameControl &control = *engine.Scenes().FindObject("GameControl", true)->GetComponent<GameControl>();
	SeasonMatch &season = *control.GetObject().GetComponent<SeasonMatch>();
	SaveRestoreGame &saver = *control.GetObject().GetComponent<SaveRestoreGame>();

	// Half a season of ten teams played, this week's other games part-way through.
	season.NewSeason(Teams::Dallas, 10);
	SeasonSchedule &schedule = *season.Schedule();
	while(schedule.currentWeek < schedule.lastWeekOfSeason / 2)
		for(const ScheduledGame &game :
			std::vector<ScheduledGame>(schedule.GetWeeklySchedule(schedule.currentWeek).weeklyGames))
			schedule.SaveResult(game.team1, 21, game.team2, 14);
	control.soloMode = GameControl::SoloMode::Season;
	season.SetupQuicksims();
	for(int i = 0; i < 20; ++i)
		season.StepAllGames();

	// The table of a match in its first half: both teams' decks, the action and play decks,
	// and both hands dealt.
	const std::optional<MatchSeason::Fixture> fixture = season.ThisWeeksGame();
	dynamic_cast<TeamDeck &>(MatchTable::TeamDeck(control, Players::Player1))
		.SetTeam(Teams::Dallas, false, false);
	dynamic_cast<TeamDeck &>(MatchTable::TeamDeck(control, Players::Player2))
		.SetTeam(fixture ? fixture->opponent : Teams::Chicago, false, false);
	control.actionDeck->Initialize(false);
	control.playDeck->Initialize(season.LeagueTeams());
	for(Players player : {Players::Player1, Players::Player2})
	{
		engine::RoutineHandle deal =
			control.StartRoutine(MatchTable::TeamDeck(control, player)
									 .DealToHand(MatchTable::Hand(control, player), 10, true, false),
				"deal");
		runner.RunUntil([&] { return deal.IsDone(); }, 600, "the deal");
	}

	for(auto _ : state)
	{
		saver.Save();
		log.Clear();
	}
	const engine::PreferenceStore::Entries &saved = engine.Store().Snapshot();
	state.counters["keys"] = static_cast<double>(saved.size());
	state.counters["fileBytes"] = static_cast<double>(engine::FileStore::Serialise(saved).size());
}
BENCHMARK(SaveMidSeason)->Unit(benchmark::kMicrosecond);

}  // namespace
