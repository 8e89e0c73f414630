// SimLessonAdvice.h
#pragma once

#include <vector>

namespace gridiron {

class PlayerCardDictionary;

// The halftime advice of the practice match's lessons, as the scripted player follows it: draft
// good defensive players, those whose helmets cover the most areas of the field (two or more
// are worth considering), then the most helmets; cut first every player whose helmets cover
// only one area (or none), then a player whose defensive play is a MINUS, and, when the advice
// runs out, the player with the fewest helmets. Ties go to the card further left.
class SimLessonAdvice {
public:
	// The card to draft of the pool, the card to cut of the hand, both given from the left;
	// -1 for an empty row.
	static int DraftPick(const PlayerCardDictionary &cards, const std::vector<int> &pool);
	static int Cut(const PlayerCardDictionary &cards, const std::vector<int> &hand);
	// The areas of the field the card's helmets cover.
	static int AreasCovered(const PlayerCardDictionary &cards, int cardId);
};

}  // namespace gridiron
