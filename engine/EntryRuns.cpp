// EntryRuns.cpp
#include "engine/EntryRuns.h"

#include <algorithm>
#include <string_view>

namespace engine {

void EntryRuns::Clear()
{
	runs.clear();
}

void EntryRuns::Add(std::span<const Entry> run)
{
	if(!run.empty())
		runs.push_back(run);
}

bool EntryRuns::Before(const Cursor &a, const Cursor &b)
{
	const int order = a.rest.front().first.compare(b.rest.front().first);
	return order < 0 || (order == 0 && a.run < b.run);
}

std::span<const EntryRuns::Entry> EntryRuns::Merged()
{
	merged.clear();
	cursors.clear();
	for(std::size_t r = 0; r < runs.size(); ++r)
		cursors.push_back({runs[r], r});
	std::ranges::sort(cursors, Before);
	auto byKey = [](const Entry &entry) { return entry.first; };
	// The runs lie mostly apart (a deck's keys all sort together): the first run gives every
	// entry before the next run's first key at once, found by a binary search.
	while(!cursors.empty())
	{
		Cursor front = cursors.front();
		cursors.erase(cursors.begin());
		std::size_t take = front.rest.size();
		if(!cursors.empty())
		{
			const Cursor &next = cursors.front();
			const std::string_view bound = next.rest.front().first;
			// A key both give goes first from the run added first, so the later one overrides it.
			take = static_cast<std::size_t>(
				(front.run < next.run ? std::ranges::upper_bound(front.rest, bound, {}, byKey)
									  : std::ranges::lower_bound(front.rest, bound, {}, byKey))
				- front.rest.begin());
		}
		auto first = front.rest.begin();
		if(!merged.empty() && merged.back().first == first->first)
			merged.back().second = (first++)->second;
		merged.insert(merged.end(), first, front.rest.begin() + static_cast<std::ptrdiff_t>(take));
		front.rest = front.rest.subspan(take);
		if(!front.rest.empty())
			cursors.insert(std::ranges::upper_bound(cursors, front, Before), front);
	}
	return merged;
}

}  // namespace engine
