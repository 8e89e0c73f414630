// SimTableRun.h
#pragma once

#include "app/SimInvariants.h"
#include "app/SimOptions.h"
#include "app/SimPlayer.h"
#include "app/SimPlayerHook.h"
#include "app/SimRuleInvariants.h"
#include "app/SimWatch.h"

#include <cstdint>
#include <string>

namespace engine {
class Engine;
class HeadlessRunner;
class LogCapture;
class Scene;
class SceneObject;
}  // namespace engine

namespace gridiron {

class DeckUIRoot;
class GameControl;
class SimPolicy;
class SimTable;
class SimTranscript;

// One match played on a loaded table, one pass of the driver's loop at a time: the spectator's
// look, the invariants, the scripted player 1 in its frame hook, the stuck and budget limits,
// and the frames stepped or skipped. A single match passes once it is over and the table is
// quiet; a season's match goes on through the season's end of it, and ends when the table is
// left or the next game is set up on it.
class SimTableRun {
public:
	enum class Outcome { Running, Passed, Failed, TableLeft, NextGame };

	// About 55 minutes of simulated time: a half takes a few minutes.
	static constexpr int kDefaultFrameBudget = 60 * 60 * 55;
	// Frames at rest, with nothing to answer and no move to make, after which nothing will change.
	static constexpr int kStuckFrames = 600;
	// Frames in which routines run but only wait on conditions while nothing changes, nothing
	// is timed or moving and the player has nothing to do, after which the match hangs.
	static constexpr int kHangFrames = 300;

	struct Options {
		SimOptions::Until until = SimOptions::Until::End;
		bool eventStepping = true;
		int frameBudget = kDefaultFrameBudget;
		// Whether the match goes on past its end as a season's does.
		bool season = false;
		SimPlayer::Options answers = {};
	};

	SimTableRun(
		SimTable &table, engine::LogCapture &log, SimPolicy &p1, SimTranscript &transcript, Options options);
	~SimTableRun();
	SimTableRun(const SimTableRun &) = delete;
	SimTableRun &operator=(const SimTableRun &) = delete;

	// One pass: the looks, the checks, then one frame stepped or the idle ones skipped.
	Outcome Step();

	SimPlayer &Player() { return player; }
	const SimWatch &Watch() const { return watch; }
	// The controller, only while its table is the active scene.
	GameControl &Control() const { return control; }
	// Whether the table is still the active scene and, while loads are held, no other is asked for.
	bool OnTable() const;
	// Whether the match has reached its end.
	bool GameOver() const { return gameOver; }
	// Why it failed, on one line; empty otherwise.
	const std::string &Reason() const { return reason; }
	std::int64_t Frames() const { return frames; }
	std::int64_t FramesRun() const { return framesRun; }
	int CardChecks() const { return cardChecks; }
	// The scores as last seen on the table.
	int Player1Score() const { return player1Score; }
	int Player2Score() const { return player2Score; }

	// A reason on one line.
	static std::string OneLine(std::string text);

private:
	Outcome Fail(std::string why);
	std::string Describe() const;

	engine::Engine &engine;
	engine::HeadlessRunner &runner;
	GameControl &control;
	const engine::Scene &scene;
	const engine::SceneObject *uiObject;
	const DeckUIRoot *uiRoot;
	engine::LogCapture &log;
	Options options;
	SimWatch watch;
	SimPlayer player;
	SimPlayerHook hook;
	SimInvariants invariants;
	SimRuleInvariants rules;
	std::int64_t firstFrame = 0;
	std::int64_t frames = 0;
	std::int64_t framesRun = 0;
	int atRest = 0;
	int hung = 0;
	int quietFrames = 0;
	int cardChecks = 0;
	int player1Score = 0;
	int player2Score = 0;
	bool gameOver = false;
	std::string reason;
};

}  // namespace gridiron
