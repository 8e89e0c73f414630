// Task.h
// The coroutine type of every resumable routine: Task<T> is lazy (nothing runs until it is
// awaited or started on a component), move-only and owns its frame. Awaiting a Task runs it
// at once, in the awaiter's routine, until its first wait; when it ends, its awaiter goes on
// in the same frame with its value or its exception. Destroying a Task destroys its frame and,
// through the Tasks that frame holds, every child frame below it, so destructors run.
//
// A Task only runs inside a routine (Component::StartRoutine): the waits of engine/Wait.h,
// RoutineHandle and WhenAll/WhenAny need the routine that the frame belongs to.
#pragma once

#include "engine/FramePool.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

class Routine;

template <class T = void>
class Task;

namespace detail {

// The part of a Task's promise that does not depend on its value type.
class PromiseBase {
public:
	// Back to the awaiter: when the awaiter started this frame and is still on the stack it
	// simply goes on from there; otherwise it is resumed from here. A routine's root has none.
	class FinalAwaiter {
	public:
		bool await_ready() const noexcept { return false; }
		template <class P>
		std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) const noexcept
		{
			const PromiseBase &promise = frame.promise();
			if(promise.startingInline || !promise.continuation)
				return std::noop_coroutine();
			return promise.continuation;
		}
		void await_resume() const noexcept {}
	};

	// Frames are made and freed by the thousand a match: they are recycled (FramePool.h).
	static void *operator new(std::size_t size) { return FramePool::Allocate(size); }
	static void operator delete(void *frame, std::size_t size) noexcept { FramePool::Free(frame, size); }

	std::suspend_always initial_suspend() const noexcept { return {}; }
	FinalAwaiter final_suspend() const noexcept { return {}; }
	void unhandled_exception() noexcept { failure = std::current_exception(); }

	// The routine this frame runs in; set when it is started or awaited.
	Routine *routine = nullptr;
	// The frame that awaits this one; empty for a routine's root.
	std::coroutine_handle<> continuation;
	// Set while the awaiter runs this frame from inside its co_await.
	bool startingInline = false;
	// The exception that ended the body, if any.
	std::exception_ptr failure;
};

template <class T>
class Promise : public PromiseBase {
public:
	Task<T> get_return_object() noexcept;
	template <class U>
	void return_value(U &&result)
	{
		value.emplace(std::forward<U>(result));
	}
	T TakeValue()
	{
		if(failure)
			std::rethrow_exception(failure);
		return std::move(*value);
	}

private:
	std::optional<T> value;
};

template <>
class Promise<void> : public PromiseBase {
public:
	Task<void> get_return_object() noexcept;
	void return_void() const noexcept {}
	void TakeValue() const
	{
		if(failure)
			std::rethrow_exception(failure);
	}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
	using promise_type = detail::Promise<T>;
	using Handle = std::coroutine_handle<promise_type>;

	// Awaiting a Task: the child takes the awaiter's routine and runs at once. A child that
	// ends without waiting lets the awaiter go on without suspending, so loops over such
	// children do not deepen the stack (symmetric transfer is no tail call in debug builds).
	class Awaiter {
	public:
		explicit Awaiter(Handle frame)
			: frame(frame)
		{}
		bool await_ready() const noexcept { return !frame || frame.done(); }
		template <class P>
		bool await_suspend(std::coroutine_handle<P> awaiting) const noexcept
		{
			promise_type &promise = frame.promise();
			promise.routine = awaiting.promise().routine;
			promise.continuation = awaiting;
			promise.startingInline = true;
			frame.resume();
			promise.startingInline = false;
			return !frame.done();
		}
		T await_resume() const
		{
			if(!frame)
				throw std::logic_error("Task - awaited an empty task");
			return frame.promise().TakeValue();
		}

	private:
		Handle frame;
	};

	// Construction and ownership.
	Task() = default;
	Task(Task &&other) noexcept
		: frame(std::exchange(other.frame, {}))
	{}
	Task &operator=(Task &&other) noexcept
	{
		if(this != &other)
		{
			Reset();
			frame = std::exchange(other.frame, {});
		}
		return *this;
	}
	Task(const Task &) = delete;
	Task &operator=(const Task &) = delete;
	~Task() { Reset(); }

	// Whether the Task holds a frame, and whether that frame has run to its end.
	bool IsValid() const { return static_cast<bool>(frame); }
	bool IsDone() const { return frame && frame.done(); }

	Awaiter operator co_await() &noexcept { return Awaiter(frame); }
	Awaiter operator co_await() &&noexcept { return Awaiter(frame); }

	// Hands the frame over to a routine, which destroys it when it ends or is stopped.
	Handle Release() noexcept { return std::exchange(frame, {}); }

private:
	friend class detail::Promise<T>;

	explicit Task(Handle frame)
		: frame(frame)
	{}
	void Reset() noexcept
	{
		if(frame)
			std::exchange(frame, {}).destroy();
	}

	Handle frame;
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept
{
	return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() noexcept
{
	return Task<void>(Task<void>::Handle::from_promise(*this));
}

}  // namespace detail

}  // namespace engine
