// WhenAny.h
// co_await WhenAny(a, b, ...): goes on when the first member ends and gives its index in
// argument order (the lowest index when several end in the same step); rethrows that
// member's failure. The Tasks it started that are still running are then stopped.
#pragma once

#include "engine/RoutineSet.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class AnyOf : public RoutineSet {
public:
	explicit AnyOf(std::vector<Item> items)
		: RoutineSet(Mode::Any, std::move(items))
	{}
	std::size_t await_resume() { return Finish(); }
};

template <class... Members>
AnyOf WhenAny(Members &&...members)
{
	static_assert(sizeof...(members) > 0, "WhenAny needs at least one member");
	std::vector<RoutineSet::Item> items;
	items.reserve(sizeof...(members));
	(items.push_back(RoutineSet::MakeItem(std::forward<Members>(members))), ...);
	return AnyOf(std::move(items));
}

// Throws std::invalid_argument for an empty list.
AnyOf WhenAny(std::vector<RoutineHandle> handles);

}  // namespace engine
