// SimLessonAdviceTest.cpp
// The halftime lessons' advice as the scripted player follows it, over a small dictionary:
// the draft takes the widest defensive coverage, then the most helmets, the leftmost of equals;
// the cut takes the thinly covered first (none before one area, then the fewest helmets), then
// a MINUS, then the fewest helmets.
#include "app/SimLessonAdvice.h"

#include "core/PlayerCardDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron {
namespace {

using SubType = DefensivePlay::DefensivePlaySubType;

PlayerCard Card(int cardId, std::array<int, 3> helmets, SubType subType = SubType::EndDrive)
{
	PlayerCard card;
	card.cardId = cardId;
	card.helmets = helmets;
	card.defensivePlays.defensivePlaySubType = subType;
	return card;
}

const PlayerCardDictionary &Cards()
{
	static const PlayerCardDictionary cards({
		Card(1, {0, 0, 0}),                  // no coverage
		Card(2, {3, 0, 0}),                  // one area, three helmets
		Card(3, {1, 0, 0}),                  // one area, one helmet
		Card(4, {1, 1, 0}),                  // two areas
		Card(5, {2, 2, 0}),                  // two areas, more helmets
		Card(6, {1, 1, 1}),                  // three areas
		Card(7, {2, 2, 1}, SubType::Minus),  // three areas, but a MINUS
		Card(8, {1, 1, 0}),                  // equal to 4
	});
	return cards;
}

TEST(SimLessonAdviceTest, DraftsTheWidestCoverageAndCutsTheThinnestThenAMinus)
{
	struct Case {
		std::string what;
		std::vector<int> row;
		int drafted;
		int cut;
	};
	const std::vector<Case> cases = {
		{"three areas beat more helmets on two; the MINUS goes after the thin", {5, 6, 7, 3}, 7, 3},
		{"equal coverage: more helmets drafted; of equals the leftmost cut", {8, 4, 5}, 5, 8},
		{"no coverage is cut before one area", {2, 1, 4}, 4, 1},
		{"of one-area players the fewest helmets is cut", {2, 3, 6}, 6, 3},
		{"no thin player: the MINUS", {6, 7, 5}, 7, 7},
		{"an empty row", {}, -1, -1},
	};
	for(const Case &c : cases)
	{
		EXPECT_EQ(SimLessonAdvice::DraftPick(Cards(), c.row), c.drafted) << c.what;
		EXPECT_EQ(SimLessonAdvice::Cut(Cards(), c.row), c.cut) << c.what;
	}
}

}  // namespace
}  // namespace gridiron
