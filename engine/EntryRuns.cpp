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

std::size_t EntryRuns::TakenBefore(std::span<const Entry> run, std::string_view bound, bool withBound)
{
	auto before = [bound, withBound](
					  const Entry &entry) { return withBound ? entry.first <= bound : entry.first < bound; };
	// Most often the whole run comes first (a pile before the next writer's keys), or just its
	// first few entries (the controller's keys, scattered among the piles'): a search that
	// gallops from the front finds either in a few comparisons. The first entry always goes.
	if(before(run.back()))
		return run.size();
	std::size_t low = 1;   // every entry before low goes
	std::size_t high = 2;  // the entry before high stays, once high stops growing
	while(high < run.size() && before(run[high - 1]))
	{
		low = high;
		high *= 2;
	}
	high = std::min(high, run.size());
	return static_cast<std::size_t>(std::partition_point(run.begin() + static_cast<std::ptrdiff_t>(low),
										run.begin() + static_cast<std::ptrdiff_t>(high - 1), before)
									- run.begin());
}

std::span<const EntryRuns::Entry> EntryRuns::Merged()
{
	merged.clear();
	cursors.clear();
	for(std::size_t r = 0; r < runs.size(); ++r)
		cursors.push_back({runs[r], r});
	std::ranges::sort(cursors, Before);
	// The runs lie mostly apart (a deck's keys all sort together): the first run gives every
	// entry before the next run's first key at once.
	while(!cursors.empty())
	{
		Cursor front = cursors.front();
		cursors.erase(cursors.begin());
		std::size_t take = front.rest.size();
		if(!cursors.empty())
		{
			const Cursor &next = cursors.front();
			// A key both give goes first from the run added first, so the later one overrides it.
			take = TakenBefore(front.rest, next.rest.front().first, front.run < next.run);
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
