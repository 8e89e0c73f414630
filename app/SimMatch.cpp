// SimMatch.cpp
#include "app/SimMatch.h"

#include "ai/AI.h"
#include "app/SimInvariants.h"
#include "app/SimPlayer.h"
#include "app/SimPolicy.h"
#include "app/SimTable.h"
#include "app/SimTranscript.h"
#include "app/SimWatch.h"
#include "core/DeckUIRoot.h"
#include "core/GameControl.h"
#include "core/GameSettings.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/SeededRandom.h"
#include "engine/TweenRunner.h"
#include "match/MatchTable.h"
#include "table/PlayerHand.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace gridiron {

namespace {

using Players = GameControl::Players;
using States = GameControl::GameStates;

constexpr int kQuietCheckFrames = 60;

// A reason on one line.
std::string OneLine(std::string text)
{
	for(char &c : text)
		if(c == '\n' || c == '\r')
			c = ' ';
	return text;
}

std::string Join(const std::vector<std::string> &items)
{
	std::string joined;
	for(const std::string &item : items)
		joined += (joined.empty() ? "" : ", ") + item;
	return joined.empty() ? "none" : joined;
}

// The dialogs and notices shown under the UI root.
std::vector<std::string> ShownChildren(const engine::SceneObject *root)
{
	std::vector<std::string> shown;
	for(int i = 0; root && i < root->ChildCount(); ++i)
		if(root->GetChild(i).IsActiveInHierarchy())
			shown.push_back(root->GetChild(i).GetName());
	return shown;
}

// The phases in which the rules let cards leave the game: drafts, discards and injuries.
bool CardsMayLeave(States state)
{
	return state == States::Injury || state == States::HalftimeDraft || state == States::HalftimeDraftDiscard
		   || state == States::PregameDraftStage1 || state == States::PregameDraftStage2
		   || state == States::PregameDraftStage3 || state == States::PregameSoloDraft;
}

bool HalfIsOver(const GameControl &control)
{
	const States state = control.gameState;
	return control.half >= 2 || state == States::HalfOver || state == States::HalftimeDraft
		   || state == States::HalftimeDraftDiscard || state == States::GameOver;
}

// The match's memory store, telling the watcher of each save as it is written.
class WatchedStore final : public engine::MemoryStore {
public:
	using Watcher = std::function<void(const Entries &, const std::string &)>;
	WatchedStore(const engine::SeededRandom &random, Watcher watcher)
		: random(random)
		, watcher(std::move(watcher))
	{}

protected:
	bool WriteSnapshot(const Entries &snapshot) override
	{
		if(watcher && snapshot.count("gameState"))
			watcher(snapshot, random.State());
		return true;
	}

private:
	const engine::SeededRandom &random;
	Watcher watcher;
};

}  // namespace

SimMatch::Result SimMatch::Play(const Settings &settings)
{
	Result result;
	result.starsOnly = settings.seed % 2 == 0 && !settings.tutorial;
	result.injuries = settings.tutorial || settings.seed % 4 < 2;
	SimTranscript transcript(settings.transcript);
	const SimWatch *watched = nullptr;
	std::optional<std::chrono::steady_clock::time_point> loopStart;
	const SimPlayer *playing = nullptr;
	auto finish = [&](bool passed, std::string reason) {
		if(loopStart)
			result.loopSeconds =
				std::chrono::duration<double>(std::chrono::steady_clock::now() - *loopStart).count();
		if(watched)
			result.occurrences = watched->Occurrences();
		if(playing)
			result.offensiveAudiblesCalled = playing->OffensiveAudibles();
		result.passed = passed;
		result.reason = OneLine(std::move(reason));
		result.transcript = transcript.Lines();
		return result;
	};

	std::string error;
	std::optional<SimPolicy> p1 = SimPolicy::Parse(settings.p1, settings.seed * 2, error);
	std::optional<SimPolicy> p2 = SimPolicy::Parse(settings.p2, settings.seed * 2 + 1, error);
	if(!p1 || !p2)
		return finish(false, error);

	engine::SeededRandom random(settings.seed);
	engine::LogCapture log;
	SimTable table(random, settings.contentRoot, std::make_unique<WatchedStore>(random, settings.onSave));
	engine::Engine &engine = table.engine;
	engine::HeadlessRunner &runner = table.runner;
	if(settings.resume)
	{
		for(const auto &[key, value] : *settings.resume)
		{
			if(const int *number = std::get_if<int>(&value))
				engine.Store().SetInt(key, *number);
			else
				engine.Store().SetFloat(key, std::get<float>(value));
		}
	}
	if(settings.resume && !random.SetState(settings.resumeDraw))
		return finish(false, "the resumed draw's state cannot be read");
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
	else if(result.starsOnly)
	{
		// The launch settings of the menus' new game: one game of stars only against the computer.
		GameSettings &launch =
			engine.Scenes().ActiveScene().CreateObject("GameSettings").AddComponent<GameSettings>();
		launch.launchType = GameSettings::LaunchTypes::StartNew;
		launch.team1 = TeamInfo::Teams::SanFrancisco;
		launch.team2 = TeamInfo::Teams::NewEngland;
		launch.gameStartType = GameControl::StartType::StarsOnly;
		launch.gameType = GameControl::GameType::SoloVsAI;
		launch.soloMode = GameControl::SoloMode::SingleGame;
	}
	engine::Scene &scene = table.Scene();
	// The coach plays Player2 by its own choices; another policy takes its card choices over.
	if(p2->GetKind() != SimPolicy::Kind::Coach)
		coach->SetCardPolicy([&p2](PlayerHand &hand) -> DeckCard & { return p2->ChooseCard(hand); });
	p1->SetMatch(&control);

	engine::SceneObject *uiObject = table.uiObject;
	const DeckUIRoot *uiRoot = table.uiRoot;
	SimWatch watch(control, table.UiRoots(), *table.audio, transcript);
	watched = &watch;
	SimPlayer player(control, uiRoot, uiObject, *p1, transcript);
	playing = &player;
	SimInvariants invariants;
	// The match's own set-up: the default launch, San Francisco against New England, with the
	// coin toss and both saved-audible phases answered by the player.
	player.SetRoad(control.StartRoutine(control.Setup(), "GameControl.Setup"));
	// The player needs the next frame after one in which it pressed, moved or chose; else it
	// acts again only once something has changed.
	bool acted = true;
	engine::Engine::HookSchedule actSchedule;
	actSchedule.nextDue = [&acted] {
		return acted ? engine::Scheduler::kDueNextFrame : engine::Scheduler::kDueOnChange;
	};
	const int hook = engine.AddFrameHook(
		engine::FramePhase::Input,
		[&](double) {
			const std::uint64_t before = player.Actions() + p1->Choices();
			player.Act(engine.FrameCount());
			acted = player.Actions() + p1->Choices() != before;
		},
		std::move(actSchedule));
	struct HookRemover {
		engine::Engine &engine;
		int hook;
		~HookRemover() { engine.RemoveFrameHook(hook); }
	} remover{engine, hook};

	auto describe = [&] {
		return "phase " + SimWatch::PhaseName(control.gameState) + ", half " + std::to_string(control.half)
			   + ", " + SimWatch::PlayerName(control.activeTeam)
			   + " to move, open dialogs: " + Join(ShownChildren(uiObject));
	};
	const std::int64_t firstFrame = engine.FrameCount();
	int atRest = 0;
	int quietFrames = 0;
	bool gameOver = false;
	loopStart = std::chrono::steady_clock::now();
	for(;;)
	{
		const std::int64_t frame = engine.FrameCount();
		result.frames = frame - firstFrame;
		// The end of a match may leave the table for another scene: the table is gone then.
		if(&engine.Scenes().ActiveScene() != &scene)
			return gameOver
					   ? finish(true, "")
					   : finish(false, "the table was left for scene " + engine.Scenes().ActiveSceneName());
		gameOver = gameOver || control.gameState == States::GameOver;
		result.player1Score = control.player1Score;
		result.player2Score = control.player2Score;
		watch.Observe(frame, log.Lines());
		log.Clear();
		if(std::optional<std::string> reason = invariants.CheckScores(control))
			return finish(false, *reason);

		if(CardsMayLeave(control.gameState))
			invariants.NoteLeavingCards(scene);
		const bool quiet = !player.RoadRunning() && engine::TweenRunner::For(engine).ActiveCount() == 0;
		// Once as each quiet stretch begins, then once a second while it lasts.
		quietFrames = quiet ? quietFrames + 1 : 0;
		if(quiet && quietFrames % kQuietCheckFrames == 1)
		{
			++result.cardChecks;
			if(std::optional<std::string> reason = invariants.CheckCardPlaces(scene))
				return finish(false, *reason);
		}

		if(settings.until == SimOptions::Until::Halftime)
		{
			if(HalfIsOver(control))
				return finish(true, "");
		}
		else if(gameOver && quiet)
			return finish(true, "");

		const bool blocked = uiRoot && uiRoot->IsUIDialogShown();
		const bool resting = quiet && !player.MayPlay() && !blocked;
		atRest = resting ? atRest + 1 : 0;
		if(atRest >= kStuckFrames)
		{
			const std::string standIn =
				watch.LastStandIn().empty() ? "" : "; last stand-in: " + watch.LastStandIn();
			std::string reason = "the match stopped with nothing to do: " + describe();
			if(const std::string noMove = player.NoMoveReason(); !noMove.empty())
				reason.append("; ").append(noMove);
			return finish(false, reason.append(standIn));
		}
		if(result.frames >= settings.frameBudget)
		{
			std::string reason =
				"frame budget of " + std::to_string(settings.frameBudget) + " reached: " + describe();
			if(const std::string noMove = player.NoMoveReason(); !noMove.empty())
				reason.append("; ").append(noMove);
			return finish(false, reason);
		}

		if(settings.eventStepping)
		{
			// The frames skipped stand for loop passes that would see nothing new: only as far
			// as the pass before the next census, the stuck limit or the budget.
			std::int64_t limit = settings.frameBudget - result.frames;
			if(quiet)
			{
				const int toCheck =
					((1 - quietFrames) % kQuietCheckFrames + kQuietCheckFrames) % kQuietCheckFrames;
				limit = std::min<std::int64_t>(limit, toCheck == 0 ? kQuietCheckFrames : toCheck);
			}
			if(resting)
				limit = std::min<std::int64_t>(limit, kStuckFrames - atRest);
			if(const std::int64_t idle = runner.IdleFrames(limit); idle > 0)
			{
				runner.SkipFrames(idle);
				quietFrames += quiet ? static_cast<int>(idle) - 1 : 0;
				atRest += resting ? static_cast<int>(idle) - 1 : 0;
				continue;
			}
		}
		++result.framesRun;
		try
		{
			engine.Step(runner.FrameTime());
		}
		catch(const std::exception &failure)
		{
			return finish(
				false, std::string("unhandled failure: ") + failure.what() + " (" + describe() + ")");
		}
	}
}

}  // namespace gridiron
