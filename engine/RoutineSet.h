// RoutineSet.h
// The awaiter behind WhenAll and WhenAny: a set of routines (started elsewhere, given by
// handle) and Tasks (started here, as routines on the awaiting routine's owner, when the
// set is awaited). The awaiter goes on when all of them, or the first of them, have ended,
// in the same frame. The Tasks it started belong to it: when the awaiting frame is
// destroyed they are stopped, and WhenAny stops the ones still running once it goes on.
// Routines given by handle are only watched, never stopped.
#pragma once

#include "engine/RoutineHandle.h"
#include "engine/Task.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class RoutineSet {
public:
	enum class Mode { All, Any };

	// One member: a handle, or a released Task frame still to be started.
	struct Item {
		RoutineHandle handle;
		std::coroutine_handle<> frame;
		detail::PromiseBase *promise = nullptr;
	};

	static Item MakeItem(RoutineHandle handle) { return {std::move(handle), {}, nullptr}; }
	template <class T>
	static Item MakeItem(Task<T> &&task)
	{
		auto frame = task.Release();
		return {{}, frame, frame ? &frame.promise() : nullptr};
	}

	RoutineSet(Mode mode, std::vector<Item> items);
	~RoutineSet();
	RoutineSet(const RoutineSet &) = delete;
	RoutineSet &operator=(const RoutineSet &) = delete;

	bool await_ready() const;
	template <class P>
	bool await_suspend(std::coroutine_handle<P> frame)
	{
		return Suspend(*frame.promise().routine, frame);
	}

protected:
	// Called from await_resume: rethrows the failure that ends the wait and returns the index
	// of the first member that has ended.
	std::size_t Finish();

private:
	bool Ready() const;
	bool Suspend(Routine &routine, std::coroutine_handle<> frame);
	void Unregister();

	Mode mode;
	std::vector<Item> items;
	std::vector<bool> owned;
	Routine *waiting = nullptr;
	std::uint64_t ticket = 0;
};

}  // namespace engine
