// SimMatch.h
#pragma once

#include "app/SimOptions.h"
#include "app/SimTableRun.h"
#include "engine/PreferenceStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace gridiron {

class SimMatchTable;

// One simulated match: a fresh engine (or one set up again as fresh) with its uniform draw seeded, headless
// at fixed 1/60 s frames with the recording audio backend and the engine's strict failure mode, the GamePlay
// table loaded and set up by the match's own set-up (its default launch: San Francisco, player 1, against New
// England, the computer), both sides driven by their policies through the table's own handlers until the half
// or the match is over. A broken invariant, an unhandled failure, a match that can no longer go on or the
// frame budget reached ends it as failed with a one-line reason.
class SimMatch {
public:
	static constexpr int kDefaultFrameBudget = SimTableRun::kDefaultFrameBudget;
	static constexpr int kStuckFrames = SimTableRun::kStuckFrames;
	static constexpr int kHangFrames = SimTableRun::kHangFrames;

	struct Settings {
		std::uint64_t seed = 1;
		SimOptions::Until until = SimOptions::Until::End;
		std::string p1 = "leftmost";
		std::string p2 = "leftmost";
		bool transcript = false;
		// The practice match, launched as the start screen's tutorial button launches it
		// (injuries on, whatever the seed; the computer is the coach, whatever p2 says);
		// player 1 follows the lesson plan and presses Next through every lesson.
		bool tutorial = false;
		// The menus' solitaire game against the solitaire deck instead of New England: stars
		// only with its draft for an even seed, as the game against the computer.
		bool solitaire = false;
		// Moves over the frames in which nothing happens instead of running them; the result
		// is the same either way.
		bool eventStepping = true;
		int frameBudget = kDefaultFrameBudget;
		// The table copied from the build the process keeps, as the driver loads it, or built
		// from its files, as the window game does; the match is the same either way.
		bool keepBuiltScenes = true;
		std::filesystem::path contentRoot;
		// A saved game to resume instead of the set-up's new match, with the draws' state at
		// its save (the store keeps no draw); and a watcher of every save the match makes,
		// given the store's snapshot and the draws' state at that instant. The draws are the
		// match's own and the two policies': the human's choices at a tie take the next draw
		// of the same sequence as they would have uninterrupted.
		const std::map<std::string, std::variant<int, float>, std::less<>> *resume = nullptr;
		std::string resumeDraw;
		// Stored keys put in the store before the match (a saved game or season left from
		// before, say), without resuming them.
		std::map<std::string, std::variant<int, float>, std::less<>> stored;
		std::function<void(
			const std::map<std::string, std::variant<int, float>, std::less<>> &, const std::string &)>
			onSave;
	};

	struct Result {
		bool passed = false;
		std::string reason;  // why it failed; empty when it passed
		std::int64_t frames = 0;
		std::int64_t framesRun = 0;  // of those, the frames stepped rather than skipped
		double loopSeconds = 0.;     // the time the frames run took, the driver's looks included
		int player1Score = 0;
		int player2Score = 0;
		int cardChecks = 0;      // quiet moments at which the card census was checked
		bool starsOnly = false;  // the kind of match the seed gave
		bool injuries = true;
		std::map<std::string, int> occurrences;  // dialogs come up and phases begun, by name
		int offensiveAudiblesCalled = 0;         // by player 1, through the play-resolution dialog
		std::vector<std::string> transcript;
		// The store as the match's set-up began and as the match ended.
		engine::PreferenceStore::Entries storeAtStart;
		engine::PreferenceStore::Entries storeAtEnd;
	};

	// Plays one match on a fresh table. Its kind follows from the seed: an even seed plays the
	// stars-only match with its pregame draft, and two seeds in four play without injuries.
	static Result Play(const Settings &settings);
	// The same on the run's table (SimMatchTable): the match is played as on a fresh table.
	static Result Play(const Settings &settings, SimMatchTable &tables);
};

}  // namespace gridiron
