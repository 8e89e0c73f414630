// SimRuleInvariantsTest.cpp
// The driver's rule invariants: which rises of a score what has just happened allows, the
// scoreboard held against the controller at rest, overtime's carried cards, and a routine
// that waits on nothing that can happen told from one that waits on the clock or a tween.
#include "app/SimRuleInvariants.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/Wait.h"
#include "table/Scoreboard.h"
#include "tests/match/MatchTestTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

// One step of a match as the invariant sees it each frame: what changes, then whether the
// rise it saw is refused (the reason begins with the text given) or allowed (empty).
struct Step {
	std::function<void(GameControl &)> change;
	std::string refused = {};
};

// Runs one sequence on a fresh controller and a fresh checker. The steps change the same
// controller, so each starts from the scores and positions the one before left.
void Play(const char *name, const std::vector<Step> &steps)
{
	SCOPED_TRACE(name);
	GameControl control;
	control.gameState = GameStates::NormalPlay;
	control.activeTeam = Players::Player2;  // player 1 attacks
	// Positions are yards to go: 0 or less is a touchdown, and 45 is well short of one.
	control.player1FieldPosition = control.player2FieldPosition = 45;
	SimRuleInvariants rules;
	// The checker compares the scores with those of its previous call, so it must see the starting
	// 0 to 0 before the first step.
	ASSERT_EQ(rules.CheckScoreChanges(control), std::nullopt);
	for(std::size_t i = 0; i < steps.size(); ++i)
	{
		steps[i].change(control);
		const std::optional<std::string> reason = rules.CheckScoreChanges(control);
		if(steps[i].refused.empty())
			EXPECT_EQ(reason, std::nullopt) << "step " << i;
		else
		{
			// The reason is read below, so it must exist. A failed ASSERT leaves only this helper,
			// and the test's other sequences still run.
			ASSERT_TRUE(reason) << "step " << i;
			// rfind from position 0 tests for a prefix, so a step may give just the start of the
			// reason.
			EXPECT_EQ(reason->rfind(steps[i].refused, 0), 0u) << *reason;
		}
	}
}

TEST(SimRuleInvariantsTest, AScoreRisesOnlyByThePointsOfWhatHasJustHappened)
{
	// Zero yards to go allows the six, and the touchdown then allows one single point: 6 to 7
	// passes, 7 to 8 does not.
	Play("a touchdown and its single point, once",
		{{[](GameControl &c) { c.player1FieldPosition = 0, c.player1Score = 6; }},
			{[](GameControl &c) { c.player1Score = 7; }},
			{[](GameControl &c) { c.player1Score = 8; }, "player 1's score rose by 1 to 8, which nothing"}});
	Play("a two-point try after the touchdown",
		{{[](GameControl &c) { c.player1FieldPosition = -3, c.player1Score = 6; }},
			{[](GameControl &c) { c.player1Score = 8; }}});
	Play("six for the offence short of the goal line",
		{{[](GameControl &c) { c.player1Score = 6; }, "player 1's score rose by 6 to 6 with no touchdown"}});
	// Player 1 is still at 45: six for the defending side does not need a team at the goal line.
	Play("a defensive touchdown, then its point after",
		{{[](GameControl &c) { c.player2Score = 6; }}, {[](GameControl &c) { c.player2Score = 7; }}});
	// At 55 yards to go player 1 is behind its own goal line, so player 2 gets two. Back at 45,
	// two more are refused.
	Play("a safety is two for the other team, past its goal line",
		{{[](GameControl &c) { c.player1FieldPosition = 55, c.player2Score = 2; }},
			{[](GameControl &c) { c.player1FieldPosition = 45, c.player2Score = 4; },
				"player 2's score rose by 2 to 4, which nothing"}});
	// A new field-goal try pays for one rise of three. The rise from 3 to 6 has no new try and is
	// refused, yet 6 becomes the score the next rise is measured from. The second try is counted
	// one step before its points, and the rise from 6 to 9 is still matched to it.
	Play("one kick scores once",
		{{[](GameControl &c) { c.player1TeamStats.fgTries = 1, c.player1Score = 3; }},
			{[](GameControl &c) { c.player1Score = 6; }, "player 1's score rose by 3 to 6 with no kick"},
			{[](GameControl &c) { c.player1TeamStats.fgMade = 1, c.player1TeamStats.fgTries = 2; }},
			{[](GameControl &c) { c.player1Score = 9; }}});
	// The try is counted just as in normal play, so the refusal comes from overtime alone.
	Play("no kick in overtime", {{[](GameControl &c) {
									  c.gameState = GameStates::Overtime;
									  c.player2TeamStats.fgTries = 1;
									  c.player2Score = 3;
								  },
									"player 2's score rose by 3 to 3 with no kick"}});
	// The six that give player 1 the lead are allowed; the point that would follow them is not.
	Play("no point after once player 1 leads in overtime",
		{{[](GameControl &c) {
			 c.gameState = GameStates::Overtime;
			 c.player1FieldPosition = 0;
			 c.player1Score = 6;
		 }},
			{[](GameControl &c) { c.player1Score = 7; }, "player 1's score rose by 1"}});
	// Seven in one step is refused too: a touchdown and its point have to be seen as two rises, 6
	// and then 1, as in the sequences above.
	Play("points no score gives",
		{{[](GameControl &c) { c.player1Score = 4; }, "player 1's score rose by 4"},
			{[](GameControl &c) { c.player2Score = 7; }, "player 2's score rose by 7"}});
}

// The defence's 6 and then 7 pass in the test above. Here the active team is set and the match is
// checked at rest between the two, so the same point is refused.
TEST(SimRuleInvariantsTest, APointAfterBelongsToThePlayOfItsTouchdown)
{
	GameControl control;
	control.gameState = GameStates::NormalPlay;
	SimRuleInvariants rules;
	ASSERT_EQ(rules.CheckScoreChanges(control), std::nullopt);
	// The quarter cell rises with the score, because CheckAtRest wants the score to be the sum of
	// its cells.
	control.player2Score = control.player2QuarterScores[0] = 6;
	control.activeTeam = Players::Player2;
	ASSERT_EQ(rules.CheckScoreChanges(control), std::nullopt);
	ASSERT_EQ(rules.CheckAtRest(control), std::nullopt);
	control.player2Score = control.player2QuarterScores[0] = 7;
	EXPECT_TRUE(rules.CheckScoreChanges(control));
}

// The scoreboard written as the match writes it, then one thing changed on one side only.
TEST(SimRuleInvariantsTest, AtRestTheScoreboardAndTheQuarterCellsAgreeWithTheMatch)
{
	struct Case {
		const char *name;
		std::function<void(GameControl &)> change;
		std::string reason;  // empty: none
	};
	// The expected reasons are compared in full. Where a change would upset more than one check,
	// it also updates the others, so that just the named difference is left.
	const Case cases[] = {
		{"as written", [](GameControl &) {}, ""},
		{"an audible counted but not shown", [](GameControl &c) { ++c.player1AudibleCnt; },
			"the scoreboard's player 1's audibles left reads \"3\" where the match holds \"2\""},
		{"a position moved but not shown", [](GameControl &c) { c.player2FieldPosition = 30; },
			"the scoreboard's player 2's yards to go reads \"45\" where the match holds \"30\""},
		{"a target shown for the old position",
			[](GameControl &c) {
				// The yards text is brought up to date as well, leaving the target as the stale
				// one: "X" is right at 45 yards, "6" at 20.
				c.player1FieldPosition = 20;
				c.scoreboard->GetFieldPositionText(Players::Player1)->text = "20";
			},
			"the scoreboard's player 1's field-goal target reads \"X\" where the match holds \"6\""},
		{"points added to the score only",
			[](GameControl &c) {
				c.player2Score = 3;
				c.scoreboard->GetScoreText(Players::Player2)->text = "3";
			},
			"player 2's score 3 is not the sum of its quarter cells, 0"},
		{"a score not shown",
			[](GameControl &c) {
				// The points are in a quarter cell too, so the sum holds and only the shown score
				// is behind.
				c.player2Score = 3;
				c.player2QuarterScores[1] = 3;
			},
			"the scoreboard's player 2's score reads \"0\" where the match holds \"3\""},
		{"the quarter not turned", [](GameControl &c) { c.half = 2; },
			"the scoreboard's quarter reads \"QTR\n1\" where the match holds \"QTR\n3\""},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		// A new table for each case, so that one case's change does not reach the next.
		MatchTestTable table;
		GameControl &control = *table.control;
		table.DealHand(Players::Player1, {40, 41, 42, 43, 44, 45});
		table.DealHand(Players::Player2, {46, 47, 48, 49, 50, 51});
		Scoreboard &board = *control.scoreboard;
		for(Players team : {Players::Player1, Players::Player2})
		{
			// The score and the position are set by routines, which have to be run to their end
			// before the board is compared.
			table.Run(board.SetScore(team, 0, false), "score");
			table.Run(board.SetFieldPosition(team, 45, false), "position");
			// The board shows audibles left and the controller counts those used: 3 agrees with a
			// count of 0, and a count of 1 makes it 2.
			board.SetAudiblesRemaining(team, 3);
		}
		// The quarter follows from the cards in hand and the half: with six cards each it is 1 in
		// the first half, while the last case's half 2 makes it 3 with the same hands.
		board.UpdateTimeRemaining(table.Hand(Players::Player1), table.Hand(Players::Player2), 1);

		c.change(control);

		SimRuleInvariants rules;
		const std::optional<std::string> reason = rules.CheckAtRest(control);
		if(c.reason.empty())
			EXPECT_EQ(reason, std::nullopt);
		else
			EXPECT_EQ(reason, c.reason);
	}
}

// A pair is one card played by each side. A side whose drive did not end in it must still have its
// earlier cards in play, so the number expected grows with each pair.
TEST(SimRuleInvariantsTest, InOvertimeADriveThatWentOnKeepsItsCardsInPlay)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	table.EnterOvertime(1);
	control.scoreboard = nullptr;  // only the cards are looked at here
	table.DealHand(Players::Player1, {40, 41, 42});
	table.DealHand(Players::Player2, {43, 44, 45});
	SimRuleInvariants rules;
	ASSERT_EQ(rules.CheckAtRest(control), std::nullopt);
	// Each side plays a card; player 1's drive ends and its pile is cleared, player 2's goes on.
	auto pair = [&](int card1, int card2) {
		// The played cards leave the hands first, as in a match, then go to the place each drive's
		// outcome calls for.
		for(auto [side, card] : {std::pair{Players::Player1, card1}, std::pair{Players::Player2, card2}})
			table.Run(table.Hand(side).DeleteCard(*table.Hand(side).GetCardForId(card)), "discard");
		table.PutInPlay(Players::Player2, {card2});
		table.Discards(Players::Player1).AddCard(card1, true);
		// A new drive summary marks player 1's drive as ended. Player 2 gets none, which is how
		// its drive counts as having gone on.
		control.player1DriveSummary.emplace_back();
	};
	pair(40, 43);
	EXPECT_EQ(rules.CheckAtRest(control), std::nullopt);
	// Player 2's next card goes to the discards though its drive went on.
	pair(41, 44);
	// Player 2's drive has gone on through two pairs, with 43 and 44, so 2 cards are expected;
	// emptying the pile leaves 0.
	table.InPlay(Players::Player2).DeleteAllCards();
	EXPECT_EQ(rules.CheckAtRest(control),
		"in overtime player 2, whose drive went on in the last pair, has 0 cards in play where it should "
		"have 2");
}

class Host : public engine::Component {};

TEST(SimRuleInvariantsTest, ARoutineThatWaitsOnNothingThatCanHappenIsNamed)
{
	engine::Engine engine;
	engine::HeadlessRunner runner(engine);
	engine::SceneObject &object = engine.Scenes().ActiveScene().CreateObject("Host");
	Host &host = object.AddComponent<Host>();
	bool never = false;
	// The report names the line of the co_await, so the routine must stay on the line directly
	// below this one.
	const int line = __LINE__ + 1;
	// A coroutine lambda reaches its captures through the lambda object, so it is kept in a named
	// variable while the routine may run.
	auto hanging = [&]() -> engine::Task<> { co_await engine::Until([&] { return never; }); };
	host.StartRoutine(hanging(), "GameControl.Hanging");
	// The routine needs frames to start and reach its wait before the runner is asked about it.
	runner.RunFrames(2);
	EXPECT_TRUE(SimRuleInvariants::NothingCanHappen(runner, 300));
	EXPECT_EQ(SimRuleInvariants::ConditionWaits(engine),
		"\"GameControl.Hanging\" at SimRuleInvariantsTest.cpp:" + std::to_string(line));

	// A timed wait, however far, or a moving tween may still change what the condition reads.
	auto later = [&]() -> engine::Task<> { co_await engine::Seconds(60.); };
	// The hanging routine is still there: one timed wait beside it is enough to make the answer
	// false.
	engine::RoutineHandle timer = host.StartRoutine(later(), "later");
	runner.RunFrames(2);
	EXPECT_FALSE(SimRuleInvariants::NothingCanHappen(runner, 300));
	timer.Stop();
	runner.RunFrames(2);
	// The answer must be true again once the timer is gone, or the false below could not be put
	// down to the tween.
	ASSERT_TRUE(SimRuleInvariants::NothingCanHappen(runner, 300));
	engine::Tweens::MoveLocalX(object, 5.f, 1.f);
	runner.RunFrames(2);
	EXPECT_FALSE(SimRuleInvariants::NothingCanHappen(runner, 300));
}

}  // namespace
}  // namespace gridiron
