// CoachOffenceTest.cpp
// The coach on offence after the human has answered its threat: the offensive audible (a
// reset cancelled, a safety avoided, a late drive pushed for the touchdown, the last card
// played for a field goal, a touchdown or a mismatch), the field-goal try and both penalty
// choices.
#include "ai/CoachDecisions.h"

#include "CoachPosition.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace gridiron::test {
namespace {

// Only the defence is set, so the card keeps CardSpec's default 5-yard run as its offensive side.
// That side plays no part when the human answers a threat with it. The yards count for a Loss; the
// no-gain kinds leave them at 0.
CardSpec Defending(PlayType type, DefSubType subType, int yards = 0)
{
	CardSpec spec;
	spec.defence = Defence(type, subType, yards);
	return spec;
}

// The single play replaces CardSpec's default list and stays in the middle, where the default
// football and helmet are. Against a Run defence the default type is a match, and passing
// PlayType::Pass with the same yards turns it into a mismatch.
CardSpec Running(int yards, int kicking = 0, PlayType type = PlayType::Run)
{
	CardSpec spec;
	spec.plays = {Play(type, Direction::Middle, yards)};
	spec.kicking = kicking;
	return spec;
}

// The coach attacks with a 10-yard run up the middle (kicker rating 4 unless told) against
// the human's card; the human has just played, so it is the team to move.
struct AudiblePosition {
	// The threat gets id 1, the human's card id 2 and the dealt card id 3. That dealt card keeps
	// the coach's hand from being empty, so the last-card rules stay out of play until LastCard
	// clears it.
	explicit AudiblePosition(const CardSpec &humanCard, int position, int kicking = 4)
	{
		p.view.activeTeam = Players::Player1;
		p.Coach().fieldPosition = position;
		threat = p.Add(Running(10, kicking));
		human = p.Add(humanCard);
		p.Deal(Players::Player2, {Running(5)});
	}
	int Answer()
	{
		// The decisions are built at the call, so whatever a row's setup changed after
		// construction counts. The cast gives the numbers used in the table: 0 lets the threat
		// stand, 1 takes the team deck, 2 the saved audible.
		return static_cast<int>(p.Decide().ShouldPlayOffensiveAudible(Players::Player2, threat, human));
	}

	CoachPosition p;
	int threat = 0;
	int human = 0;
};

// These must stay above kAudibleCases: the table copies them while it is itself being initialised,
// and namespace-scope objects in one file are initialised in the order of their definitions.
const CardSpec kEndDrive = Defending(PlayType::Run, DefSubType::NoGainEndDrive);
const CardSpec kNoGain = Defending(PlayType::Run, DefSubType::NoGain);
const CardSpec kPassNoGain = Defending(PlayType::Pass, DefSubType::NoGain);

// One row is the human's answer, the coach's field position, any further changes to the position,
// and the expected answer as a number. The setup takes the position by reference because
// CoachPosition cannot be copied.
struct AudibleCase {
	const char *name;
	CardSpec humanCard;
	int position;
	std::function<void(AudiblePosition &)> setup;
	int expect;
};

// Rows without changes need a callable all the same, since the test calls setup on every row and
// an empty std::function would throw.
const auto kNothing = [](AudiblePosition &) {};

// A saved audible and team-deck cards for the rows, each previewed against the human's card.
void Saved(AudiblePosition &a, const CardSpec &card)
{
	// Assignment replaces the row, so it holds exactly this card, while Deck below appends its
	// cards in the order given.
	a.p.Coach().savedAudibleRow = {a.p.Add(card)};
}
void Deck(AudiblePosition &a, const std::vector<CardSpec> &cards)
{
	for(const CardSpec &card : cards)
		a.p.Coach().teamDeck.push_back(a.p.Add(card));
}
void LastCard(AudiblePosition &a, int half, int coachScore, int humanScore)
{
	// The threat is already out of the hand, so an empty hand makes it the coach's last card. The
	// saved audible and the team deck are left alone, and setups may fill them before or after
	// this call.
	a.p.Coach().hand.clear();
	a.p.view.half = half;
	a.p.Score(coachScore, humanScore);
}

// Rows come in pairs around a limit: 30 and 31 yards for a reset, a loss to 55 and to 54 for the
// safety, a lead of 3 and of 4 for the kick. Changing a limit in the coach means moving both rows
// of its pair.
const std::vector<AudibleCase> kAudibleCases = {
	{"a reset at 30 without a saved audible: the deck, whatever it holds", kEndDrive, 30,
		[](AudiblePosition &a) { Deck(a, {Running(5)}); }, 1},
	{"a reset at 30 with a saved audible that keeps the drive going", kEndDrive, 30,
		[](AudiblePosition &a) { Saved(a, Running(5, 0, PlayType::Pass)); }, 2},
	{"a saved audible that is reset too: the deck", kEndDrive, 30,
		[](AudiblePosition &a) { Saved(a, Running(5)); }, 1},
	{"a reset at 31 is no special case", kEndDrive, 31, kNothing, 0},
	{"a 15-yard loss at 40 (55): the saved audible that prevents the safety",
		Defending(PlayType::Run, DefSubType::Loss, 15), 40,
		[](AudiblePosition &a) { Saved(a, Running(5, 0, PlayType::Pass)); }, 2},
	{"without one, the deck", Defending(PlayType::Run, DefSubType::Loss, 15), 40, kNothing, 1},
	{"a 14-yard loss (54): played", Defending(PlayType::Run, DefSubType::Loss, 14), 40, kNothing, 0},
	{"a late drive at 20 with nothing that scores: played", kNoGain, 20,
		[](AudiblePosition &a) {
			// The position starts with one card in the drive; four make it a late one. The deck's
			// 5-yard run matches the Run defence, so it offers no score and the threat stands.
			a.p.Coach().inPlayCount = 4;
			Deck(a, {Running(5)});
		},
		0},
	{"in the tutorial before lesson 30: the deck", kNoGain, 20,
		[](AudiblePosition &a) {
			a.p.Coach().inPlayCount = 4;
			a.p.view.tutorialEnabled = true;
		},
		1},
	{"in the tutorial after lesson 30: played", kNoGain, 20,
		[](AudiblePosition &a) {
			a.p.Coach().inPlayCount = 4;
			a.p.view.tutorialEnabled = true;
			a.p.view.lesson30Completed = true;
		},
		0},
	{"a late drive with a deck card that scores (any slot)", kNoGain, 20,
		[](AudiblePosition &a) {
			a.p.Coach().inPlayCount = 4;
			Deck(a, {Running(10, 0, PlayType::Pass), Running(5)});
		},
		1},
	{"a late drive with a saved audible that scores", kNoGain, 20,
		[](AudiblePosition &a) {
			a.p.Coach().inPlayCount = 4;
			Saved(a, Running(10, 0, PlayType::Pass));
		},
		2},
	{"last card, second half, human leads by 3: the kick in range decides (index 0: played)", kNoGain, 20,
		[](AudiblePosition &a) {
			// Rating 4 from 20 yards gives index 4 - 4 = 0, which is not below -1, so the threat
			// stands although the deck holds a mismatch. A field goal's 3 points would level this
			// score.
			LastCard(a, 2, 0, 3);
			Deck(a, {Running(5, 0, PlayType::Pass)});
		},
		0},
	{"human leads by 4: no kick; the deck's mismatch", kNoGain, 20,
		[](AudiblePosition &a) {
			LastCard(a, 2, 0, 4);
			Deck(a, {Running(5, 0, PlayType::Pass)});
		},
		1},
	{"first half: no kick", kNoGain, 20,
		[](AudiblePosition &a) {
			LastCard(a, 1, 0, 3);
			Deck(a, {Running(5, 0, PlayType::Pass)});
		},
		1},
	{"a saved audible with a better kicker", kNoGain, 20,
		[](AudiblePosition &a) {
			// The saved card's index is 5 - 4 = 1 against the threat's 0. Its run matches the
			// defence just as the threat does, so the kicker alone decides.
			LastCard(a, 2, 0, 0);
			Saved(a, Running(5, 5));
		},
		2},
	{"a saved audible that scores on the last card", kNoGain, 20,
		[](AudiblePosition &a) {
			LastCard(a, 1, 0, 4);
			Saved(a, Running(10, 0, PlayType::Pass));
		},
		2},
	{"last card, no kick, a matched play: the saved audible that mismatches", kNoGain, 45,
		[](AudiblePosition &a) {
			LastCard(a, 1, 0, 0);
			Saved(a, Running(5, 0, PlayType::Pass));
		},
		2},
	{"a matched play and nothing better: played", kNoGain, 45,
		[](AudiblePosition &a) { LastCard(a, 1, 0, 0); }, 0},
	{"a mismatched play: the saved audible that gains more", kPassNoGain, 45,
		[](AudiblePosition &a) {
			// The 10-yard run already beats the Pass defence, so a mismatch is no longer an
			// improvement and the yards are compared: 20 against 10. The next row's equal 10 shows
			// that the saved card must gain strictly more.
			LastCard(a, 1, 0, 0);
			Saved(a, Running(20));
		},
		2},
	{"a saved audible that gains as much: played", kPassNoGain, 45,
		[](AudiblePosition &a) {
			LastCard(a, 1, 0, 0);
			Saved(a, Running(10));
		},
		0},
};

TEST(CoachOffensiveAudible, AnswersNoneDeckOrSaved)
{
	for(const AudibleCase &c : kAudibleCases)
	{
		SCOPED_TRACE(c.name);
		// Each row gets a fresh position, so card ids, hands and scores do not carry over.
		AudiblePosition a(c.humanCard, c.position);
		c.setup(a);
		EXPECT_EQ(a.Answer(), c.expect);
	}
	// A hard kick needs a poor kicker: rating 1 at 20 yards is 1 - 4 = -3, below -1.
	AudiblePosition hard(kNoGain, 20, 1);
	// Level in the second half, so the kick counts. Neither a saved audible nor a deck card was
	// added, so the answer 1 comes from the poor kicker alone.
	LastCard(hard, 2, 0, 0);
	EXPECT_EQ(hard.Answer(), 1);
}

TEST(CoachFieldGoalIndex, RanksAKickOutOfRangeAsZero)
{
	CoachPosition p;
	const int kicker = p.Add(Running(5, 1));
	const CoachDecisions decisions = p.Decide();
	// Zero is also the index of a kick in range, such as rating 4 from 20 yards, so the index by
	// itself does not tell whether the kick can be tried.
	EXPECT_EQ(decisions.GetFieldGoalIndex(41, kicker), 0);
	// The values in range fit the rating less a fifth of the distance, rounded down: 1 - 8 from 40
	// yards, 1 - 2 from 14 and 1 - 0 from 4.
	EXPECT_EQ(decisions.GetFieldGoalIndex(40, kicker), -7);
	EXPECT_EQ(decisions.GetFieldGoalIndex(14, kicker), -1);
	EXPECT_EQ(decisions.GetFieldGoalIndex(4, kicker), 1);
}

TEST(CoachFieldGoal, KicksEarlyOnAGoodChanceOrLateWhenBehindByNineToEleven)
{
	using Choice = MatchCoach::FieldGoalTry;
	struct Case {
		const char *name;
		float chance;
		int inPlay;
		int hand;
		int coachScore;
		int humanScore;
		int half;
		Choice expect;
	};
	// The early kick needs a chance strictly above 75%. The late rule covers deficits of 9 to 11,
	// which a field goal cuts to 6 to 8; from 12 it would still leave 9.
	const std::vector<Case> cases = {
		{"level, 5 cards, 80% on the drive's first card", 80.f, 1, 5, 0, 0, 1, Choice::Yes},
		{"the same on its second card", 80.f, 2, 5, 0, 0, 1, Choice::No},
		{"above 95% on the second card", 96.f, 2, 5, 0, 0, 1, Choice::Yes},
		{"80% trailing by 4", 80.f, 1, 5, 0, 4, 1, Choice::No},
		{"80% trailing by 3", 80.f, 1, 5, 0, 3, 1, Choice::Yes},
		{"80% with 3 cards in hand", 80.f, 1, 3, 0, 0, 1, Choice::No},
		{"exactly 75%", 75.f, 1, 5, 0, 0, 1, Choice::No},
		{"second half, behind by 9 on the last card, whatever the chance", 0.f, 3, 1, 0, 9, 2, Choice::Yes},
		{"behind by 11", 0.f, 3, 1, 0, 11, 2, Choice::Yes},
		{"behind by 12", 0.f, 3, 1, 0, 12, 2, Choice::No},
		{"behind by 9 in the first half", 0.f, 3, 1, 0, 9, 1, Choice::No},
		{"behind by 9 with two cards", 0.f, 3, 2, 0, 9, 2, Choice::No},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		p.view.activeTeam = Players::Player1;
		p.view.half = c.half;
		p.Score(c.coachScore, c.humanScore);
		p.Coach().fieldGoalChance = c.chance;
		p.Coach().inPlayCount = c.inPlay;
		// The hand is filled with identical default cards, as only their number varies between
		// rows.
		p.Deal(Players::Player2, std::vector<CardSpec>(static_cast<std::size_t>(c.hand)));
		EXPECT_EQ(p.Decide().ShouldTryFieldGoal(Players::Player2), c.expect);
	}
}

TEST(CoachPenalties, ChoosesByHalfScorePositionAndPhase)
{
	using Choice = MatchCoach::OffensivePenaltyOption;
	struct Case {
		const char *name;
		int half;
		int coachScore;
		int offencePosition;
		int defencePosition;
		bool lastPlay;
		Choice expect;
	};
	// The last-play rows keep the offence at 35, which earlier gives the 10 yards. The reset with
	// the defence at 11 therefore shows that on the last play the defence's position decides
	// instead.
	const std::vector<Case> cases = {
		{"first half, the offence at 35: the 10 yards", 1, 0, 35, 45, false, Choice::DefenseYards},
		{"the offence at 30: the reset", 1, 0, 30, 45, false, Choice::ResetOffense},
		{"second half while leading: the reset", 2, 7, 35, 45, false, Choice::ResetOffense},
		{"second half while level: the 10 yards", 2, 0, 35, 45, false, Choice::DefenseYards},
		{"first half while leading: the 10 yards", 1, 7, 35, 45, false, Choice::DefenseYards},
		{"last play, the defence within 10 yards: the 10 yards", 1, 0, 35, 10, true, Choice::DefenseYards},
		{"last play, the defence at 11: the reset", 1, 0, 35, 11, true, Choice::ResetOffense},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		p.view.half = c.half;
		p.view.gameState = c.lastPlay ? GameStates::LastPlayOfHalf : GameStates::NormalPlay;
		p.Score(c.coachScore, 0);
		// The human is the penalised offence here and the coach defends, so the two positions go
		// to opposite sides. Swapping them would test the wrong limit.
		p.Human().fieldPosition = c.offencePosition;
		p.Coach().fieldPosition = c.defencePosition;
		EXPECT_EQ(p.Decide().OffensivePenaltyChoice(Players::Player2), c.expect);
	}
	// This choice is static and takes only a number, so no position is needed: 10 is the last
	// value that takes the yards, 11 the first that runs the play.
	EXPECT_EQ(CoachDecisions::DefensivePenaltyChoice(10), MatchCoach::DefensivePenaltyOption::OffenseYards);
	EXPECT_EQ(CoachDecisions::DefensivePenaltyChoice(11), MatchCoach::DefensivePenaltyOption::RunPlay);
}

}  // namespace
}  // namespace gridiron::test
