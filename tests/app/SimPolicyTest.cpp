// SimPolicyTest.cpp
// The sides' policies: the policy texts, the card each picks from a dealt hand of the table
// (leftmost, the first listed card held, a seeded random draw that repeats for its seed), and
// the direction each runs a play in.
#include "app/SimPolicy.h"

#include "core/DeckCard.h"
#include "tests/match/MatchTestTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {
namespace {

using Direction = OffensivePlay::PlayDirection;

// For texts a test expects to be good: a bad one throws its reason, which fails the test instead
// of reading an empty optional.
SimPolicy Make(const std::string &text, std::uint64_t seed = 1)
{
	std::string error;
	std::optional<SimPolicy> policy = SimPolicy::Parse(text, seed, error);
	if(!policy)
		throw std::runtime_error(error);
	return *policy;
}

TEST(SimPolicyTest, ReadsThePolicyTexts)
{
	EXPECT_EQ(Make("leftmost").GetKind(), SimPolicy::Kind::Leftmost);
	EXPECT_EQ(Make("random").GetKind(), SimPolicy::Kind::Random);
	SimPolicy scripted = Make("12,3,40");
	EXPECT_EQ(scripted.GetKind(), SimPolicy::Kind::Scripted);
	// The ids keep the order of the text, 12 before 3, because that order is the player's
	// preference.
	EXPECT_EQ(scripted.ScriptedIds(), (std::vector<int>{12, 3, 40}));

	// Refused are an empty text, an unknown word, a list with an empty item, an id below 1 and a
	// number with letters after it.
	for(const char *bad : {"", "left", "3,,4", "3,", ",3", "0", "-2", "7x"})
	{
		std::string error;
		EXPECT_FALSE(SimPolicy::Parse(bad, 1, error)) << bad;
		EXPECT_NE(error.find("bad policy"), std::string::npos) << bad;
	}
}

TEST(SimPolicyTest, PicksCardsOfTheHand)
{
	MatchTestTable table(MatchTestTable::AsLoaded(false));
	PlayerHand &hand = table.Hand(GameControl::Players::Player1);
	table.Deal(hand, {5, 6, 7, 8, 9});
	// Asked of the hand itself, so that the test does not depend on how the hand orders the dealt
	// cards.
	const int leftmost = hand.GetLeftmostCard().cardId;

	EXPECT_EQ(Make("leftmost").ChooseCard(hand).cardId, leftmost);
	// 99 is not in the hand and is passed over; 8 comes next in the list and is taken, though 6 is
	// held as well.
	EXPECT_EQ(Make("99,8,6").ChooseCard(hand).cardId, 8) << "the first listed card that is held";
	EXPECT_EQ(Make("99,98").ChooseCard(hand).cardId, leftmost) << "none held: the leftmost";

	// Each call builds a new policy, so the draws start again from the seed. The chosen card is
	// not played, so the 40 draws are made from the same five cards; with equal chances, one given
	// card is missed by all of them about once in 7,500 runs.
	auto draws = [&hand](std::uint64_t seed) {
		SimPolicy random = Make("random", seed);
		std::vector<int> ids;
		ids.reserve(40);
		for(int i = 0; i < 40; ++i)
			ids.push_back(random.ChooseCard(hand).cardId);
		return ids;
	};
	const std::vector<int> first = draws(7);
	EXPECT_EQ(draws(7), first) << "the same seed draws the same cards";
	EXPECT_NE(draws(8), first);
	const std::set<int> distinct(first.begin(), first.end());
	EXPECT_EQ(distinct, (std::set<int>{5, 6, 7, 8, 9})) << "every card of the hand, and only those";
}

// The second argument is the direction offered. Leftmost and scripted policies return it whatever
// else is in the list; the random one draws from the list.
TEST(SimPolicyTest, RunsTheOfferedPlayUnlessRandom)
{
	const std::vector<Direction> two = {Direction::Left, Direction::Right};
	EXPECT_EQ(Make("leftmost").ChooseDirection(two, Direction::Right), Direction::Right);
	EXPECT_EQ(Make("4,5").ChooseDirection(two, Direction::Left), Direction::Left);

	SimPolicy random = Make("random", 3);
	std::set<Direction> chosen;
	for(int i = 0; i < 40; ++i)
		chosen.insert(random.ChooseDirection(two, Direction::Left));
	EXPECT_EQ(chosen, (std::set<Direction>{Direction::Left, Direction::Right}));
	// With no direction to draw from, the random policy falls back on the offered one.
	EXPECT_EQ(random.ChooseDirection({}, Direction::Middle), Direction::Middle);
}

}  // namespace
}  // namespace gridiron
