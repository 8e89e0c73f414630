// SimMatch.cpp
#include "app/SimMatch.h"

#include "ai/AI.h"
#include "app/SimMatchTable.h"
#include "app/SimPolicy.h"
#include "app/SimTable.h"
#include "app/SimTranscript.h"
#include "app/SimWatchedStore.h"
#include "core/GameControl.h"
#include "core/GameSettings.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/Scene.h"
#include "engine/SeededRandom.h"
#include "table/PlayerHand.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace gridiron {

namespace {

void Put(engine::PreferenceStore &store,
	const std::map<std::string, std::variant<int, float>, std::less<>> &entries)
{
	for(const auto &[key, value] : entries)
	{
		if(const int *number = std::get_if<int>(&value))
			store.SetInt(key, *number);
		else
			store.SetFloat(key, std::get<float>(value));
	}
}

}  // namespace

SimMatch::Result SimMatch::Play(const Settings &settings)
{
	SimMatchTable tables;
	return Play(settings, tables);
}

SimMatch::Result SimMatch::Play(const Settings &settings, SimMatchTable &tables)
{
	Result result;
	result.starsOnly = settings.seed % 2 == 0 && !settings.tutorial;
	result.injuries = settings.tutorial || settings.seed % 4 < 2;
	SimTranscript transcript(settings.transcript);
	const SimWatch *watched = nullptr;
	std::optional<std::chrono::steady_clock::time_point> loopStart;
	const SimPlayer *playing = nullptr;
	const engine::PreferenceStore *storeSeen = nullptr;
	auto finish = [&](bool passed, std::string reason) {
		if(loopStart)
			result.loopSeconds =
				std::chrono::duration<double>(std::chrono::steady_clock::now() - *loopStart).count();
		if(watched)
			result.occurrences = watched->Occurrences();
		if(playing)
			result.offensiveAudiblesCalled = playing->OffensiveAudibles();
		result.passed = passed;
		result.reason = SimTableRun::OneLine(std::move(reason));
		result.transcript = transcript.Lines();
		if(storeSeen)
			result.storeAtEnd = storeSeen->Snapshot();
		return result;
	};

	std::string error;
	std::optional<SimPolicy> p1 = SimPolicy::Parse(settings.p1, settings.seed * 2, error);
	std::optional<SimPolicy> p2 = SimPolicy::Parse(settings.p2, settings.seed * 2 + 1, error);
	if(!p1 || !p2)
		return finish(false, error);

	engine::SeededRandom &random = tables.Draw();
	engine::LogCapture log(SimWatch::Shows);
	std::function<void(const SimWatchedStore::Entries &, const std::string &)> onSave;
	if(settings.onSave)
		onSave = [&settings, &p1, &p2](const SimWatchedStore::Entries &saved, const std::string &engineDraw) {
			settings.onSave(saved, SimPolicy::JoinDraws(engineDraw, *p1, *p2));
		};
	SimTable &table = tables.ForMatch(settings.seed, settings.contentRoot,
		std::make_unique<SimWatchedStore>(random, onSave), settings.keepBuiltScenes);
	engine::Engine &engine = table.engine;
	if(settings.resume)
		Put(engine.Store(), *settings.resume);
	Put(engine.Store(), settings.stored);
	if(settings.resume && !SimPolicy::RestoreDraws(settings.resumeDraw, random, *p1, *p2))
		return finish(false, "the resumed draws' state cannot be read");
	engine.Store().SetInt("useInjuries", result.injuries ? 1 : 0);
	// A returning player: the first run's privacy notice was closed long ago.
	engine.Store().SetInt("showedPrivacyPolicy", 1);

	try
	{
		table.Load();
	}
	catch(const std::exception &failure)
	{
		return finish(false, std::string("the set-up failed: ") + failure.what());
	}
	// The match ends once it leaves the table, which stays for the next match of the run.
	engine.Scenes().HoldLoads(true);
	GameControl &control = *table.control;
	AI *coach = control.GetObject().GetComponent<AI>();
	if(!coach)
		return finish(false, "the GamePlay table has no computer coach");
	if(settings.resume)
	{
		GameSettings &launch =
			engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
		launch.launchType = GameSettings::LaunchTypes::Resume;
	}
	else if(settings.tutorial)
	{
		GameSettings &launch =
			engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
		launch.launchType = GameSettings::LaunchTypes::Tutorial;
		launch.team1 = TeamInfo::Teams::SanFrancisco;
		launch.team2 = TeamInfo::Teams::NewEngland;
		launch.gameStartType = GameControl::StartType::PrebuiltTeams;
		launch.gameType = GameControl::GameType::SoloVsAI;
		launch.soloMode = GameControl::SoloMode::SingleGame;
	}
	else if(result.starsOnly || settings.solitaire)
	{
		// The launch settings of the menus' new game: one game against the computer, or
		// against the solitaire deck, of stars only or of the prebuilt teams.
		GameSettings &launch =
			engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
		launch.launchType = GameSettings::LaunchTypes::StartNew;
		launch.team1 = TeamInfo::Teams::SanFrancisco;
		launch.team2 = settings.solitaire ? TeamInfo::Teams::Solitaire : TeamInfo::Teams::NewEngland;
		launch.gameStartType =
			result.starsOnly ? GameControl::StartType::StarsOnly : GameControl::StartType::PrebuiltTeams;
		launch.gameType =
			settings.solitaire ? GameControl::GameType::StandardSolo : GameControl::GameType::SoloVsAI;
		launch.soloMode = GameControl::SoloMode::SingleGame;
	}
	// The coach plays Player2 by its own choices; another policy takes its card choices over.
	// The practice match's computer is always the coach, with its script.
	if(p2->GetKind() != SimPolicy::Kind::Coach && !settings.tutorial)
		coach->SetCardPolicy([&p2](PlayerHand &hand) -> DeckCard & { return p2->ChooseCard(hand); });
	p1->SetMatch(&control);

	SimTableRun::Options run;
	run.until = settings.until;
	run.eventStepping = settings.eventStepping;
	run.frameBudget = settings.frameBudget;
	// In the practice match the player follows the lesson plan: no early kick, the single
	// point, the play's yards of a penalty.
	if(settings.tutorial)
		run.answers = {
			.preferred = {"NoButtonPressed", "SinglePointButtonPressed", "defenseYardsButtonPressed"},
			.followsLessonPlan = true};
	SimTableRun match(table, log, *p1, transcript, run);
	watched = &match.Watch();
	playing = &match.Player();
	// The match's own set-up: the default launch, San Francisco against New England, with the
	// coin toss and both saved-audible phases answered by the player.
	storeSeen = &engine.Store();
	result.storeAtStart = engine.Store().Snapshot();
	match.Player().SetRoad(control.StartRoutine(control.Setup(), "GameControl.Setup"));
	loopStart = std::chrono::steady_clock::now();
	SimTableRun::Outcome outcome = SimTableRun::Outcome::Running;
	while(outcome == SimTableRun::Outcome::Running)
	{
		outcome = match.Step();
		result.frames = match.Frames();
		result.framesRun = match.FramesRun();
		result.cardChecks = match.CardChecks();
		result.player1Score = match.Player1Score();
		result.player2Score = match.Player2Score();
	}
	if(outcome == SimTableRun::Outcome::Passed)
		tables.MatchPassed();
	return finish(outcome == SimTableRun::Outcome::Passed, match.Reason());
}

}  // namespace gridiron
