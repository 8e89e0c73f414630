// SimRuleInvariants.cpp
#include "app/SimRuleInvariants.h"

#include "core/Deck.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "match/MatchTable.h"
#include "table/PlayerHand.h"
#include "table/Scoreboard.h"
#include "table/TutorialHooks.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <numeric>

namespace gridiron {

namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

// Watches a match from outside and gives a one-line reason when its points, scoreboard or overtime
// cards break the rules. Score changes are judged as they appear, against what was last seen of
// each team, while the slower comparisons wait for the match to be at rest. Both kinds of check
// keep memory between calls, so one object must follow one match from its first check on. Two
// further functions look at the engine's scheduler instead, to recognise a match that has stopped
// moving and to name what it waits for. The order of this array is also the index order of the
// per-team memories.
constexpr std::array<Players, 2> kTeams = {Players::Player1, Players::Player2};
constexpr int kSafetyLine = 54;      // a position beyond it is a safety
constexpr int kFieldGoalRange = 45;  // the scoreboard shows a target below it
constexpr int kAudiblesPerHalf = 3;

std::string Name(Players team)
{
	return team == Players::Player1 ? "player 1" : "player 2";
}

const std::array<int, 5> &Cells(const GameControl &control, Players team)
{
	return team == Players::Player1 ? control.player1QuarterScores : control.player2QuarterScores;
}

const TeamStats &Stats(const GameControl &control, Players team)
{
	return team == Players::Player1 ? control.player1TeamStats : control.player2TeamStats;
}

const std::vector<DriveSummaryEntry> &Drives(const GameControl &control, Players team)
{
	return team == Players::Player1 ? control.player1DriveSummary : control.player2DriveSummary;
}

// The states in which the scoreboard is compared with the match; in others CheckScoreboard answers
// nothing.
bool InPlay(GameStates state)
{
	return state == GameStates::NormalPlay || state == GameStates::LastPlayOfHalf
		   || state == GameStates::Overtime;
}

// A label's text on one line, as a reason quotes it.
std::string OneLine(std::string text)
{
	std::replace(text.begin(), text.end(), '\n', ' ');
	return text;
}

// A label's text, or why it cannot be read.
std::optional<std::string> Differs(
	const engine::Text *label, const std::string &expected, const std::string &what)
{
	// A missing label is a failure in itself, so a scoreboard that lost one does not pass
	// unnoticed.
	if(!label)
		return "the scoreboard has no " + what;
	if(label->text == expected)
		return std::nullopt;
	return "the scoreboard's " + what + " reads \"" + OneLine(label->text) + "\" where the match holds \""
		   + OneLine(expected) + "\"";
}

}  // namespace

bool SimRuleInvariants::LevelledByLesson(const GameControl &control, bool computer, int points)
{
	// The practice match's overtime lesson levels a won game, once, by raising the computer's
	// score to the human's (and its fourth quarter's cell with it).
	if(levelledPoints != 0 || !computer || control.player2Score != control.player1Score
		|| !TutorialHooks::Of(&control).IsLessonCompleted(TutorialLesson::LessonOvertime1))
		return false;
	// The caller passes no zero here, so the stored points also mark the lesson as used, and a
	// second levelling is refused.
	levelledPoints = points;
	return true;
}

std::optional<std::string> SimRuleInvariants::CheckNewScores(const GameControl &control)
{
	std::optional<std::string> reason;
	// Both teams are walked through even after a reason is found, so that each remembered score is
	// brought up to date; the first reason is the one kept.
	for(std::size_t i = 0; i < kTeams.size(); ++i)
	{
		const Players team = kTeams[i];
		Team &seen = teams[i];
		const int now = control.GetScore(team);
		// A falling score gives a negative number, which fits none of the cases below and is
		// reported by the last one.
		const int points = now - seen.score;
		seen.score = now;
		// The first call only takes the present scores as its starting point. Without this count,
		// a resumed match's next field goal would not match fgMade.
		if(!scoresSeen)
			seen.kicksScored = Stats(control, team).fgMade;  // a resumed match's earlier kicks
		if(!scoresSeen || points == 0 || reason)
			continue;
		const Players other = GameControl::OtherTeam(team);
		const bool overtime = control.gameState == GameStates::Overtime;
		// A kick's points arrive before the kick is counted as made. With 3 tries, 2 made and 2
		// kicks scored, a rise of 3 is accepted and kicksScored becomes 3. Another rise of 3 is
		// then refused until fgMade has also reached 3.
		const TeamStats &stats = Stats(control, team);
		const std::string what =
			Name(team) + "'s score rose by " + std::to_string(points) + " to " + std::to_string(now);
		// Asked before the other cases, since the lesson may give any number of points, 3 or 6
		// among them.
		if(LevelledByLesson(control, team == Players::Player2, points))
			continue;
		// A touchdown opens the point after, and the next 1 or 2 closes it. That case stands
		// before the safety's, so a 2 after a touchdown is not taken for a safety. A 2 with no
		// point after due needs the other team beyond 54.
		if(points == 6)
		{
			if(control.GetFieldPosition(team) > 0 && team != control.activeTeam)
				reason = what + " with no touchdown: it attacks from "
						 + std::to_string(control.GetFieldPosition(team));
			// No point after once player 1 leads in overtime.
			seen.pointAfterDue = !(overtime && control.player1Score > control.player2Score);
		}
		else if((points == 1 || points == 2) && seen.pointAfterDue)
			seen.pointAfterDue = false;
		else if(points == 2 && control.GetFieldPosition(other) > kSafetyLine)
			continue;
		else if(points == 3 && !overtime && stats.fgTries > stats.fgMade && seen.kicksScored == stats.fgMade)
			++seen.kicksScored;
		else if(points == 3)
			reason = what + " with no kick under way (tries " + std::to_string(stats.fgTries) + ", made "
					 + std::to_string(stats.fgMade) + ", kicks scored " + std::to_string(seen.kicksScored)
					 + (overtime ? ", in overtime)" : ")");
		else
			reason = what + ", which nothing that has just happened scores";
	}
	// Set after the loop, so that both teams get their starting values in the first call.
	scoresSeen = true;
	return reason;
}

std::optional<std::string> SimRuleInvariants::CheckAtRest(const GameControl &control)
{
	// A point after belongs to the play that scored the touchdown.
	for(Team &team : teams)
		team.pointAfterDue = false;
	for(Players team : kTeams)
	{
		// Cells of 7, 0, 3, 0 and 0 must go with a score of 10.
		const std::array<int, 5> &cells = Cells(control, team);
		const int sum = std::accumulate(cells.begin(), cells.end(), 0);
		if(sum != control.GetScore(team))
			return Name(team) + "'s score " + std::to_string(control.GetScore(team))
				   + " is not the sum of its quarter cells, " + std::to_string(sum);
	}
	// The overtime check comes last because it replaces its memory of the previous rest; it is not
	// reached when an earlier check fails.
	if(std::optional<std::string> reason = CheckScoreboard(control))
		return reason;
	return CheckOvertimeCards(control);
}

std::optional<std::string> SimRuleInvariants::CheckScoreboard(const GameControl &control) const
{
	const Scoreboard *board = control.scoreboard;
	if(!board || !InPlay(control.gameState))
		return std::nullopt;
	const bool overtime = control.gameState == GameStates::Overtime;
	for(Players team : kTeams)
	{
		const std::string whose = Name(team) + "'s ";
		const int position = control.GetFieldPosition(team);
		// The match counts audibles used while the board shows those left: one used of three reads
		// 2. In overtime the board must read 0.
		const int audibles = overtime ? 0
									  : kAudiblesPerHalf
											- (team == Players::Player1 ? control.player1AudibleCnt
																		: control.player2AudibleCnt);
		// Whole-number division: 20 yards to go gives 20 / 5 + 2 = 6, 44 gives 10, and from 45 on
		// the board shows "X".
		const std::string target = position < kFieldGoalRange ? std::to_string(position / 5 + 2) : "X";
		for(auto reason :
			{Differs(board->GetScoreText(team), std::to_string(control.GetScore(team)), whose + "score"),
				Differs(board->GetFieldPositionText(team), std::to_string(position), whose + "yards to go"),
				Differs(board->GetFGTargetText(team), target, whose + "field-goal target"),
				Differs(board->GetAudiblesRemainingText(team), std::to_string(audibles),
					whose + "audibles left")})
			if(reason)
				return reason;
	}
	// The line break is part of the label's text, so the second quarter must read "QTR", a break,
	// then "2".
	const std::string quarter = overtime ? "OT" : "QTR\n" + std::to_string(control.GetQuarter());
	return Differs(board->quarterText.Get(), quarter, "quarter");
}

std::optional<std::string> SimRuleInvariants::CheckOvertimeCards(const GameControl &control)
{
	if(control.gameState != GameStates::Overtime)
	{
		// Forgetting the round makes the first rest in overtime a starting point with nothing to
		// compare.
		overtimeRound.reset();
		return std::nullopt;
	}
	std::array<OvertimeSide, 2> now{};
	for(std::size_t i = 0; i < kTeams.size(); ++i)
		now[i] = {MatchTable::Hand(control, kTeams[i]).GetCardCount(),
			MatchTable::InPlay(control, kTeams[i]).GetCardCount(), Drives(control, kTeams[i]).size()};
	// A comparison needs two rests in the same round. An empty overtimeRound equals no number, and
	// the new counts are stored either way for the next rest.
	const bool samePair = overtimeRound == control.overtimeRound;
	const std::array<OvertimeSide, 2> before = overtime;
	overtimeRound = control.overtimeRound;
	overtime = now;
	if(!samePair)
		return std::nullopt;
	for(std::size_t i = 0; i < kTeams.size(); ++i)
	{
		// Only a rest after exactly one card of this team was played in the round.
		if(now[i].hand != before[i].hand - 1)
			continue;
		// A drive that ended shows as a new entry in the team's drive summary. From 5 cards in
		// hand and 2 in play to 4 in hand, the team should have 3 in play if the drive went on and
		// 0 if it ended.
		const bool driveEnded = now[i].drives != before[i].drives;
		const int expected = driveEnded ? 0 : before[i].inPlay + 1;
		if(now[i].inPlay != expected)
			return "in overtime " + Name(kTeams[i]) + ", whose drive " + (driveEnded ? "ended" : "went on")
				   + " in the last pair, has " + std::to_string(now[i].inPlay)
				   + " cards in play where it should have " + std::to_string(expected);
	}
	return std::nullopt;
}

bool SimRuleInvariants::NothingCanHappen(engine::Engine &engine)
{
	// Not the engine's idle count: a component that looks at the window each frame changes
	// nothing, and so brings nothing either.
	const engine::Scheduler &scheduler = engine.GetScheduler();
	// Some routine must be waiting: an engine with none left has finished, not hung.
	return engine.LastFrameQuiet() && scheduler.NextDueTime() == engine::Scheduler::kDueOnChange
		   && scheduler.NextDueFrame() == std::numeric_limits<std::int64_t>::max() && scheduler.AnyWaiting()
		   && engine::TweenRunner::For(engine).ActiveCount() == 0;
}

std::string SimRuleInvariants::ConditionWaits(engine::Engine &engine)
{
	std::string text;
	for(const engine::Scheduler::WaitView &wait : engine.GetScheduler().Waits())
	{
		if(wait.kind != engine::Scheduler::WaitKind::Condition)
			continue;
		if(!text.empty())
			text += ", ";
		// Gives entries such as "Name" at File.cpp:42, with the folders cut off so that the text
		// is the same wherever the sources lie.
		text += "\"" + wait.routine->Name() + "\" at "
				+ std::filesystem::path(wait.where.file).filename().string() + ":"
				+ std::to_string(wait.where.line);
	}
	return text.empty() ? "(none)" : text;
}

}  // namespace gridiron
