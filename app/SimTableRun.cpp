// SimTableRun.cpp
#include "app/SimTableRun.h"

#include "app/SimTable.h"
#include "core/DeckUIRoot.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace gridiron {

namespace {

using States = GameControl::GameStates;

constexpr int kQuietCheckFrames = 60;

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

}  // namespace

std::string SimTableRun::OneLine(std::string text)
{
	for(char &c : text)
		if(c == '\n' || c == '\r')
			c = ' ';
	return text;
}

SimTableRun::SimTableRun(
	SimTable &table, engine::LogCapture &log, SimPolicy &p1, SimTranscript &transcript, Options options)
	: engine(table.engine)
	, runner(table.runner)
	, control(*table.control)
	, scene(table.Scene())
	, uiObject(table.uiObject)
	, uiRoot(table.uiRoot)
	, log(log)
	, options(std::move(options))
	, watch(control, table.UiRoots(), *table.audio, transcript)
	, player(control, uiRoot, uiObject, p1, transcript, this->options.answers)
	, hook(engine, player, p1)
{
	firstFrame = engine.FrameCount();
	// The spectator and the player look at the same dialogs: a change is walked once for both.
	player.ShareShownDialogs(watch.ShownDialogsOf(uiObject));
}

SimTableRun::~SimTableRun() = default;

bool SimTableRun::OnTable() const
{
	const engine::SceneManager &scenes = engine.Scenes();
	return &scenes.ActiveScene() == &scene && !(scenes.HoldsLoads() && scenes.HasPendingLoad());
}

SimTableRun::Outcome SimTableRun::Fail(std::string why)
{
	reason = OneLine(std::move(why));
	return Outcome::Failed;
}

std::string SimTableRun::Describe() const
{
	return "phase " + SimWatch::PhaseName(control.gameState) + ", half " + std::to_string(control.half) + ", "
		   + SimWatch::PlayerName(control.activeTeam)
		   + " to move, open dialogs: " + Join(ShownChildren(uiObject));
}

SimTableRun::Outcome SimTableRun::Step()
{
	frames = engine.FrameCount() - firstFrame;
	// The end of a match may leave the table for another scene: the table is gone then.
	if(!OnTable())
	{
		if(!options.season && !gameOver)
			return Fail("the table was left for scene "
						+ engine.Scenes().PendingLoad().value_or(engine.Scenes().ActiveSceneName()));
		return options.season ? Outcome::TableLeft : Outcome::Passed;
	}
	// A season's next game set up on this very table.
	if(options.season && gameOver && control.gameState != States::GameOver)
		return Outcome::NextGame;
	gameOver = gameOver || control.gameState == States::GameOver;
	player1Score = control.player1Score;
	player2Score = control.player2Score;
	// Only the player's moves change the table uncounted here, and perhaps whatever wrote a
	// debug line the watcher does not show.
	const bool uncountedChange = hook.Acted() || log.Written() > 0;
	watch.Observe(engine.FrameCount(), log.Lines(), uncountedChange);
	log.Clear();
	if(uncountedChange)
		invariants.NoteUncountedChange();
	if(std::optional<std::string> broken = invariants.CheckScores(control))
		return Fail(*broken);
	if(std::optional<std::string> broken = rules.CheckScoreChanges(control))
		return Fail(*broken);

	if(CardsMayLeave(control.gameState))
		invariants.NoteLeavingCards(scene);
	const bool quiet = !player.RoadRunning() && engine::TweenRunner::For(engine).ActiveCount() == 0;
	// Once as each quiet stretch begins, then once a second while it lasts.
	quietFrames = quiet ? quietFrames + 1 : 0;
	if(quiet && quietFrames % kQuietCheckFrames == 1)
	{
		++cardChecks;
		if(std::optional<std::string> broken = invariants.CheckCardPlaces(scene))
			return Fail(*broken);
		if(std::optional<std::string> broken = rules.CheckAtRest(control))
			return Fail(*broken);
	}

	if(options.until == SimOptions::Until::Halftime)
	{
		if(HalfIsOver(control))
			return Outcome::Passed;
	}
	else if(gameOver && quiet && !options.season)
		return Outcome::Passed;

	// The table is quiet at few passes: only then is it asked whether a dialog blocks the player.
	const bool resting = quiet && !player.MayPlay() && !(uiRoot && uiRoot->IsUIDialogShown());
	atRest = resting ? atRest + 1 : 0;
	// A routine that waits on a condition nothing will make true, while the player has
	// nothing to do and waits for nothing of its own: the road hangs.
	const bool hanging = !hook.Acted() && !player.MayPlay()
						 && player.WaitEnds(engine.FrameCount()) == std::numeric_limits<std::int64_t>::max()
						 && SimRuleInvariants::NothingCanHappen(engine);
	hung = hanging ? hung + 1 : 0;
	if(hung >= kHangFrames)
		return Fail("a routine waits on nothing that can happen: " + SimRuleInvariants::ConditionWaits(engine)
					+ "; " + Describe());
	if(atRest >= kStuckFrames)
	{
		const std::string standIn =
			watch.LastStandIn().empty() ? "" : "; last stand-in: " + watch.LastStandIn();
		std::string why = "the match stopped with nothing to do: " + Describe();
		if(const std::string noMove = player.NoMoveReason(); !noMove.empty())
			why.append("; ").append(noMove);
		return Fail(why.append(standIn));
	}
	if(frames >= options.frameBudget)
	{
		std::string why =
			"frame budget of " + std::to_string(options.frameBudget) + " reached: " + Describe();
		if(const std::string noMove = player.NoMoveReason(); !noMove.empty())
			why.append("; ").append(noMove);
		return Fail(why);
	}

	if(options.eventStepping)
	{
		// The frames skipped stand for loop passes that would see nothing new: only as far
		// as the pass before the next census, the stuck limit or the budget.
		std::int64_t limit = options.frameBudget - frames;
		if(quiet)
		{
			const int toCheck =
				((1 - quietFrames) % kQuietCheckFrames + kQuietCheckFrames) % kQuietCheckFrames;
			limit = std::min<std::int64_t>(limit, toCheck == 0 ? kQuietCheckFrames : toCheck);
		}
		if(resting)
			limit = std::min<std::int64_t>(limit, kStuckFrames - atRest);
		if(hanging)
			limit = std::min<std::int64_t>(limit, kHangFrames - hung);
		if(const std::int64_t idle = runner.SkipIdleFrames(limit); idle > 0)
		{
			quietFrames += quiet ? static_cast<int>(idle) - 1 : 0;
			atRest += resting ? static_cast<int>(idle) - 1 : 0;
			hung += hanging ? static_cast<int>(idle) - 1 : 0;
			return Outcome::Running;
		}
	}
	++framesRun;
	try
	{
		engine.Step(runner.FrameTime());
	}
	catch(const std::exception &failure)
	{
		return Fail(std::string("unhandled failure: ") + failure.what() + " (" + Describe() + ")");
	}
	return Outcome::Running;
}

}  // namespace gridiron
