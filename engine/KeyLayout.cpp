// KeyLayout.cpp
#include "engine/KeyLayout.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <stdexcept>

namespace engine {

void KeyLayout::Begin(std::span<const int> counts)
{
	building = !started || listItems >= 0 || !std::ranges::equal(shape, counts);
	started = true;
	listItems = -1;
	if(building)
	{
		shape.assign(counts.begin(), counts.end());
		Rebuild();
	}
	values.clear();
}

void KeyLayout::BeginList(int items)
{
	building = !started || items != listItems;
	// A list grown keeps the keys of the items it had.
	if(!started || listItems < 0 || items < listItems)
		Rebuild();
	started = true;
	shape.clear();
	listItems = items;
	values.clear();
}

void KeyLayout::Rebuild()
{
	keys.clear();
	order.clear();
	orderedKeys = 0;
	hasLastWrite = false;
}

void KeyLayout::Written()
{
	written.assign(values.begin(), values.end());
	hasLastWrite = true;
}

void KeyLayout::Write(PreferenceStore &store)
{
	Settle();
	for(std::uint32_t i : order)
		store.SetInt(keys[i], values[i]);
	Written();
}

void KeyLayout::Replace(PreferenceStore &store, std::string_view prefix)
{
	Settle();
	family.clear();
	for(std::uint32_t i : order)
		if(std::string_view(keys[i]).starts_with(prefix))
			family.emplace_back(keys[i], values[i]);
		else
			store.SetInt(keys[i], values[i]);
	store.ReplacePrefixed(prefix, family);
	Written();
}

std::span<const PreferenceStore::Entry> KeyLayout::Sorted()
{
	Settle();
	family.clear();
	for(std::uint32_t i : order)
		family.emplace_back(keys[i], values[i]);
	Written();
	return family;
}

bool KeyLayout::AddChanges(EntryChanges &changes)
{
	Settle();
	if(!hasLastWrite)
		return false;
	// A list grown since has its new items' keys after the last write's.
	for(std::uint32_t i : order)
		if(i >= written.size() || values[i] != written[i])
			changes.Set(keys[i], values[i]);
	Written();
	return true;
}

void KeyLayout::Settle()
{
	if(values.size() != keys.size())
	{
		// The next write builds the keys again rather than trust these.
		started = false;
		throw std::logic_error("KeyLayout.Write() - " + std::to_string(values.size()) + " values for "
							   + std::to_string(keys.size())
							   + " keys: the counts given do not determine the keys");
	}
	if(!building)
		return;
	// The new keys in byte order, then merged with the old: of equal keys only the one added
	// last stays, as if they were set in the writer's order.
	newOrder.resize(keys.size() - orderedKeys);
	std::iota(newOrder.begin(), newOrder.end(), static_cast<std::uint32_t>(orderedKeys));
	auto byKey = [this](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; };
	std::ranges::stable_sort(newOrder, byKey);
	const std::size_t old = order.size();
	order.insert(order.end(), newOrder.begin(), newOrder.end());
	std::inplace_merge(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(old), order.end(), byKey);
	std::size_t kept = 0;
	for(std::size_t i = 0; i < order.size(); ++i)
		if(i + 1 == order.size() || keys[order[i]] != keys[order[i + 1]])
			order[kept++] = order[i];
	order.resize(kept);
	orderedKeys = keys.size();
	building = false;
}

}  // namespace engine
