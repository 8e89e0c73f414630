// WhenAll.h
// co_await WhenAll(a, b, ...): goes on when every member has ended (finished, failed or
// stopped), rethrowing the first failure in argument order. Members are RoutineHandles or
// Tasks; see RoutineSet.h for who owns what.
#pragma once

#include "engine/RoutineSet.h"

#include <utility>
#include <vector>

namespace engine {

class AllOf : public RoutineSet {
public:
	explicit AllOf(std::vector<Item> items)
		: RoutineSet(Mode::All, std::move(items))
	{}
	void await_resume() { Finish(); }
};

template <class... Members>
AllOf WhenAll(Members &&...members)
{
	std::vector<RoutineSet::Item> items;
	items.reserve(sizeof...(members));
	(items.push_back(RoutineSet::MakeItem(std::forward<Members>(members))), ...);
	return AllOf(std::move(items));
}

AllOf WhenAll(std::vector<RoutineHandle> handles);

}  // namespace engine
