// CardDictionary.cpp
#include "core/CardDictionary.h"

#include <charconv>
#include <stdexcept>

namespace gridiron {

namespace {

// Shared by GetCardKey and CanonicalId, so keys are built and recognised by the same rule.
constexpr std::string_view kKeyPrefix = "Card";
// Canonical names with larger ids go to the map only, so a stray name cannot make the
// by-id table huge.
constexpr int kMaxIndexedId = 100000;

// The id whose key is exactly this name, or -1.
int CanonicalId(const std::string &name)
{
	if(name.size() <= kKeyPrefix.size() || name.compare(0, kKeyPrefix.size(), kKeyPrefix) != 0)
		return -1;
	const char *first = name.data() + kKeyPrefix.size();
	const char *last = name.data() + name.size();
	int id = 0;
	auto [end, error] = std::from_chars(first, last, id);
	// Trailing characters, as in "Card7x", and numbers too large for an int are refused.
	if(error != std::errc() || end != last || id < 0 || id > kMaxIndexedId)
		return -1;
	// Building the key again rejects other spellings of a number: "Card007" reads as 7, but the
	// key of 7 is "Card7".
	return CardDictionary::GetCardKey(id) == name ? id : -1;
}

}  // namespace

std::string CardDictionary::GetCardKey(int cardId)
{
	return std::string(kKeyPrefix) + std::to_string(cardId);
}

int CardDictionary::GetCardCount() const
{
	return static_cast<int>(dict.size());
}

std::string CardDictionary::GetCardName(int cardId) const
{
	std::ptrdiff_t index = FindIndex(cardId);
	return index < 0 ? std::string() : ChildCard(static_cast<std::size_t>(index)).cardName;
}

const std::string &CardDictionary::GetFace(int cardId) const
{
	return ChildCard(RequireIndex(cardId, "CardDictionary.GetFace()")).face;
}

int CardDictionary::GetCardIdForName(const std::string &cardName) const
{
	// Covers ids 1 up to the card count; the lowest id wins when names repeat.
	for(int id = 1; id <= GetCardCount(); ++id)
		if(GetCardName(id) == cardName)
			return id;
	return -1;
}

void CardDictionary::EnterChild(const std::string &objectName)
{
	// The position is the count before insertion, so children must be entered in the order in
	// which ChildCard numbers them.
	std::size_t index = dict.size();
	if(!dict.emplace(objectName, index).second)
		throw std::invalid_argument("CardDictionary - two cards are named " + objectName);
	int id = CanonicalId(objectName);
	if(id < 0)
		return;
	// Gaps are filled with -1: entering id 50 first makes 51 slots, 50 of them empty.
	if(indexById.size() <= static_cast<std::size_t>(id))
		indexById.resize(static_cast<std::size_t>(id) + 1, -1);
	indexById[static_cast<std::size_t>(id)] = static_cast<std::ptrdiff_t>(index);
}

std::ptrdiff_t CardDictionary::FindIndex(int cardId) const
{
	if(cardId >= 0 && static_cast<std::size_t>(cardId) < indexById.size())
		return indexById[static_cast<std::size_t>(cardId)];
	// Every canonical name in this range is in the table, so an id beyond its end is absent and
	// needs no map lookup.
	if(cardId >= 0 && cardId <= kMaxIndexedId)
		return -1;
	auto it = dict.find(GetCardKey(cardId));
	return it == dict.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

std::size_t CardDictionary::RequireIndex(int cardId, const char *caller) const
{
	std::ptrdiff_t index = FindIndex(cardId);
	if(index < 0)
		throw std::out_of_range(std::string(caller) + " - no card " + GetCardKey(cardId) + " (card id "
								+ std::to_string(cardId) + ")");
	return static_cast<std::size_t>(index);
}

}  // namespace gridiron
