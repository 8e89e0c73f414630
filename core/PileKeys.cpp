// PileKeys.cpp
#include "core/PileKeys.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace gridiron {

void PileKeys::Follow(const std::string &pileName, std::string_view mark)
{
	if(pileName == name && family.size() == name.size() + mark.size() && family.ends_with(mark))
		return;
	name = pileName;
	family = name;
	family.append(mark);
	cardKeys.clear();
	placeOrder.clear();
	own.clear();
}

void PileKeys::Begin(const std::string &pileName, std::string_view mark)
{
	Follow(pileName, mark);
	entries.clear();
}

std::span<const int> PileKeys::PlacesInKeyOrder(int count)
{
	const auto needed = static_cast<std::size_t>(std::max(count, 0));
	if(cardKeys.size() < needed)
	{
		const std::string stem = name + "_Card";
		while(cardKeys.size() < needed)
		{
			const std::string place = stem + std::to_string(cardKeys.size());
			CardKeys &keys = cardKeys.emplace_back();
			for(std::size_t f = 0; f < keys.size(); ++f)
				keys[f] = place + std::string(DeckCard::kSavedFields[f]);
		}
		// "_Card10" sorts before "_Card2": the places' order is their keys'.
		placeOrder.resize(cardKeys.size());
		for(std::size_t i = 0; i < placeOrder.size(); ++i)
			placeOrder[i] = static_cast<int>(i);
		std::ranges::sort(placeOrder, [this](int a, int b) {
			return cardKeys[static_cast<std::size_t>(a)][0] < cardKeys[static_cast<std::size_t>(b)][0];
		});
	}
	// The first places of a longer list keep their order.
	places.clear();
	for(int place : placeOrder)
		if(place < count)
			places.push_back(place);
	return places;
}

void PileKeys::AddCard(int place, const DeckCard &card)
{
	const CardKeys &keys = cardKeys.at(static_cast<std::size_t>(place));
	const std::array<int, DeckCard::kSavedFields.size()> values = card.SavedValues();
	for(std::size_t f = 0; f < keys.size(); ++f)
		entries.emplace_back(keys[f], values[f]);
}

void PileKeys::Add(std::string_view ending, int value)
{
	auto found = std::ranges::find(own, ending, &std::pair<std::string, std::string>::first);
	if(found == own.end())
	{
		own.emplace_back(std::string(ending), name + std::string(ending));
		found = std::prev(own.end());
	}
	entries.emplace_back(found->second, value);
}

void PileKeys::Replace(engine::PreferenceStore &store) const
{
	store.ReplacePrefixed(family, entries);
}

}  // namespace gridiron
