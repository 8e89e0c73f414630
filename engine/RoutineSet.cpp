// RoutineSet.cpp
#include "engine/RoutineSet.h"

#include "engine/Component.h"
#include "engine/WhenAll.h"
#include "engine/WhenAny.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Lets one routine await several. Suspend starts the released Task frames on the awaiting
// routine's owner, then gives one shared ticket to the members still going, and Ready decides at a
// member's end whether that ticket is used. Finish unregisters, chooses the result and rethrows a
// failure. The owned flags record which members the set may stop.
RoutineSet::RoutineSet(Mode mode, std::vector<Item> items)
	: mode(mode)
	, items(std::move(items))
	, owned(this->items.size(), false)
{
	// Recorded now because starting a member clears its frame, after which it looks like one given
	// by handle.
	for(std::size_t i = 0; i < this->items.size(); ++i)
		owned[i] = static_cast<bool>(this->items[i].frame);
	if(mode == Mode::Any && this->items.empty())
		throw std::invalid_argument("WhenAny - needs at least one member");
}

RoutineSet::~RoutineSet()
{
	// Done before the members are stopped, since stopping one notifies its waiters and must not
	// wake the frame being destroyed.
	Unregister();
	for(std::size_t i = 0; i < items.size(); ++i)
	{
		if(!owned[i])
			continue;
		// A frame is still held here when the member was never started; its handle is then empty
		// and the Stop below does nothing.
		if(items[i].frame)
			std::exchange(items[i].frame, {}).destroy();
		items[i].handle.Stop();
	}
}

bool RoutineSet::await_ready() const
{
	// Unstarted frames force a pass through Suspend, even if a WhenAny member has already ended,
	// because that is where they are started or destroyed.
	bool unstarted = std::any_of(items.begin(), items.end(), [](const Item &item) { return item.frame; });
	return !unstarted && Ready();
}

bool RoutineSet::Ready() const
{
	// The frame test matters: an unstarted member has an empty handle, which on its own counts as
	// done.
	auto ended = [](const Item &item) { return !item.frame && item.handle.IsDone(); };
	// With no members this is true, so an empty WhenAll does not suspend.
	if(mode == Mode::All)
		return std::all_of(items.begin(), items.end(), ended);
	return std::any_of(items.begin(), items.end(), ended);
}

bool RoutineSet::Suspend(Routine &routine, std::coroutine_handle<> frame)
{
	Component *owner = routine.Owner();
	if(!owner && std::any_of(items.begin(), items.end(), [](const Item &item) { return item.frame; }))
		throw std::logic_error(
			"RoutineSet - routine \"" + routine.Name() + "\" has no owner to start tasks on");
	const char *label = mode == Mode::All ? "/WhenAll:" : "/WhenAny:";
	for(std::size_t i = 0; i < items.size(); ++i)
	{
		if(!items[i].frame)
			continue;
		// WhenAny stops starting members once one has already ended.
		if(mode == Mode::Any && Ready())
		{
			std::exchange(items[i].frame, {}).destroy();
			continue;
		}
		std::coroutine_handle<> start = std::exchange(items[i].frame, {});
		items[i].handle = owner->StartFrame(
			start, items[i].promise, RoutineName(routine.Name() + label + std::to_string(i)));
	}
	// Members may end during their start. Returning false then resumes the awaiting frame at once,
	// with no ticket handed out.
	if(Ready())
		return false;
	waiting = &routine;
	ticket = routine.Suspend(frame);
	for(Item &item : items)
		if(!item.handle.IsDone())
			item.handle.GetRoutine()->AddWaiter(
				{routine.weak_from_this(), ticket, [this] { return Ready(); }});
	return true;
}

void RoutineSet::Unregister()
{
	if(!waiting || !ticket)
		return;
	for(Item &item : items)
		if(item.handle.IsValid())
			item.handle.GetRoutine()->RemoveWaiter(*waiting, ticket);
	waiting = nullptr;
	ticket = 0;
}

std::size_t RoutineSet::Finish()
{
	Unregister();
	std::size_t first = items.size();
	// Goes by position, not by time: if member 0 still runs and members 1 and 2 have both ended,
	// the result is 1.
	for(std::size_t i = 0; i < items.size() && first == items.size(); ++i)
		if(items[i].handle.IsDone())
			first = i;
	std::exception_ptr failure;
	if(mode == Mode::All)
	{
		for(Item &item : items)
		{
			// Every failure is marked as observed, though only the first in member order is
			// rethrown. If members 1 and 3 failed, the awaiter gets that of 1.
			std::exception_ptr itemFailure =
				item.handle.IsValid() ? item.handle.GetRoutine()->ObserveFailure() : nullptr;
			if(!failure)
				failure = itemFailure;
		}
	}
	else if(first < items.size() && items[first].handle.IsValid())
		failure = items[first].handle.GetRoutine()->ObserveFailure();
	// Comes before the rethrow, so the other started members are stopped even when the wait ends
	// in a failure.
	if(mode == Mode::Any)
		for(std::size_t i = 0; i < items.size(); ++i)
			if(owned[i] && i != first)
				items[i].handle.Stop();
	if(failure)
		std::rethrow_exception(failure);
	return first;
}

AllOf WhenAll(std::vector<RoutineHandle> handles)
{
	std::vector<RoutineSet::Item> items;
	items.reserve(handles.size());
	for(RoutineHandle &handle : handles)
		items.push_back(RoutineSet::MakeItem(std::move(handle)));
	return AllOf(std::move(items));
}

AnyOf WhenAny(std::vector<RoutineHandle> handles)
{
	std::vector<RoutineSet::Item> items;
	items.reserve(handles.size());
	for(RoutineHandle &handle : handles)
		items.push_back(RoutineSet::MakeItem(std::move(handle)));
	return AnyOf(std::move(items));
}

}  // namespace engine
