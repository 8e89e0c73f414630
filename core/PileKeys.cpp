// PileKeys.cpp
#include "core/PileKeys.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace gridiron {

// Gives a pile's saved values either as a whole list or as the changes since its last save. Follow
// ties the cached keys to one name and mark and drops them when either differs. Begin or
// BeginChanges opens a save, AddCard and Add pass on each value and remember it, and End makes
// what was given the base of the next comparison. Only a whole save fills entries, which Replace
// then stores.
void PileKeys::Follow(const std::string &pileName, std::string_view mark)
{
	// The name, the length and the ending together prove that family is name plus mark, without
	// building a string to compare.
	if(pileName == name && family.size() == name.size() + mark.size() && family.ends_with(mark))
		return;
	name = pileName;
	family = name;
	family.append(mark);
	cardKeys.clear();
	placeOrder.clear();
	own.clear();
	begun = false;
	lastSaveEnded = false;
}

void PileKeys::Begin(const std::string &pileName, std::string_view mark)
{
	Follow(pileName, mark);
	Start(nullptr);
}

bool PileKeys::BeginChanges(const std::string &pileName, std::string_view mark, engine::EntryChanges &into)
{
	Follow(pileName, mark);
	// Start clears lastSaveEnded and only End sets it, so after a save that broke off this refuses
	// until a whole save has ended.
	if(!lastSaveEnded)
		return false;
	Start(&into);
	return true;
}

void PileKeys::Start(engine::EntryChanges *into)
{
	// A save that did not end (a throw) left what it gave noted: the last save is no longer
	// known, and this one must not take those for its own.
	if(begun)
	{
		for(CardKeys &keys : cardKeys)
			keys.given.now = false;
		for(OwnKey &key : own)
			key.given.now = false;
	}
	begun = true;
	lastSaveEnded = false;
	changes = into;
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
			// Running offsets: a 6-letter stem, a 1-digit place and a 3-letter ending put the end
			// of the first key, and the start of the second, at 10.
			for(std::size_t f = 0; f < DeckCard::kSavedFields.size(); ++f)
				keys.starts[f + 1] =
					keys.starts[f] + stem.size() + place.size() + DeckCard::kSavedFields[f].size();
			keys.text.reserve(keys.starts.back());
			for(std::string_view field : DeckCard::kSavedFields)
				keys.text.append(stem).append(place).append(field);
		}
		// "_Card10" sorts before "_Card2": the places' order is their keys'.
		placeOrder.resize(cardKeys.size());
		// The whole order is sorted again because new places fall between old ones: eleven places
		// give 0, 1, 10, 2 and so on to 9.
		for(std::size_t i = 0; i < placeOrder.size(); ++i)
			placeOrder[i] = static_cast<int>(i);
		std::ranges::sort(placeOrder, [this](int a, int b) {
			return cardKeys[static_cast<std::size_t>(a)].Key(0)
				   < cardKeys[static_cast<std::size_t>(b)].Key(0);
		});
	}
	// The span returned views a member vector, so it must be used before the next call that
	// changes the places.
	if(needed == placeOrder.size())
		return placeOrder;
	// The first places of a longer list keep their order.
	places.clear();
	for(int place : placeOrder)
		if(place < count)
			places.push_back(place);
	return places;
}

bool PileKeys::Give(Given &given)
{
	given.now = true;
	// given.last stays as it was until End, so a new key counts as new for the whole of this save.
	return !given.last;
}

void PileKeys::AddCard(int place, const DeckCard &card)
{
	CardKeys &keys = cardKeys.at(static_cast<std::size_t>(place));
	// A place missing from the last save sends every field, even one equal to a remembered value,
	// since its keys may have been deleted.
	const std::array<int, DeckCard::kSavedFields.size()> values = card.SavedValues();
	const bool added = Give(keys.given);
	for(std::size_t f = 0; f < values.size(); ++f)
		if(!changes)
			entries.emplace_back(keys.Key(f), values[f]);
		else if(added || values[f] != keys.values[f])
			changes->Set(keys.Key(f), values[f]);
	keys.values = values;
}

void PileKeys::Add(std::string_view ending, int value)
{
	auto found = std::ranges::find(own, ending, &OwnKey::ending);
	if(found == own.end())
	{
		own.push_back({std::string(ending), name + std::string(ending), 0, {}});
		found = std::prev(own.end());
	}
	const bool added = Give(found->given);
	if(!changes)
		entries.emplace_back(found->key, value);
	else if(added || value != found->value)
		changes->Set(found->key, value);
	// Remembered in a whole save too, so that a save by changes can follow it.
	found->value = value;
}

void PileKeys::End()
{
	for(CardKeys &keys : cardKeys)
	{
		// A pile that shrank from five cards to three deletes the keys of places 3 and 4 here.
		if(changes && keys.given.last && !keys.given.now)
			for(std::size_t f = 0; f < DeckCard::kSavedFields.size(); ++f)
				changes->Delete(keys.Key(f));
		keys.given = {keys.given.now, false};
	}
	for(OwnKey &key : own)
	{
		if(changes && key.given.last && !key.given.now)
			changes->Delete(key.key);
		key.given = {key.given.now, false};
	}
	changes = nullptr;
	begun = false;
	lastSaveEnded = true;
}

void PileKeys::Replace(engine::PreferenceStore &store) const
{
	store.ReplacePrefixed(family, entries);
}

}  // namespace gridiron
