// CoachEvaluationTest.cpp
// The card score behind drafts, discards and injury replacements: the offensive value of the
// plays by subtype, the defensive value by subtype and score state, and the choice of the
// best (or worst) score with ties drawn at random.
#include "ai/CoachDecisions.h"

#include "CoachPosition.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace gridiron::test {
namespace {

// The scores matter to the hail-mary and take-a-knee rows, where the same plays are worth
// something or nothing depending on who leads.
struct OffenceCase {
	const char *name;
	std::vector<OffensivePlay> plays;
	int coachScore;
	int humanScore;
	float expect;
};

// Works on its own copy of the play and returns it, so the extra yards can be added inline within
// a table row.
OffensivePlay WithExtra(OffensivePlay play, int extraYards)
{
	play.extraYards = extraYards;
	return play;
}

// Yards are the base value: 8 + 12 + 15 for two play types gives 35, and 10 + 6 / 2 gives 13 for
// the mojo play. The spur row is 10 + 4 = 14; counting half its extra yards would make it 17, and
// it gets no 15 because both plays are runs. A hail mary or take-a-knee in second place replaces
// the sum instead of adding to it: the 10 yards before it vanish, leaving 25 or 50 in the right
// score state and 0 otherwise.
const std::vector<OffenceCase> kOffenceCases = {
	{"a run of 8 and a pass of 12: two play types add 15",
		{Play(PlayType::Run, Direction::Left, 8), Play(PlayType::Pass, Direction::Right, 12)}, 0, 0, 35.f},
	{"a lone 10-yard Maul counts half", {Play(PlayType::Maul, Direction::Middle, 10)}, 0, 0, 5.f},
	{"a clutch play adds 7.5", {Play(PlayType::Run, Direction::Middle, 10, OffSubType::Clutch)}, 0, 0, 17.5f},
	{"a no-huddle play adds 8", {Play(PlayType::Run, Direction::Middle, 10, OffSubType::NoHuddle)}, 0, 0,
		18.f},
	{"a QB sneak is 20 whatever its yards", {Play(PlayType::Run, Direction::Middle, 3, OffSubType::QBSneak)},
		0, 0, 20.f},
	{"a first mojo play adds half its extra yards",
		{WithExtra(Play(PlayType::Run, Direction::Middle, 10, OffSubType::Mojo), 6)}, 0, 0, 13.f},
	{"a later spur play does not",
		{Play(PlayType::Run, Direction::Middle, 10),
			WithExtra(Play(PlayType::Run, Direction::Left, 4, OffSubType::Spur), 6)},
		0, 0, 14.f},
	{"a hail mary second play is 25 while losing, whatever came before",
		{Play(PlayType::Run, Direction::Middle, 10),
			Play(PlayType::Maul, Direction::Left, 0, OffSubType::HailMary)},
		0, 7, 25.f},
	{"and 0 otherwise",
		{Play(PlayType::Run, Direction::Middle, 10),
			Play(PlayType::Maul, Direction::Left, 0, OffSubType::HailMary)},
		0, 0, 0.f},
	{"a take-a-knee second play is 50 while winning",
		{Play(PlayType::Run, Direction::Middle, 10),
			Play(PlayType::Run, Direction::Left, 0, OffSubType::TakeKnee)},
		7, 0, 50.f},
	{"and 0 otherwise",
		{Play(PlayType::Run, Direction::Middle, 10),
			Play(PlayType::Run, Direction::Left, 0, OffSubType::TakeKnee)},
		0, 0, 0.f},
};

TEST(CoachEvaluation, ValuesThePlays)
{
	for(const OffenceCase &c : kOffenceCases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		// The score must be in place before the evaluation, since the value of some subtypes
		// depends on it.
		p.Score(c.coachScore, c.humanScore);
		CardSpec spec;
		spec.plays = c.plays;
		// The evaluation takes a card id, so adding the card is enough and no hand has to be
		// dealt.
		const int card = p.Add(spec);
		EXPECT_FLOAT_EQ(p.Decide().GetPlayerOffensiveEvaluation(Players::Player2, card), c.expect);
	}
}

// The helmets set how many sectors the defence covers, and the value grows with them.
struct DefenceCase {
	const char *name;
	DefensivePlay defence;
	Sectors helmets;
	int coachScore;
	int humanScore;
	float expect;
};

// No gain is worth 25 a sector, so two sectors give 50. A pick-six is worth 50 a sector, but only
// while losing: 3 sectors give 150, and level or leading gives 0. Minus 4 over 2 sectors is 4 x 2
// = 8, and a Maul raises that by half to 12. The goal-line stand halves from 48 to 24 when the
// coach is not winning. The Pick6AI row is set while losing, where an ordinary Pick6 over the same
// helmets would score 150, so its 0 comes from the subtype alone.
const std::vector<DefenceCase> kDefenceCases = {
	{"no gain over 2 sectors", Defence(PlayType::Run, DefSubType::NoGain), {1, 1, 0}, 0, 0, 50.f},
	{"a pick-six over 3 sectors while losing", Defence(PlayType::Pass, DefSubType::Pick6), {1, 1, 1}, 0, 7,
		150.f},
	{"while level", Defence(PlayType::Pass, DefSubType::Pick6), {1, 1, 1}, 0, 0, 0.f},
	{"while leading", Defence(PlayType::Pass, DefSubType::Scoop6), {1, 1, 1}, 7, 0, 0.f},
	{"minus 4 over 2 sectors", Defence(PlayType::Run, DefSubType::Minus, 4), {1, 1, 0}, 0, 0, 8.f},
	{"a Maul's minus counts half again", Defence(PlayType::Maul, DefSubType::Minus, 4), {1, 1, 0}, 0, 0,
		12.f},
	{"the end of the drive", Defence(PlayType::Run, DefSubType::NoGainEndDrive), {1, 1, 0}, 0, 0, 60.f},
	{"a turnover", Defence(PlayType::Run, DefSubType::Turnover, 10), {1, 0, 0}, 0, 0, 50.f},
	{"a loss of 5 over 2 sectors", Defence(PlayType::Run, DefSubType::Loss, 5), {1, 1, 0}, 0, 0, 60.f},
	{"a big-safety loss of 5", Defence(PlayType::Run, DefSubType::LossBigSafety, 5), {1, 0, 0}, 0, 0, 35.f},
	{"a goal-line stand while winning", Defence(PlayType::Run, DefSubType::NoGainGoalLine), {1, 1, 0}, 7, 0,
		48.f},
	{"while level", Defence(PlayType::Run, DefSubType::NoGainGoalLine), {1, 1, 0}, 0, 0, 24.f},
	{"a prevent defence", Defence(PlayType::Pass, DefSubType::NoGainPrevent), {1, 1, 0}, 0, 0, 25.f},
	{"the computer's own pick-six is an invalid subtype worth 0",
		Defence(PlayType::Pass, DefSubType::Pick6AI), {1, 1, 1}, 0, 7, 0.f},
};

TEST(CoachEvaluation, ValuesTheDefence)
{
	const engine::LogCapture log;  // the invalid subtype's line
	for(const DefenceCase &c : kDefenceCases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		p.Score(c.coachScore, c.humanScore);
		CardSpec spec;
		spec.defence = c.defence;
		spec.helmets = c.helmets;
		const int card = p.Add(spec);
		EXPECT_FLOAT_EQ(p.Decide().GetPlayerDefensiveEvaluation(Players::Player2, card), c.expect);
	}
}

TEST(CoachEvaluation, AddsBothAndLogsAnInvalidSubtype)
{
	CoachPosition p;
	CardSpec spec;
	spec.plays = {Play(PlayType::Run, Direction::Left, 8), Play(PlayType::Pass, Direction::Right, 12)};
	// The defence itself is left at its default, which scores 25 a sector here: two helmets give
	// 50, and with the plays' 35 the total is 85.
	spec.helmets = {1, 1, 0};
	const int card = p.Add(spec);
	const AIPlayerEval evaluation = p.Decide().GetPlayerEvaluation(Players::Player2, card);
	EXPECT_FLOAT_EQ(evaluation.offensiveEval, 35.f);
	EXPECT_FLOAT_EQ(evaluation.defensiveEval, 50.f);
	EXPECT_FLOAT_EQ(evaluation.totalEval, 85.f);
	EXPECT_EQ(evaluation.cardId, card);

	// Capturing starts only now, after the valid card was scored, so the logged line can come only
	// from the invalid one.
	engine::LogCapture log;
	CardSpec invalid;
	// Covers the second computer-only subtype; the table above already has Pick6AI.
	invalid.defence = Defence(PlayType::Run, DefSubType::Scoop6AI);
	EXPECT_FLOAT_EQ(p.Decide().GetPlayerDefensiveEvaluation(Players::Player2, p.Add(invalid)), 0.f);
	EXPECT_TRUE(log.Contains("AI.GetPlayerDefensiveEvaluation() asked to treat invalid play sub type"));
}

// Cards scoring 40 (a 15-yard run and no gain in one sector) and 25 (no yards).
CardSpec Scoring(int total)
{
	CardSpec spec;
	// One plain run is worth its yards and the default defence adds 25, so a total of 30 becomes a
	// 5-yard run. Totals below 25 would ask for negative yards, so the rows stay at 25 or more.
	spec.plays = {Play(PlayType::Run, Direction::Middle, total - 25)};
	return spec;
}

TEST(CoachEvaluation, DraftsTheBestAndDiscardsTheWorstDrawingAmongTies)
{
	struct Case {
		const char *name;
		std::vector<int> totals;
		// Selects the method under test: true drafts the highest total, false discards the lowest.
		bool draft;
		std::vector<int> draws;
		int expect;  // index into the row
	};
	// A draw counts among the tied cards only, not along the row. In 40, 25, 40 the tied cards sit
	// at 0 and 2, so draw 1 means index 2; in 30, 25, 25 they sit at 1 and 2, so draw 1 again
	// means index 2.
	const std::vector<Case> cases = {
		{"40, 40, 25: draw 0 drafts the first 40", {40, 25, 40}, true, {0}, 0},
		{"draw 1 drafts the second", {40, 25, 40}, true, {1}, 2},
		{"a single best is drafted without a draw", {40, 25, 30}, true, {}, 0},
		{"the unique lowest is discarded without a draw", {40, 25, 40}, false, {}, 1},
		{"a tie for the lowest is drawn", {30, 25, 25}, false, {1}, 2},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		for(int draw : c.draws)
			p.random.Push(draw);
		std::vector<CardSpec> specs;
		for(int total : c.totals)
			specs.push_back(Scoring(total));
		// The same cards serve both methods: the draft is handed their ids as its row, while the
		// discard takes no row and reads the dealt hand.
		const std::vector<int> row = p.Deal(Players::Player2, specs);
		CoachDecisions decisions = p.Decide();
		const AIPlayerEval chosen = c.draft ? decisions.GetCardToDraft(Players::Player2, row)
											: decisions.GetCardToDiscard(Players::Player2);
		EXPECT_EQ(chosen.cardId, row.at(static_cast<std::size_t>(c.expect)));
		// Comparing the total as well confirms that Scoring built a card of the intended value, so
		// the choice was made on the numbers in the row.
		EXPECT_FLOAT_EQ(
			chosen.totalEval, static_cast<float>(c.totals.at(static_cast<std::size_t>(c.expect))));
		// An unused draw would mean the tie was settled without the random source.
		EXPECT_EQ(p.random.Remaining(), 0u);
	}
}

TEST(CoachEvaluation, AnEmptyRowGivesNoCard)
{
	// Must exist before the two calls, as it can only hold lines logged during its lifetime.
	engine::LogCapture log;
	CoachPosition p;
	CoachDecisions decisions = p.Decide();
	// Both methods report an empty choice as an evaluation with card id -1, so callers must check
	// the id before using the result. The separate log lines tell an empty pool from an empty
	// hand.
	EXPECT_EQ(decisions.GetCardToDraft(Players::Player2, {}).cardId, -1);
	EXPECT_EQ(decisions.GetCardToDiscard(Players::Player2).cardId, -1);
	EXPECT_TRUE(log.Contains("AI.GetCardToDraft() - the pool holds no card"));
	EXPECT_TRUE(log.Contains("AI.GetCardToDiscard() - the hand holds no card"));
}

}  // namespace
}  // namespace gridiron::test
