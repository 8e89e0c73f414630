// PlayerCardDictionaryTest.cpp
#include "core/PlayerCardDictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace gridiron {
namespace {

using Direction = OffensivePlay::PlayDirection;
using PlayType = PlayerCard::PlayType;

// The subtype is not set, as no test here reads it.
OffensivePlay Play(PlayType type, Direction direction, int yards)
{
	OffensivePlay play;
	play.offensivePlayType = type;
	play.playDirection = direction;
	play.offensivePlayYardage = yards;
	return play;
}

PlayerCard MakeCard(int id, std::string name, std::vector<OffensivePlay> plays)
{
	PlayerCard card;
	card.cardId = id;
	card.cardName = std::move(name);
	// The face is built from the id whatever name the card is later stored under, so card 8, added
	// as "Bench", still has the face "Card8".
	card.face = CardDictionary::GetCardKey(id);
	card.offensivePlays = std::move(plays);
	return card;
}

// Cards 1..3 as the loader builds them, then stray children under names that no id builds.
class PlayerCardDictionaryTest : public testing::Test {
protected:
	// The framework makes a new fixture for each test and runs this first, so every TEST_F starts
	// from the same five cards.
	void SetUp() override
	{
		// The second Pass comes after a Run, which shows that repeated types are dropped even when
		// they are not adjacent.
		dictionary.AddCard("Card1",
			MakeCard(1, "ALPHA",
				{Play(PlayType::Pass, Direction::Left, 20), Play(PlayType::Run, Direction::Middle, 10),
					Play(PlayType::Pass, Direction::Right, 15)}));
		// Two plays share the direction Left, so the lookup by direction has to choose between
		// them. The card also shares its name with card 3.
		dictionary.AddCard("Card2",
			MakeCard(2, "TWIN",
				{Play(PlayType::Run, Direction::Left, 5), Play(PlayType::Maul, Direction::Left, 25)}));
		dictionary.AddCard("Card3", MakeCard(3, "TWIN", {}));
		dictionary.AddCard("Card07", MakeCard(7, "LEADING ZERO", {}));
		dictionary.AddCard("Bench", MakeCard(8, "NO KEY", {}));
	}

	PlayerCardDictionary dictionary;
};

// Lookup by id goes through the key built from the id, not through the record's cardId. Id 7
// builds "Card7", so the card stored as "Card07" is counted but cannot be found.
TEST_F(PlayerCardDictionaryTest, KeysArePlainDecimalAndEveryChildCounts)
{
	EXPECT_EQ(CardDictionary::GetCardKey(7), "Card7");
	EXPECT_EQ(CardDictionary::GetCardKey(120), "Card120");
	EXPECT_EQ(dictionary.GetCardCount(), 5);
	EXPECT_EQ(dictionary.GetCardName(7), "");
	EXPECT_THROW(dictionary.GetTeamId(7), std::out_of_range);
}

// An id without a card gives an empty name instead of an exception, be it zero, negative, a gap or
// far beyond the count.
TEST_F(PlayerCardDictionaryTest, CardNameToleratesUnknownIds)
{
	const struct {
		int id;
		const char *name;
	} cases[] = {{1, "ALPHA"}, {3, "TWIN"}, {0, ""}, {-1, ""}, {6, ""}, {1000000000, ""}};
	for(const auto &c : cases)
		EXPECT_EQ(dictionary.GetCardName(c.id), c.name) << "id " << c.id;
}

TEST_F(PlayerCardDictionaryTest, OtherLookupsOfUnknownIdsThrowNamingTheId)
{
	for(int id : {0, 4, -3})
	{
		try
		{
			dictionary.GetTeamId(id);
			// Reached only when nothing was thrown; without it a lookup that wrongly succeeded
			// would pass unnoticed.
			ADD_FAILURE() << "no error for id " << id;
		}
		catch(const std::out_of_range &error)
		{
			std::string message = error.what();
			EXPECT_NE(message.find("Card" + std::to_string(id)), std::string::npos) << message;
			EXPECT_NE(message.find("GetTeamId"), std::string::npos) << message;
		}
	}
	EXPECT_THROW(dictionary.GetHelmets(0), std::out_of_range);
	EXPECT_THROW(dictionary.GetOffensivePlayTypesStr(9), std::out_of_range);
	EXPECT_THROW(dictionary.GetCardIdString(0), std::out_of_range);
	// Id 4 lies within the count of five and still throws, because what matters is whether its key
	// exists.
	EXPECT_THROW(dictionary.GetFace(4), std::out_of_range);
}

// Card 1 lists Pass, Run, Pass and yields Pass, Run. The text joins the same list with slashes,
// and a card without plays gives an empty list and an empty text, not an error.
TEST_F(PlayerCardDictionaryTest, PlayTypesAreDistinctInOrderOfFirstAppearance)
{
	const struct {
		int id;
		std::vector<PlayType> types;
		const char *text;
	} cases[] = {
		{1, {PlayType::Pass, PlayType::Run}, "Pass/Run"},
		{2, {PlayType::Run, PlayType::Maul}, "Run/Maul"},
		{3, {}, ""},
	};
	for(const auto &c : cases)
	{
		EXPECT_EQ(dictionary.GetOffensivePlayTypes(c.id), c.types) << "id " << c.id;
		EXPECT_EQ(dictionary.GetOffensivePlayTypesStr(c.id), c.text) << "id " << c.id;
	}
}

TEST_F(PlayerCardDictionaryTest, OffensivePlayByDirectionTakesTheFirstInArrayOrder)
{
	const OffensivePlay *left = dictionary.GetOffensivePlay(2, Direction::Left);
	// The assertion ends the test on null, before the pointer is dereferenced.
	ASSERT_NE(left, nullptr);
	EXPECT_EQ(left->offensivePlayType, PlayType::Run);
	EXPECT_EQ(left->offensivePlayYardage, 5);
	// A known card without a play in that direction gives null.
	EXPECT_EQ(dictionary.GetOffensivePlay(2, Direction::Right), nullptr);
	ASSERT_NE(dictionary.GetOffensivePlay(1, Direction::Right), nullptr);
	EXPECT_EQ(dictionary.GetOffensivePlay(1, Direction::Right)->offensivePlayYardage, 15);
}

// Ids are tried upwards from 1, so "TWIN" finds card 2 before card 3. The comparison is
// case-sensitive, and -1 means not found. A search that fails also passes id 4, which has no card,
// so the walk must step over gaps without throwing.
TEST_F(PlayerCardDictionaryTest, NameLookupIsExactAndTakesTheLowerId)
{
	EXPECT_EQ(dictionary.GetCardIdForName("TWIN"), 2);
	EXPECT_EQ(dictionary.GetCardIdForName("twin"), -1);
	EXPECT_EQ(dictionary.GetCardIdForName("NOBODY"), -1);
	// Only ids 1 to the count are walked, and id 5 bears no key here.
	EXPECT_EQ(dictionary.GetCardIdForName("LEADING ZERO"), -1);
}

TEST_F(PlayerCardDictionaryTest, IdStringNamesTheFaceAndTheId)
{
	EXPECT_EQ(dictionary.GetCardIdString(1), "Card1(1)");
	EXPECT_EQ(dictionary.GetFace(3), "Card3");
}

// Equal addresses show that the getters refer to the stored record itself. Such a reference must
// not outlive the dictionary.
TEST_F(PlayerCardDictionaryTest, RecordsAreHandedOutNotCopied)
{
	EXPECT_EQ(&dictionary.GetOffensivePlays(1), &dictionary.GetCard(1).offensivePlays);
	EXPECT_EQ(&dictionary.GetHelmets(2), &dictionary.GetCard(2).helmets);
}

// The clash is over the key alone: the second card has another name and is refused, not put in
// place of the first.
TEST(PlayerCardDictionarySetUp, TwoChildrenOfOneNameFail)
{
	PlayerCardDictionary dictionary;
	dictionary.AddCard("Card1", MakeCard(1, "A", {}));
	EXPECT_THROW(dictionary.AddCard("Card1", MakeCard(1, "B", {})), std::invalid_argument);
}

// The keys come from each record's cardId and not from its position in the list, so the second
// record is found under 120 and id 2 has no card.
TEST(PlayerCardDictionarySetUp, BuiltFromRecordsNamesEachChildAfterItsId)
{
	PlayerCardDictionary dictionary({MakeCard(1, "A", {}), MakeCard(120, "B", {})});
	EXPECT_EQ(dictionary.GetCardCount(), 2);
	EXPECT_EQ(dictionary.GetCardName(120), "B");
	EXPECT_EQ(dictionary.GetCardName(2), "");
}

}  // namespace
}  // namespace gridiron
