// SimLessonAdvice.cpp
#include "app/SimLessonAdvice.h"

#include "core/DefensivePlay.h"
#include "core/PlayerCardDictionary.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace gridiron {

namespace {

// Adds up the helmets of the three areas: 2, 0 and 1 give 3.
int Helmets(const PlayerCardDictionary &cards, int cardId)
{
	const std::array<int, 3> &helmets = cards.GetHelmets(cardId);
	return std::accumulate(helmets.begin(), helmets.end(), 0);
}

// The first card of the row whose key is the least.
template <class Key>
int FirstLeast(const std::vector<int> &row, Key key)
{
	// Of equal keys min_element returns the first, which is what sends ties to the left; an empty
	// row gives the end and so -1.
	const auto least =
		std::min_element(row.begin(), row.end(), [&key](int a, int b) { return key(a) < key(b); });
	return least == row.end() ? -1 : *least;
}

}  // namespace

int SimLessonAdvice::AreasCovered(const PlayerCardDictionary &cards, int cardId)
{
	const std::array<int, 3> &helmets = cards.GetHelmets(cardId);
	return static_cast<int>(
		std::count_if(helmets.begin(), helmets.end(), [](int count) { return count > 0; }));
}

int SimLessonAdvice::DraftPick(const PlayerCardDictionary &cards, const std::vector<int> &pool)
{
	return FirstLeast(pool, [&cards](int cardId) {
		// Both parts are negated so that the least key is the best card. Helmets 1, 1, 1 give (-3,
		// -3) and beat 4, 2, 0 with (-2, -6): areas count before helmets.
		return std::make_tuple(-AreasCovered(cards, cardId), -Helmets(cards, cardId));
	});
}

int SimLessonAdvice::Cut(const PlayerCardDictionary &cards, const std::vector<int> &hand)
{
	// A thin card with 4 helmets has the key (0, 4) and goes before a MINUS with (1, 2), which
	// goes before any other card, such as (2, 2).
	return FirstLeast(hand, [&cards](int cardId) {
		const bool thin = AreasCovered(cards, cardId) <= 1;
		const bool minus = cards.GetDefensivePlays(cardId).defensivePlaySubType
						   == DefensivePlay::DefensivePlaySubType::Minus;
		// Thin coverage first (the fewest helmets of those first), then a MINUS, then the rest.
		return std::make_tuple(thin ? 0 : (minus ? 1 : 2), Helmets(cards, cardId));
	});
}

}  // namespace gridiron
