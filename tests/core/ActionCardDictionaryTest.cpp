// ActionCardDictionaryTest.cpp
#include "core/ActionCardDictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gridiron {
namespace {

// Reads values back from a dictionary holding one card, id 1, then asks for ids it lacks. A
// missing name comes back empty, while missing numbers throw std::out_of_range.
TEST(ActionCardDictionaryTest, ReadsEachValueAndRefusesUnknownIds)
{
	ActionCard card;
	card.cardId = 1;
	card.cardName = "ONE";
	card.runYards = 15;
	card.passYards = 10;
	card.penaltyType = ActionCard::PenaltyType::Defense;
	card.injury = true;
	// Zero is a real value here, so it cannot double as the answer for an unknown id.
	card.fgCheck = 0;
	ActionCardDictionary dictionary({card});

	EXPECT_EQ(dictionary.GetRunYards(1), 15);
	EXPECT_EQ(dictionary.GetPassYards(1), 10);
	EXPECT_EQ(dictionary.GetPenaltyType(1), ActionCard::PenaltyType::Defense);
	EXPECT_TRUE(dictionary.GetInjury(1));
	EXPECT_EQ(dictionary.GetFGCheck(1), 0);
	EXPECT_EQ(dictionary.GetCardName(2), "");
	EXPECT_THROW(dictionary.GetFGCheck(2), std::out_of_range);
	EXPECT_THROW(dictionary.GetRunYards(0), std::out_of_range);
}

}  // namespace
}  // namespace gridiron
