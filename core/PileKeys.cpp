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
			CardKeys &keys = cardKeys.emplace_back();
			const std::string place = std::to_string(cardKeys.size() - 1);
			for(std::size_t f = 0; f < DeckCard::kSavedFields.size(); ++f)
				keys.starts[f + 1] =
					keys.starts[f] + stem.size() + place.size() + DeckCard::kSavedFields[f].size();
			keys.text.reserve(keys.starts.back());
			for(std::string_view field : DeckCard::kSavedFields)
				keys.text.append(stem).append(place).append(field);
		}
		// "_Card10" sorts before "_Card2": the places' order is their keys'.
		placeOrder.resize(cardKeys.size());
		for(std::size_t i = 0; i < placeOrder.size(); ++i)
			placeOrder[i] = static_cast<int>(i);
		std::ranges::sort(placeOrder, [this](int a, int b) {
			return cardKeys[static_cast<std::size_t>(a)].Key(0)
				   < cardKeys[static_cast<std::size_t>(b)].Key(0);
		});
	}
	if(needed == placeOrder.size())
		return placeOrder;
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
	for(std::size_t f = 0; f < values.size(); ++f)
		entries.emplace_back(keys.Key(f), values[f]);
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
