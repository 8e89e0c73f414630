// SimRuleInvariants.h
// The rules of the game a simulated match must keep, as far as the driver can see them from
// outside: where the card census (SimInvariants) sees that no card is lost, these see that
// the points, the scoreboard and overtime's carried cards follow the rules. Each check answers
// nothing, or the one-line reason the match fails.
#pragma once

#include "core/GameControl.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace gridiron {

class SimRuleInvariants {
public:
	// Every frame: a score rises only by the points of something that has just happened to
	// that team: 6 for a touchdown (its position at the goal line) or a defensive touchdown
	// (it defends), then 1 or 2 once for the point after, 2 for a safety (the other team past
	// its own goal line), 3 for a kick under way (a try counted and not yet made); and once, at
	// the practice match's overtime lesson, the computer's score raised to the human's.
	std::optional<std::string> CheckScoreChanges(const GameControl &control)
	{
		// Most frames score nothing.
		if(scoresSeen && control.player1Score == teams[0].score && control.player2Score == teams[1].score)
			return std::nullopt;
		return CheckNewScores(control);
	}
	// At rest: each score is the sum of its quarter cells (and of the lesson's points); in play, the
	// scoreboard reads what the controller holds (score, yards to go, field-goal target, audibles left,
	// quarter); and in overtime, after a pair of plays, a team whose drive went on has kept its cards in play
	// and added the one it played, while a team whose drive ended has none left there.
	std::optional<std::string> CheckAtRest(const GameControl &control);

	// Whether nothing can happen of itself in the next frame: the last frame changed nothing,
	// routines wait only on conditions, and no timer, frame count or tween is running. The
	// driver adds that its player has nothing to do; a stretch of such frames is a hang.
	static bool NothingCanHappen(engine::Engine &engine);
	// The routines that wait on a condition, each with where it asked.
	static std::string ConditionWaits(engine::Engine &engine);

private:
	struct Team {
		int score = 0;
		int kicksScored = 0;
		bool pointAfterDue = false;
	};
	// What overtime's last rest saw of a team.
	struct OvertimeSide {
		int hand = 0;
		int inPlay = 0;
		std::size_t drives = 0;
	};

	std::optional<std::string> CheckNewScores(const GameControl &control);
	// Whether the computer's score has just been raised by the overtime lesson.
	bool LevelledByLesson(const GameControl &control, bool computer, int points);
	std::optional<std::string> CheckScoreboard(const GameControl &control) const;
	std::optional<std::string> CheckOvertimeCards(const GameControl &control);

	bool scoresSeen = false;
	int levelledPoints = 0;  // the points the overtime lesson gave the computer
	std::array<Team, 2> teams{};
	std::optional<int> overtimeRound;  // at overtime's last rest
	std::array<OvertimeSide, 2> overtime{};
};

}  // namespace gridiron
