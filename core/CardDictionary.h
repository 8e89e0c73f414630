// CardDictionary.h
#pragma once

#include "core/Card.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace gridiron {

// The base of the two card dictionaries. Each card is a child entered under an object name;
// a card is found by id through the key "Card" + the id in plain decimal, so a child named
// "Card07" counts but is never found. Lookups by id are O(1). The dictionary is filled
// once and only read afterwards; references it hands out stay valid for its lifetime.
class CardDictionary {
public:
	CardDictionary() = default;
	CardDictionary(const CardDictionary &) = default;
	CardDictionary(CardDictionary &&) = default;
	CardDictionary &operator=(const CardDictionary &) = default;
	CardDictionary &operator=(CardDictionary &&) = default;
	virtual ~CardDictionary() = default;

	// The key of a card id: "Card" + the id in plain decimal.
	static std::string GetCardKey(int cardId);

	// Counting and names. GetCardName is the only lookup that tolerates an unknown id (it
	// gives the empty text); the others throw std::out_of_range naming the id.
	int GetCardCount() const;
	std::string GetCardName(int cardId) const;
	const std::string &GetFace(int cardId) const;
	// The lowest id whose name equals cardName exactly; -1 when none.
	int GetCardIdForName(const std::string &cardName) const;

	// The picture of a card's back.
	std::string back;

protected:
	// Enters the next child under its object name. A name entered twice throws.
	void EnterChild(const std::string &objectName);
	// The child index bearing the key of cardId, or -1.
	std::ptrdiff_t FindIndex(int cardId) const;
	// The child index bearing the key of cardId; throws naming the caller and the id.
	std::size_t RequireIndex(int cardId, const char *caller) const;
	virtual const Card &ChildCard(std::size_t index) const = 0;

	// Object name to child index.
	std::unordered_map<std::string, std::size_t> dict;

private:
	// Child index per id for names in canonical form; -1 where no child has that key.
	std::vector<std::ptrdiff_t> indexById;
};

}  // namespace gridiron
