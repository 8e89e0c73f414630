// CoachCardToPlayTest.cpp
// The card the coach plays in normal play: how it counts what a threat gains against each
// hand card, which cards its careful pass leaves out, how it breaks ties, what it plays with
// no threat to answer, when it turns the answer into a defensive audible, and its last play
// of a half.
#include "ai/CoachDecisions.h"

#include "CoachPosition.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace gridiron::test {
namespace {

using Reason = AIPlay::AINormalPlayReason;
using Type = AIPlay::AIPlayTypes;

// The default helmets put one in the middle sector, where HumanRun's play goes, so a run defence
// built with the defaults is a full match for it.
CardSpec Defending(PlayType type, DefSubType subType, int yards = 0, Sectors helmets = {0, 1, 0})
{
	CardSpec spec;
	spec.defence = Defence(type, subType, yards);
	spec.helmets = helmets;
	return spec;
}

// Only the plays of the given spec are replaced. With the default argument the cards of a case
// share one defence, which leaves their plays as the difference between them.
CardSpec Attacking(std::vector<OffensivePlay> plays, CardSpec spec = {})
{
	spec.plays = std::move(plays);
	return spec;
}

// Defences of a 20-yard run up the middle, each a full match: what the run gains against it.
const CardSpec kGains10 = Defending(PlayType::Run, DefSubType::Minus, 10);
// The run ends 5 yards further back, so it counts -5 where a plain stop counts 0.
const CardSpec kLoss5 = Defending(PlayType::Run, DefSubType::Loss, 5);
// 20 less 4 is 16, one yard more than the 15 that still count as a stop from 45.
const CardSpec kGains16 = Defending(PlayType::Run, DefSubType::Minus, 4);
const CardSpec kNoGain = Defending(PlayType::Run, DefSubType::NoGain);
const CardSpec kEndDrive = Defending(PlayType::Run, DefSubType::NoGainEndDrive);
const CardSpec kPick6 = Defending(PlayType::Run, DefSubType::Pick6);
// A pass defence, which the run mismatches: 20 yards, less 5 per facing helmet, plus the 15
// the coach expects of the action card.
const CardSpec kPassDefence = Defending(PlayType::Pass, DefSubType::NoGain, 0, {0, 0, 0});
// The middle helmet faces the run: 20 - 5 + 15 = 30.
const CardSpec kPassDefence1 = Defending(PlayType::Pass, DefSubType::NoGain, 0, {0, 1, 0});
// The left helmet does not face a run up the middle, so this also allows 30. It equals
// kPassDefence1 in yards but defends two sectors, which makes it the dearer card to give up.
const CardSpec kPassDefence2 = Defending(PlayType::Pass, DefSubType::NoGain, 0, {1, 1, 0});

// The human's 20-yard run up the middle from the given field position, shown as the threat.
int HumanRun(CoachPosition &p, int position, int yards = 20)
{
	// Only the position and the threat are set here. The score, the cards in play and the audibles
	// used keep their defaults unless the case changes them.
	p.Human().fieldPosition = position;
	const int threat = p.Add(Attacking({Play(PlayType::Run, Direction::Middle, yards)}));
	p.Threat(threat);
	return threat;
}

// Hand indices of the coach's cards, for readable expectations.
std::vector<int> Indices(const CoachPosition &p, const std::vector<int> &cards)
{
	// Cards are turned into hand positions in the order of the list, so comparisons check the
	// order too. A card that is not in the hand gives the hand's size, which matches no valid
	// index and fails the expectation.
	std::vector<int> indices;
	const std::vector<int> &hand = p.view.Of(Players::Player2).hand;
	for(int card : cards)
		indices.push_back(static_cast<int>(std::find(hand.begin(), hand.end(), card) - hand.begin()));
	return indices;
}

// The defaults describe the plain situation: the careful pass, the first card of the human's drive
// and a level score. A row names only what differs from it.
struct BestDefenceCase {
	const char *name;
	int offencePosition;
	std::vector<CardSpec> hand;
	std::vector<int> expect;  // hand indices
	bool restrictive = true;
	int offenceInPlay = 1;
	int coachScore = 0;
	int humanScore = 0;
};

// A gain that leaves the human at least 30 yards from the goal counts as 0. From 45, gains of 10
// and 15 leave 35 and 30 and tie with no gain, while 16 leaves 29 and counts in full. From 20
// nothing is levelled that way: the cards count 10, -5, 16 and 0, so the loss wins alone. From 10
// a pass defence allows 30 or 35, which scores, so the card is dropped, and the list can end up
// empty.
const std::vector<BestDefenceCase> kBestDefenceCases = {
	{"at 45 a 10-yard gain (35 left) and a 5-yard loss both count as stops, tied with no gain", 45,
		{kGains10, kLoss5, kGains16, kNoGain}, {0, 1, 3}},
	{"at 45 a 16-yard gain leaves 29 and counts 16", 45, {kGains16, kGains10}, {1}},
	{"a 15-yard gain leaves 30 and ties with no gain", 45,
		{Defending(PlayType::Run, DefSubType::Minus, 5), kNoGain}, {0, 1}},
	{"a card allowing 16 yards is still listed when it is the only one", 45, {kGains16}, {0}},
	{"at 20 a 5-yard loss counts -5 and beats no gain", 20, {kGains10, kLoss5, kGains16, kNoGain}, {1}},
	{"a card the threat scores against is skipped", 10, {kPassDefence, kNoGain}, {1}},
	{"every card lets the threat score: nothing is listed", 10, {kPassDefence, kPassDefence1}, {}},
	{"a defensive touchdown is taken at once over a lower gain before it", 20, {kLoss5, kPick6}, {1}, true, 1,
		0, 7},
	{"the end-drive card waits at 45", 45, {kEndDrive, kGains16}, {1}},
	{"the end-drive card plays within 25 yards on the drive's third card", 25, {kEndDrive, kGains16}, {0},
		true, 3},
	{"not on the second card", 25, {kEndDrive, kGains16}, {1}, true, 2},
	{"not at 26 yards", 26, {kEndDrive, kGains16}, {1}, true, 3},
	{"the lenient pass takes the end-drive card at 45", 45, {kEndDrive, kGains16}, {0}, false},
	{"a pick-six that scores nothing is kept back while losing", 45,
		{Defending(PlayType::Run, DefSubType::Pick6, 0, {0, 0, 0}), kPassDefence1}, {1}, true, 1, 0, 7},
	{"the lenient pass counts it", 45,
		{Defending(PlayType::Run, DefSubType::Pick6, 0, {0, 0, 0}), kPassDefence1}, {0}, false, 1, 0, 7},
	{"a card whose QB sneak would be wasted is left out while the coach does not lead", 45,
		{Attacking({Play(PlayType::Run, Direction::Middle, 5, OffSubType::QBSneak)}), kGains16}, {1}},
	{"but kept while it leads", 45,
		{Attacking({Play(PlayType::Run, Direction::Middle, 5, OffSubType::QBSneak)}), kGains16}, {0}, true, 1,
		7, 0},
	{"a card of passes all too long is left out", 45,
		{Attacking({Play(PlayType::Pass, Direction::Middle, 51)}), kGains16}, {1}},
};

// Each row runs on a fresh position, so no score, hand or threat carries over from the row before.
TEST(CoachBestDefensiveCards, CountsWhatTheThreatGains)
{
	for(const BestDefenceCase &c : kBestDefenceCases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		const int threat = HumanRun(p, c.offencePosition);
		// HumanRun does not set the number of cards in play, which decides whether the end-drive
		// card may be used.
		p.Human().inPlayCount = c.offenceInPlay;
		p.Score(c.coachScore, c.humanScore);
		p.Deal(Players::Player2, c.hand);
		// The whole list is compared, so a card missing from a tie fails the row just as a wrong
		// card does.
		EXPECT_EQ(Indices(p, p.Decide().GetBestDefensiveCards(threat, c.restrictive)), c.expect);
	}
}

// A whole answer: the coach's hand index (-1 none), the reason and the type.
struct PlayCase {
	// For an audible the card is the one given up from the hand, not the one that comes in to
	// defend. The type tells the two meanings apart.
	const char *name;
	std::function<void(CoachPosition &)> setup;
	int card;
	Reason reason;
	Type type = Type::NormalPlay;
};

// The rows follow the decision from its simplest case: a threat with one best answer, the
// tie-breaks while leading and while not, the play with no live threat, and last the audibles.
// Neighbouring rows often differ in one condition, so a failure points at that condition.
const std::vector<PlayCase> kPlayCases = {
	{"one best defence",
		[](CoachPosition &p) {
			// From 20 the cards count 10, -5 and 0. The loss is the only lowest one, so no
			// tie-break runs.
			HumanRun(p, 20);
			p.Deal(Players::Player2, {kGains10, kLoss5, kNoGain});
		},
		1, Reason::BestDefense},
	{"a defensive touchdown, then no audible",
		[](CoachPosition &p) {
			// Losing 0-7 would hold back a pick-six that scores nothing; this one faces the run
			// and scores, so it beats the 5-yard loss dealt before it.
			HumanRun(p, 20);
			p.Score(0, 7);
			p.Deal(Players::Player2, {kLoss5, kPick6});
		},
		1, Reason::BestDefense},
	{"equal defences while leading: the fewest sectors defended",
		[](CoachPosition &p) {
			// Both cards allow nothing. The first spends helmets in two sectors and the second in
			// one, so a leading coach keeps the first for later.
			HumanRun(p, 45);
			p.Score(7, 0);
			p.Deal(Players::Player2, {Defending(PlayType::Run, DefSubType::NoGain, 0, {1, 1, 0}), kNoGain});
		},
		1, Reason::MostEconomicDefense},
	{"equal defences while level: the next threat that can score",
		[](CoachPosition &p) {
			// The two cards share the default defence and tie against the run. The coach stands at
			// 45, so the 45-yard run reaches the goal as its next threat and the 10-yard run does
			// not.
			HumanRun(p, 45);
			p.Deal(Players::Player2, {Attacking({Play(PlayType::Run, Direction::Middle, 10)}),
										 Attacking({Play(PlayType::Run, Direction::Middle, 45)})});
		},
		1, Reason::BestOffense},
	{"then a run with a usable pass",
		[](CoachPosition &p) {
			// No play here reaches the goal from 45, so the tie passes on. The first card has two
			// runs, the second a run and a 10-yard pass.
			HumanRun(p, 45);
			p.Deal(Players::Player2, {Attacking({Play(PlayType::Run, Direction::Middle, 10),
										  Play(PlayType::Run, Direction::Left, 10)}),
										 Attacking({Play(PlayType::Run, Direction::Middle, 10),
											 Play(PlayType::Pass, Direction::Left, 10)})});
		},
		1, Reason::BestOffense},
	{"then two usable plays",
		[](CoachPosition &p) {
			// The 60-yard pass is too long to use, which leaves the first card one usable play.
			// The second has a run and a maul; without a pass it could not win on the step before.
			HumanRun(p, 45);
			p.Deal(Players::Player2, {Attacking({Play(PlayType::Run, Direction::Middle, 10),
										  Play(PlayType::Pass, Direction::Left, 60)}),
										 Attacking({Play(PlayType::Run, Direction::Middle, 10),
											 Play(PlayType::Maul, Direction::Left, 10)})});
		},
		1, Reason::BestOffense},
	{"then the fewest sectors defended",
		[](CoachPosition &p) {
			// The cards differ only in their helmets, so the offensive steps leave them tied. The
			// reason stays BestOffense, whereas the same choice made while leading reports
			// MostEconomicDefense.
			HumanRun(p, 45);
			p.Score(0, 3);
			p.Deal(Players::Player2, {Defending(PlayType::Run, DefSubType::NoGain, 0, {1, 1, 0}), kNoGain});
		},
		1, Reason::BestOffense},
	{"no threat on the fourth card at 15 yards: the strongest run defence, even leading",
		[](CoachPosition &p) {
			// A 14-0 lead would otherwise spend the weakest defence, here the last card. The
			// fourth card in play comes first and picks the run defence with two helmets over the
			// one with a single helmet.
			p.Human().fieldPosition = 15;
			p.Human().inPlayCount = 4;
			p.Score(14, 0);
			p.Deal(
				Players::Player2, {Defending(PlayType::Pass, DefSubType::NoGain, 0, {1, 1, 0}),
									  Defending(PlayType::Run, DefSubType::NoGain, 0, {1, 1, 0}), kNoGain});
		},
		1, Reason::FourthDownDefense},
	{"at 16 yards the strongest pass defence",
		[](CoachPosition &p) {
			// One yard beyond the limit of 15 the same hand is judged for its pass defence, so the
			// first card is chosen.
			p.Human().fieldPosition = 16;
			p.Human().inPlayCount = 4;
			p.Deal(
				Players::Player2, {Defending(PlayType::Pass, DefSubType::NoGain, 0, {1, 1, 0}),
									  Defending(PlayType::Run, DefSubType::NoGain, 0, {1, 1, 0}), kNoGain});
		},
		0, Reason::FourthDownDefense},
	{"with 3 audibles used the fourth card is no special case",
		[](CoachPosition &p) {
			// This is the fourth-card position at 15 yards, but the human has used 3 audibles. The
			// lead then decides as usual, and the defence with one helmet goes before the one with
			// two.
			p.Human().fieldPosition = 15;
			p.Human().inPlayCount = 4;
			p.Human().audibleCount = 3;
			p.Score(14, 0);
			p.Deal(Players::Player2, {Defending(PlayType::Run, DefSubType::NoGain, 0, {1, 1, 0}), kNoGain});
		},
		1, Reason::DumpWeakDefense},
	{"no threat while leading: the weakest defence",
		[](CoachPosition &p) {
			// With nothing to answer, a leading coach saves the card with two helmets and plays
			// the one with a single helmet.
			p.Score(7, 0);
			p.Deal(Players::Player2, {Defending(PlayType::Run, DefSubType::NoGain, 0, {1, 1, 0}), kNoGain});
		},
		1, Reason::DumpWeakDefense},
	{"no threat while leading and no eligible defence: the first card",
		[](CoachPosition &p) {
			// Neither a maul defence nor a turnover counts among the weak defences to spend, so no
			// candidate remains and the first card is played.
			p.Score(7, 0);
			p.Deal(Players::Player2, {Defending(PlayType::Maul, DefSubType::NoGain),
										 Defending(PlayType::Run, DefSubType::Turnover)});
		},
		0, Reason::Fallback},
	{"no threat while level: the best next threat",
		[](CoachPosition &p) {
			// With no lead to protect the coach builds its own attack: from 45 only the 45-yard
			// run reaches the goal.
			p.Deal(Players::Player2, {Attacking({Play(PlayType::Run, Direction::Middle, 10)}),
										 Attacking({Play(PlayType::Run, Direction::Middle, 45)})});
		},
		1, Reason::BestOffense},
	{"a threat of passes all too long is no live threat",
		[](CoachPosition &p) {
			// A threat card is on show, yet its one pass cannot be used. The coach therefore
			// ignores the three defences and plays the only card that can score.
			p.Threat(p.Add(Attacking({Play(PlayType::Pass, Direction::Middle, 60)})));
			p.Deal(Players::Player2,
				{kNoGain, kNoGain, Attacking({Play(PlayType::Run, Direction::Middle, 45)}), kNoGain});
		},
		2, Reason::BestOffense},
	{"every card lets it score, no saved audible, a deck card would stop it: played on",
		[](CoachPosition &p) {
			// From 10 both hand cards allow 30 yards and the touchdown. A stopping card in the
			// team deck is not enough when no audible is saved.
			HumanRun(p, 10);
			p.Deal(Players::Player2, {kPassDefence2, kPassDefence1});
			p.Coach().teamDeck = {p.Add(kNoGain)};
		},
		0, Reason::Fallback},
	{"the saved audible stops it: its audible, paying with the weakest defence",
		[](CoachPosition &p) {
			// The saved card holds the run to nothing. Of the two hand cards the one with a single
			// helmet is the cheaper payment, so index 1 is given up.
			HumanRun(p, 10);
			p.Deal(Players::Player2, {kPassDefence2, kPassDefence1});
			p.Coach().savedAudibleRow = {p.Add(kNoGain)};
		},
		1, Reason::BestDefense, Type::DiscardForSavedAudible},
	{"a deck card stops it and the saved audible does not: the deck",
		[](CoachPosition &p) {
			// The saved card would allow 35 yards from 10. The deck has a card that stops the run,
			// and it counts although it is second in the list.
			HumanRun(p, 10);
			p.Deal(Players::Player2, {kPassDefence2, kPassDefence1});
			p.Coach().savedAudibleRow = {p.Add(kPassDefence)};
			p.Coach().teamDeck = {p.Add(kPassDefence), p.Add(kNoGain)};
		},
		1, Reason::BestDefense, Type::DiscardForAudibleFromDeck},
	{"nothing stops it: played on",
		[](CoachPosition &p) {
			// Neither source holds a card that prevents the touchdown, so no card is discarded for
			// one and the first is played.
			HumanRun(p, 10);
			p.Deal(Players::Player2, {kPassDefence2, kPassDefence1});
			p.Coach().savedAudibleRow = {p.Add(kPassDefence)};
			p.Coach().teamDeck = {p.Add(kPassDefence)};
		},
		0, Reason::Fallback},
	{"no audible possible: played on",
		[](CoachPosition &p) {
			// The saved card would stop the run, as in the row that pays for it. With the audible
			// ruled out the answer stays a normal play.
			HumanRun(p, 10);
			p.view.defensiveAudiblePossible = false;
			p.Deal(Players::Player2, {kPassDefence2, kPassDefence1});
			p.Coach().savedAudibleRow = {p.Add(kNoGain)};
		},
		0, Reason::Fallback},
	{"an audible with no weakest defence pays with the first card",
		[](CoachPosition &p) {
			// Both maul defences allow the touchdown, and neither qualifies as a weakest defence
			// to pay with.
			HumanRun(p, 10);
			p.Deal(Players::Player2, {Defending(PlayType::Maul, DefSubType::NoGain, 0, {0, 0, 0}),
										 Defending(PlayType::Maul, DefSubType::NoGain, 0, {0, 0, 0})});
			// The audible still goes ahead and costs the first card. Fallback here describes how
			// the payment was picked, not the audible.
			p.Coach().savedAudibleRow = {p.Add(kNoGain)};
		},
		0, Reason::Fallback, Type::DiscardForSavedAudible},
	{"an audible used, four cards, the drive's first card: the touchdown case does not apply",
		[](CoachPosition &p) {
			// The saved card would stop the touchdown. One used audible, four cards in hand and
			// the first card of the drive together keep the coach from spending it this early.
			HumanRun(p, 10);
			p.Coach().audibleCount = 1;
			p.Deal(Players::Player2, {kPassDefence2, kPassDefence1, kPassDefence1, kPassDefence1});
			p.Coach().savedAudibleRow = {p.Add(kNoGain)};
		},
		0, Reason::Fallback},
	{"a weak answer and as few cards as audibles left: the saved audible that matches",
		[](CoachPosition &p) {
			// From 45 the answers allow 30 and 35 yards, so no touchdown is at stake. One of three
			// audibles is used, which leaves two for two cards, and the matching saved card is
			// worth the one without helmets.
			HumanRun(p, 45);
			p.Coach().audibleCount = 1;
			p.Deal(Players::Player2, {kPassDefence1, kPassDefence});
			p.Coach().savedAudibleRow = {p.Add(kNoGain)};
		},
		1, Reason::BestDefense, Type::DiscardForSavedAudible},
	{"a saved audible that mismatches too: the deck, when a deck card mismatches",
		[](CoachPosition &p) {
			// The hand and the audibles are those of the row before, but the saved card mismatches
			// the run as well, so the choice passes to the team deck.
			HumanRun(p, 45);
			p.Coach().audibleCount = 1;
			p.Deal(Players::Player2, {kPassDefence1, kPassDefence});
			p.Coach().savedAudibleRow = {p.Add(kPassDefence)};
			p.Coach().teamDeck = {p.Add(kNoGain), p.Add(kPassDefence)};
		},
		1, Reason::BestDefense, Type::DiscardForAudibleFromDeck},
	{"no saved audible and no deck card that mismatches: played",
		[](CoachPosition &p) {
			// Without an audible the better of two weak answers is played: 30 yards allowed
			// against 35.
			HumanRun(p, 45);
			p.Coach().audibleCount = 1;
			p.Deal(Players::Player2, {kPassDefence1, kPassDefence});
			p.Coach().teamDeck = {p.Add(kNoGain)};
		},
		0, Reason::BestDefense},
	{"more cards than audibles left: played",
		[](CoachPosition &p) {
			// Three cards against two audibles left means no hurry, so the matching saved card
			// stays where it is.
			HumanRun(p, 45);
			p.Coach().audibleCount = 1;
			p.Deal(Players::Player2, {kPassDefence1, kPassDefence, kPassDefence});
			p.Coach().savedAudibleRow = {p.Add(kNoGain)};
		},
		0, Reason::BestDefense},
};

// Card, reason and type are checked separately because the same card can be right for the wrong
// reason, or be discarded where it should have been played.
TEST(CoachCardToPlay, AnswersThreatOrPlaysNextThreat)
{
	for(const PlayCase &c : kPlayCases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		c.setup(p);
		const CoachDecisions::Answer answer = p.Decide().GetCardToPlay(Players::Player2);
		const std::vector<int> &hand = p.Coach().hand;
		// Rows name a hand position and the answer names a card id, so the position is looked up
		// in the hand. An index outside the hand throws instead of comparing with a stray value.
		EXPECT_EQ(answer.cardId, c.card < 0 ? -1 : hand.at(static_cast<std::size_t>(c.card)));
		EXPECT_EQ(answer.normalPlayReason, c.reason);
		EXPECT_EQ(answer.aiPlayType, c.type);
	}
}

// The run from 10 would score, which elsewhere calls for an audible. With no card to play or to
// pay with, the whole answer has to equal the default one.
TEST(CoachCardToPlay, NamesNoCardOnlyForAnEmptyHand)
{
	CoachPosition p;
	HumanRun(p, 10);
	EXPECT_EQ(p.Decide().GetCardToPlay(Players::Player2), CoachDecisions::Answer{});
}

// The list is cut down in place and must not become empty. Only while losing are a pick-six and a
// pick-field-goal judged in a step of their own.
TEST(CoachDeleteStrongDefenseCards, KeepsStrongDefencesForLater)
{
	struct Case {
		const char *name;
		std::vector<DefSubType> subTypes;
		bool losing;
		std::vector<int> expect;  // indices kept
	};
	// No gain, loss and turnover count as strong and minus as plain, so a minus card displaces the
	// others. Where no plain card is present, all stay.
	const std::vector<Case> cases = {
		{"while losing a pick-six gives way to another card", {DefSubType::Pick6, DefSubType::Minus}, true,
			{1}},
		{"a tie of pick-sixes and pick-field-goals while losing keeps them all",
			{DefSubType::Pick6, DefSubType::PickFG}, true, {0, 1}},
		{"strong defences give way to a plain one", {DefSubType::NoGain, DefSubType::Minus, DefSubType::Loss},
			false, {1}},
		{"only strong defences are all kept", {DefSubType::NoGain, DefSubType::Turnover}, false, {0, 1}},
		{"a single card is kept", {DefSubType::Pick6}, true, {0}},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		// A row that is not losing is level at 0-0, not leading.
		p.Score(0, c.losing ? 7 : 0);
		std::vector<int> cards;
		for(DefSubType subType : c.subTypes)
			cards.push_back(p.Add(Defending(PlayType::Run, subType, 3)));
		// The hand takes its copy before the call, because the call shortens the list. Indices
		// then still finds each remaining card at its first position.
		p.Coach().hand = cards;
		p.Decide().DeleteStrongDefenseCardsFromList(cards);
		EXPECT_EQ(Indices(p, cards), c.expect);
	}
}

// The 15 expected yards come once for a mismatch and once for a clutch play on the third card, and
// the two add up.
TEST(CoachMatchup, AddsTheActionCardsYards)
{
	struct Case {
		const char *name;
		OffensivePlay play;
		CardSpec defence;
		int offenceInPlay;
		int gain;
		bool touchdown;
	};
	// From the human's 45 the mismatched run makes 20 + 15 = 35 and falls short. The matched
	// clutch run makes 20 - 10 + 15 = 25. Mismatched and clutch, it makes 20 + 15 + 15 = 50 and
	// scores.
	const std::vector<Case> cases = {
		{"a mismatched run gains 15 more and scores once it reaches the goal",
			Play(PlayType::Run, Direction::Middle, 20), kPassDefence, 1, 35, false},
		{"a matched run gains nothing more", Play(PlayType::Run, Direction::Middle, 20), kGains10, 1, 10,
			false},
		{"a pass too long gains nothing", Play(PlayType::Pass, Direction::Middle, 51), kNoGain, 1, 0, false},
		{"a clutch play on the drive's third card gains 15 more",
			Play(PlayType::Run, Direction::Middle, 20, OffSubType::Clutch), kGains10, 3, 25, false},
		{"not on its second", Play(PlayType::Run, Direction::Middle, 20, OffSubType::Clutch), kGains10, 2, 10,
			false},
		{"a mismatched clutch play on the third card gains both",
			Play(PlayType::Run, Direction::Middle, 20, OffSubType::Clutch), kPassDefence, 3, 50, true},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		// The human is the side moving the ball, so its count decides whether a clutch play is on
		// the third card.
		p.Human().inPlayCount = c.offenceInPlay;
		const int offence = p.Add(Attacking({c.play}));
		const int defence = p.Add(c.defence);
		const PlayResult result = p.Decide().TestMatchup(offence, defence);
		EXPECT_EQ(result.totalGain, c.gain);
		EXPECT_EQ(result.touchdown, c.touchdown);
	}
}

// No defence is involved: the play's yards and the expected 15 are set against the distance to the
// goal, as if each play drew an action card.
TEST(CoachThreatenedTouchdown, CountsTheActionCardOnEveryPlay)
{
	struct Case {
		const char *name;
		OffensivePlay play;
		int position;
		int inPlay;
		bool threatened;
	};
	// 10 + 15 = 25 reaches the goal from 25 and not from 26. On the third card the clutch run
	// makes 10 + 15 + 15 = 40, exactly enough from 40; on the second it stays at 25.
	const std::vector<Case> cases = {
		{"10 yards and the draw reach 25", Play(PlayType::Run, Direction::Middle, 10), 25, 1, true},
		{"not 26", Play(PlayType::Run, Direction::Middle, 10), 26, 1, false},
		{"a pass too long is no threat", Play(PlayType::Pass, Direction::Middle, 40), 20, 1, false},
		{"a clutch play on the third card counts 15 more",
			Play(PlayType::Run, Direction::Middle, 10, OffSubType::Clutch), 40, 3, true},
		{"not on the second", Play(PlayType::Run, Direction::Middle, 10, OffSubType::Clutch), 40, 2, false},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		p.Human().fieldPosition = c.position;
		p.Human().inPlayCount = c.inPlay;
		p.Threat(p.Add(Attacking({c.play})));
		EXPECT_EQ(p.Decide().IsPlayerThreateningTD(), c.threatened);
	}
	// With no threat card on show the answer is false rather than an error.
	CoachPosition none;
	EXPECT_FALSE(none.Decide().IsPlayerThreateningTD());
}

// The card is judged as the coach's attack on its next turn, after the human's present threat has
// been played out against it.
TEST(CoachWastedEffect, JudgesTheCardAsTheNextThreat)
{
	struct Case {
		const char *name;
		OffensivePlay play;
		std::function<void(CoachPosition &)> setup;
		bool threatIsMismatched;  // the human's threat card defends against the play's type
		bool wasted;
	};
	const auto none = [](CoachPosition &) {};
	OffensivePlay mojoRun = Play(PlayType::Run, Direction::Middle, 5, OffSubType::Mojo);
	// This play depends on the previous one having been a run, and Play does not take that
	// condition, so it is set by hand for the two mojo rows.
	mojoRun.racLastPlayCheck = true;
	mojoRun.racLastPlayType = OffensivePlay::RacLastPlayType::Run;
	// The rows stand on both sides of the limits: a hail mary is wasted at 29 yards, and a sneak
	// is wasted at 11 but not at 10. For the spur play the human stays at 45, so a coach at 50 is
	// behind it and one at 40 is ahead.
	const std::vector<Case> cases = {
		{"a clutch play on the drive's first card",
			Play(PlayType::Run, Direction::Middle, 5, OffSubType::Clutch), none, false, true},
		{"a clutch play on its second", Play(PlayType::Run, Direction::Middle, 5, OffSubType::Clutch),
			[](CoachPosition &p) { p.Coach().inPlayCount = 2; }, false, false},
		{"a hail mary short of 30 yards", Play(PlayType::Maul, Direction::Middle, 0, OffSubType::HailMary),
			[](CoachPosition &p) { p.Coach().fieldPosition = 29; }, false, true},
		{"a QB sneak beyond 10 yards", Play(PlayType::Run, Direction::Middle, 0, OffSubType::QBSneak),
			[](CoachPosition &p) { p.Coach().fieldPosition = 11; }, false, true},
		{"a QB sneak at 10", Play(PlayType::Run, Direction::Middle, 0, OffSubType::QBSneak),
			[](CoachPosition &p) { p.Coach().fieldPosition = 10; }, false, false},
		{"taking a knee while level", Play(PlayType::Run, Direction::Middle, 0, OffSubType::TakeKnee), none,
			false, true},
		{"taking a knee while leading", Play(PlayType::Run, Direction::Middle, 0, OffSubType::TakeKnee),
			[](CoachPosition &p) { p.Score(3, 0); }, false, false},
		{"a no-huddle play the threat's defence matches",
			Play(PlayType::Run, Direction::Middle, 5, OffSubType::NoHuddle), none, false, true},
		{"a no-huddle play it mismatches", Play(PlayType::Run, Direction::Middle, 5, OffSubType::NoHuddle),
			none, true, false},
		{"a mojo run after Player2's run", mojoRun,
			[](CoachPosition &p) { p.Coach().prevOffensivePlay = PlayType::Run; }, false, false},
		{"a mojo run after Player2's pass", mojoRun,
			[](CoachPosition &p) { p.Coach().prevOffensivePlay = PlayType::Pass; }, false, true},
		{"a spur play while the human, held at 45, stands nearer its goal than the coach",
			Play(PlayType::Run, Direction::Middle, 5, OffSubType::Spur),
			[](CoachPosition &p) { p.Coach().fieldPosition = 50; }, false, false},
		{"a spur play while the coach stands nearer",
			Play(PlayType::Run, Direction::Middle, 5, OffSubType::Spur),
			[](CoachPosition &p) { p.Coach().fieldPosition = 40; }, false, true},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		// The setup changes the position only. The threat and the judged card are added
		// afterwards, so their ids can be passed to the call.
		c.setup(p);
		// The human's 10-yard run meets a run defence: no gain, so the human stays at 45.
		CardSpec threat = Attacking({Play(PlayType::Run, Direction::Middle, 10)});
		// The human's card becomes the defence against the coach's next play. A run defence
		// matches the no-huddle run and wastes it; a pass defence mismatches it and leaves the
		// effect of use.
		threat.defence = Defence(c.threatIsMismatched ? PlayType::Pass : PlayType::Run, DefSubType::NoGain);
		const int threatId = p.Add(threat);
		const int card = p.Add(Attacking({c.play}));
		EXPECT_EQ(p.Decide().WastesOffensiveEffect(card, threatId), c.wasted);
	}
}

// Unlike the check of the human's threat, this one adds no 15 yards for an expected action card;
// only a clutch play on the third card brings them.
TEST(CoachNextThreat, CountsTheCardsOwnYardsFromItsFieldPosition)
{
	struct Case {
		const char *name;
		OffensivePlay play;
		int coachInPlay;
		int humanPosition;
		bool threatens;
	};
	// The coach stands at 45.
	const std::vector<Case> cases = {
		{"45 yards reach the goal", Play(PlayType::Run, Direction::Middle, 45), 1, 45, true},
		{"44 do not", Play(PlayType::Run, Direction::Middle, 44), 1, 45, false},
		{"a pass too long for the coach is no threat", Play(PlayType::Pass, Direction::Middle, 51), 1, 45,
			false},
		{"a clutch play on the coach's third card counts 15 more",
			Play(PlayType::Run, Direction::Middle, 30, OffSubType::Clutch), 3, 45, true},
		{"not on its second", Play(PlayType::Run, Direction::Middle, 30, OffSubType::Clutch), 2, 45, false},
		// The yardage rule reads the side not moving: a hail mary is worth the human's distance.
		{"a hail mary with the human at 45", Play(PlayType::Maul, Direction::Middle, 0, OffSubType::HailMary),
			1, 45, true},
		{"a hail mary with the human at 29", Play(PlayType::Maul, Direction::Middle, 0, OffSubType::HailMary),
			1, 29, false},
	};
	// From 45 the limit is exact: 45 yards score and 44 do not. The clutch run makes 30 + 15 = 45
	// on the third card and only 30 on the second.
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		p.Coach().inPlayCount = c.coachInPlay;
		// The human's position matters to the hail mary rows: it is worth 45 yards in one, enough
		// from the coach's 45, and falls short in the other.
		p.Human().fieldPosition = c.humanPosition;
		const int card = p.Add(Attacking({c.play}));
		EXPECT_EQ(p.Decide().DoesCardThreatenTD(card, Players::Player2), c.threatens);
	}
}

// The choice here is only where the audible comes from, the saved card or the team deck, so the
// test compares a type and no card.
TEST(CoachLastPlayOfHalf, UsesTheSavedAudibleUnlessANarrowLeadMeetsAMismatch)
{
	struct Case {
		const char *name;
		int savedAudible;  // 0 none, 1 stops the run, 2 stops it but mismatches, 3 lets it score
		bool threat;
		int coachScore;
		int humanScore;
		Type expect;
	};
	// With the mismatching card the rows mark out the narrow lead: at 0 and at 7 points ahead the
	// deck is used, at 8 ahead and at 1 behind the saved card is.
	const std::vector<Case> cases = {
		{"no saved audible: the team deck", 0, true, 0, 0, Type::DiscardForAudibleFromDeck},
		{"no threat: the saved audible", 3, false, 0, 0, Type::DiscardForSavedAudible},
		{"it stops the touchdown", 1, true, 0, 0, Type::DiscardForSavedAudible},
		{"it lets the touchdown in", 3, true, 0, 0, Type::DiscardForAudibleFromDeck},
		{"leading 21-14 it would be a mismatch", 2, true, 21, 14, Type::DiscardForAudibleFromDeck},
		{"leading by 8 it is played", 2, true, 22, 14, Type::DiscardForSavedAudible},
		{"level it would be a mismatch", 2, true, 14, 14, Type::DiscardForAudibleFromDeck},
		{"trailing it is played", 2, true, 13, 14, Type::DiscardForSavedAudible},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CoachPosition p;
		p.view.gameState = GameStates::LastPlayOfHalf;
		p.Score(c.coachScore, c.humanScore);
		// The run is 10 yards from 20, so whether it scores depends on the 15 yards a mismatch
		// adds. Without this call no threat is shown, and even the card that would let the run
		// score is accepted.
		if(c.threat)
			HumanRun(p, 20, 10);
		if(c.savedAudible != 0)
		{
			// The second card mismatches but has two helmets facing the run: 10 - 10 + 15 = 15,
			// short of 20. The third has none: 10 + 15 = 25, a touchdown.
			const CardSpec saved[] = {
				kNoGain, Defending(PlayType::Pass, DefSubType::NoGain, 0, {0, 2, 0}), kPassDefence};
			// The index is one less than the row's number, which is why 0 has to be excluded
			// first. Top card and count are set together to describe a saved deck of one card.
			p.Coach().savedAudibleDeckTop = p.Add(saved[c.savedAudible - 1]);
			p.Coach().savedAudibleDeckCount = 1;
		}
		EXPECT_EQ(p.Decide().GetLastPlayOfHalfAudible(), c.expect);
	}
}

}  // namespace
}  // namespace gridiron::test
