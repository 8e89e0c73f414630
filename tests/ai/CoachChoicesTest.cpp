// CoachChoicesTest.cpp
// The coach's saved audible at the start of a half (sack card, killer offence and killer
// defence while trailing; zone strength and balance otherwise; the weakest defence last), the
// take-a-knee discard, and the overtime card (most sectors after the careful pass, ties drawn
// at random, a lone card without any judgement).
#include "ai/CoachDecisions.h"

#include "CoachPosition.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace gridiron::test {
namespace {

// Sets only the defence side; the plays keep CardSpec's defaults, so a row that turns on a play
// must assign spec.plays itself, as HailMaryMaul and LongMaul do.
CardSpec Defending(PlayType type, DefSubType subType, Sectors helmets, int yards = 0)
{
	CardSpec spec;
	spec.defence = Defence(type, subType, yards);
	spec.helmets = helmets;
	return spec;
}

// The sack card and the next one differ by a single yard: 10 reaches the sack rule while 9 does
// not, which the rows holding kShortLoss rely on.
const CardSpec kSack = Defending(PlayType::Run, DefSubType::Loss, {0, 1, 0}, 10);
const CardSpec kShortLoss = Defending(PlayType::Run, DefSubType::Loss, {0, 1, 0}, 9);
const CardSpec kKillerDefence = Defending(PlayType::Run, DefSubType::NoGainEndDrive, {1, 1, 1});
// With no helmets this ties with kPass0 as the weakest defence, so in a hand with several such
// cards the expected index is the first of them.
const CardSpec kWeakRun = Defending(PlayType::Run, DefSubType::NoGain, {0, 0, 0});
const CardSpec kRun3 = Defending(PlayType::Run, DefSubType::NoGain, {1, 1, 1});
const CardSpec kRun2 = Defending(PlayType::Run, DefSubType::NoGain, {1, 1, 0});
const CardSpec kPass1 = Defending(PlayType::Pass, DefSubType::NoGain, {0, 1, 0});
const CardSpec kPass3 = Defending(PlayType::Pass, DefSubType::NoGain, {1, 1, 1});
const CardSpec kPassEndDrive3 = Defending(PlayType::Pass, DefSubType::NoGainEndDrive, {1, 1, 1});
const CardSpec kPass0 = Defending(PlayType::Pass, DefSubType::NoGain, {0, 0, 0});
const CardSpec kMaul = Defending(PlayType::Maul, DefSubType::NoGain, {1, 1, 1});

// The play gains 0 yards, so only its HailMary subtype can get the card chosen.
CardSpec HailMaryMaul()
{
	CardSpec spec = kWeakRun;
	spec.plays = {Play(PlayType::Maul, Direction::Middle, 0, OffSubType::HailMary)};
	return spec;
}

// The reverse of HailMaryMaul: an ordinary subtype, chosen for its 30 yards alone.
CardSpec LongMaul()
{
	CardSpec spec = kWeakRun;
	spec.plays = {Play(PlayType::Maul, Direction::Middle, 30)};
	return spec;
}

// The count must not be negative, as the cast would turn it into an enormous size and the vector
// constructor would throw.
std::vector<CardSpec> Repeat(const CardSpec &spec, int count)
{
	return std::vector<CardSpec>(static_cast<std::size_t>(count), spec);
}

// Keeps the order of the parts and of the cards inside them, so an expected index counts straight
// through the joined hand: after a first part of five cards, Repeat's first card has index 5.
std::vector<CardSpec> Join(std::vector<std::vector<CardSpec>> parts)
{
	std::vector<CardSpec> all;
	for(const std::vector<CardSpec> &part : parts)
		all.insert(all.end(), part.begin(), part.end());
	return all;
}

struct SaveCase {
	const char *name;
	std::vector<CardSpec> hand;
	int coachScore;
	int humanScore;
	int expect;  // hand index
};

// The trailing rows drop the higher-ranked card step by step, so the next rule has to decide. In
// the balanced rows the killer defence and kRun3 give the run side 2, 2, 2 helmets; swapping kRun3
// for kRun2 gives 2, 2, 1, and the answer moves to the first kWeakRun at index 2. In the
// pass-heavy rows kPass3 and kPassEndDrive3 likewise give 2, 2, 2, while kPass3 and kPass1 give
// only 1, 2, 1, so the first kPass0 is saved instead.
const std::vector<SaveCase> kSaveCases = {
	{"trailing: a loss of 10 yards or more first", {kWeakRun, kKillerDefence, HailMaryMaul(), kSack}, 0, 7,
		3},
	{"then a hail-mary Maul", {kWeakRun, kKillerDefence, HailMaryMaul()}, 0, 7, 2},
	{"or a 30-yard Maul", {kWeakRun, kKillerDefence, LongMaul()}, 0, 7, 2},
	{"then the end-drive defence", {kWeakRun, kShortLoss, kKillerDefence}, 0, 7, 2},
	{"then the weakest defence", {kRun2, kShortLoss, kWeakRun}, 0, 7, 2},
	{"leading, balanced: the end-drive run defence when every sector holds 2 helmets",
		Join({{kKillerDefence, kRun3, kWeakRun, kWeakRun, kWeakRun}, Repeat(kPass1, 5)}), 7, 0, 0},
	{"4 run and 5 pass defences are balanced too",
		Join({{kKillerDefence, kRun3, kWeakRun, kWeakRun}, Repeat(kPass1, 5)}), 7, 0, 0},
	{"but not when one sector holds fewer",
		Join({{kKillerDefence, kRun2, kWeakRun, kWeakRun, kWeakRun}, Repeat(kPass1, 5)}), 7, 0, 2},
	{"level, 7 pass and 3 run defences, strong pass zones: the strongest pass defence, an end-drive one on a "
	 "tie",
		Join({{kPass3, kPassEndDrive3}, Repeat(kPass0, 5), Repeat(kRun2, 3)}), 0, 0, 1},
	{"with weak pass zones the weakest defence",
		Join({{kPass3, kPass1}, Repeat(kPass0, 5), Repeat(kRun2, 3)}), 0, 0, 2},
	{"a sack card while level", {kRun2, kSack}, 0, 0, 1},
};

TEST(CoachSavedAudible, FollowsTheSavingRules)
{
	for(const SaveCase &c : kSaveCases)
	{
		SCOPED_TRACE(c.name);
		// A new position for every row keeps the cards and score of one row out of the next.
		CoachPosition p;
		p.view.gameState = GameStates::Player2ChooseAudible;
		p.Score(c.coachScore, c.humanScore);
		// Deal returns the card ids in hand order. The decision answers with an id, so the row's
		// index has to be translated through this vector before comparing.
		const std::vector<int> hand = p.Deal(Players::Player2, c.hand);
		EXPECT_EQ(
			p.Decide().GetCardToSaveAsAudible(Players::Player2), hand.at(static_cast<std::size_t>(c.expect)));
	}
}

TEST(CoachSavedAudible, FallsBackOnTheFirstCardWhenNoRuleNamesOne)
{
	// Only Maul defences: neither a special card nor a weakest defence.
	engine::LogCapture log;
	CoachPosition p;
	const std::vector<int> hand = p.Deal(Players::Player2, {kMaul, kMaul});
	CoachDecisions decisions = p.Decide();
	EXPECT_EQ(decisions.GetCardToSaveAsAudible(Players::Player2), hand[0]);
	EXPECT_EQ(decisions.GetCardForTakeKneeDiscard(Players::Player2), hand[0]);
	// Two lines are expected because the audible and the discard each log the fallback once. The
	// count is taken before the empty hands below are tried.
	EXPECT_EQ(log.Count("no rule names a card; taking the hand's first"), 2);

	// With no card to fall back on, both choices return -1, which a caller has to tell apart from
	// a real card id.
	CoachPosition empty;
	EXPECT_EQ(empty.Decide().GetCardToSaveAsAudible(Players::Player2), -1);
	EXPECT_EQ(empty.Decide().GetCardForTakeKneeDiscard(Players::Player2), -1);
}

TEST(CoachTakeKneeDiscard, GivesUpTheWeakestDefence)
{
	CoachPosition p;
	// The last two cards both have zero helmets but differ in play type, so expecting index 2
	// shows that hand order settles the tie, not the type.
	const std::vector<int> hand = p.Deal(Players::Player2, {kRun2, kPass1, kWeakRun, kPass0});
	// Two run and two pass defences: all are eligible, and the first with no sector goes.
	EXPECT_EQ(p.Decide().GetCardForTakeKneeDiscard(Players::Player2), hand[2]);
}

// Replaces the plays but keeps the defence and helmets. Sneak(kRun3) therefore still has more
// sectors than kRun2, and only its play can be the reason it is passed over.
CardSpec Sneak(const CardSpec &defence)
{
	CardSpec spec = defence;
	spec.plays = {Play(PlayType::Run, Direction::Middle, 0, OffSubType::QBSneak)};
	return spec;
}

TEST(CoachOvertimeCard, PlaysTheMostSectorsAndDrawsAmongEqualCards)
{
	struct Case {
		const char *name;
		std::vector<CardSpec> hand;
		std::vector<int> draws;
		int expect;  // hand index
		// Comes last with a default so that rows can omit it. The human score is fixed at 0 below,
		// so 0 means level and the 7 in one row means leading.
		int coachScore = 0;
	};
	// Every card has one football; the sectors are its helmets plus 1.
	const std::vector<Case> cases = {
		{"one card is played without a draw", {kWeakRun}, {}, 0},
		{"the most sectors", {kRun2, kRun3, kWeakRun}, {}, 1},
		{"three tied, draw 0", {kRun3, kRun3, kRun3}, {0}, 0},
		{"three tied, draw 1", {kRun3, kRun3, kRun3}, {1}, 1},
		{"three tied, draw 2", {kRun3, kRun3, kRun3}, {2}, 2},
		{"a QB sneak wasted beyond 10 yards is left out while not leading", {Sneak(kRun3), kRun2}, {}, 1},
		{"but counted while leading", {Sneak(kRun3), kRun2}, {}, 0, 7},
		{"when the careful pass leaves none, the lenient one decides", {Sneak(kRun2), Sneak(kRun3)}, {}, 1},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		p.view.gameState = GameStates::Overtime;
		p.Score(c.coachScore, 0);
		// Scripted draws must be queued before the decision is asked for. A draw picks among the
		// tied cards, so with three equal cards the values 0 to 2 select the matching hand index.
		for(int draw : c.draws)
			p.random.Push(draw);
		const std::vector<int> hand = p.Deal(Players::Player2, c.hand);
		const CoachDecisions::Answer answer = p.Decide().GetCardToPlayInOvertime(Players::Player2);
		EXPECT_EQ(answer.cardId, hand.at(static_cast<std::size_t>(c.expect)));
		// The reason and play type are the same for every row, including the lone card and the
		// lenient pass.
		EXPECT_EQ(answer.normalPlayReason, AIPlay::AINormalPlayReason::BestDefense);
		EXPECT_EQ(answer.aiPlayType, AIPlay::AIPlayTypes::NormalPlay);
		// Nothing left over proves that the tie rows really consumed their scripted draw.
		EXPECT_EQ(p.random.Remaining(), 0u);
	}
}

TEST(CoachOvertimeCard, EachTiedCardIsEquallyLikely)
{
	// With the seeded draw, each of three tied cards comes up about a third of the time.
	CoachPosition p;
	p.view.gameState = GameStates::Overtime;
	const std::vector<int> hand = p.Deal(Players::Player2, {kRun3, kRun3, kRun3});
	std::vector<int> counts(3);
	constexpr int kDraws = 3000;
	CoachDecisions decisions = p.Decide();
	for(int i = 0; i < kDraws; ++i)
	{
		const int card = decisions.GetCardToPlayInOvertime(Players::Player2).cardId;
		// Turns the returned card id back into its hand position, 0 to 2, to count by card.
		++counts[static_cast<std::size_t>(std::find(hand.begin(), hand.end(), card) - hand.begin())];
	}
	// The expected count is 1000. For 3000 fair draws the standard deviation is about 26, so a
	// margin of 150 is nearly six deviations: wide enough for chance, narrow enough to expose a
	// skewed draw.
	for(int count : counts)
		EXPECT_NEAR(count, kDraws / 3, 150);
}

}  // namespace
}  // namespace gridiron::test
