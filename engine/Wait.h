// Wait.h
// The waits a routine can co_await: NextFrame(), Frames(n), Seconds(t), Until(condition),
// FramesWhile(condition) and WhenDone(source). Each suspends the routine's current frame
// until the scheduler finds it due in a routine phase (see Scheduler.h).
//
// Timing: Frames(n) resumes n frames after the one it began in (Frames(0) does not suspend);
// Seconds(t) resumes in the first later frame whose game time is at least start + t;
// Until(condition) is polled once per frame, first in the next frame. FramesWhile(condition)
// is `while(condition) co_await NextFrame();` to the letter (it does not suspend when the
// condition is false at once, and looks at it in each later routine phase at the place that
// loop would), but the routine is not resumed for the looks, so frames in which only such
// looks happen stay quiet for event stepping.
//
// Other engine parts become awaitable through WhenDone: any object with `bool IsDone() const`
// (held by value, by pointer or in a std::shared_ptr). It does not suspend when the source is
// already done, and is polled from the next routine phase on, even the current frame's: a
// tween that completes in frame N's tween phase resumes its awaiter in frame N's routine phase.
// A type can make itself directly awaitable with
//     auto operator co_await() const { return engine::WhenDone(handleToSelf); }
// An exception thrown by a polled condition fails the waiting routine at its co_await.
// Conditions (and IsDone()) read state only, never the clock, and change nothing: event
// stepping also looks at them between frames, to tell whether the next frame would be quiet.
#pragma once

#include "engine/Routine.h"
#include "engine/Scheduler.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Wait {
public:
	enum class Kind { Frames, Seconds, Until, While, WhenDone };

	// A condition wait keeps where it was asked for, so that a driver can name a wait that
	// nothing will end (Scheduler::Waits). What `held` owns lives as long as the wait, which
	// is as long as its routine waits on it: the condition may point at it.
	Wait(Kind kind, int frames, double seconds, std::function<bool()> condition, WaitSite where = {},
		std::shared_ptr<const void> held = nullptr);

	bool await_ready() const;
	template <class P>
	void await_suspend(std::coroutine_handle<P> frame)
	{
		Suspend(*frame.promise().routine, frame);
	}
	void await_resume() const;

private:
	void Suspend(Routine &routine, std::coroutine_handle<> frame);

	Kind kind;
	int frames;
	double seconds;
	std::function<bool()> condition;
	WaitSite where;
	std::shared_ptr<const void> held;
	Routine *routine = nullptr;
};

// The waits.
Wait NextFrame();
Wait Frames(int frames);
Wait Seconds(double seconds);
Wait Until(
	std::function<bool()> condition, const char *file = __builtin_FILE(), unsigned line = __builtin_LINE());
Wait FramesWhile(
	std::function<bool()> condition, const char *file = __builtin_FILE(), unsigned line = __builtin_LINE());

namespace detail {

template <class T>
bool IsSourceDone(const T &source)
{
	if constexpr(std::is_pointer_v<T>)
		return source->IsDone();
	else if constexpr(requires { source.get()->IsDone(); })
		return source.get()->IsDone();
	else
		return source.IsDone();
}

}  // namespace detail

template <class T>
Wait WhenDone(T source, const char *file = __builtin_FILE(), unsigned line = __builtin_LINE())
{
	return Wait(
		Wait::Kind::WhenDone, 0, 0., [source = std::move(source)] { return detail::IsSourceDone(source); },
		WaitSite{file, line});
}

// A shared source (a tween's) is held by the wait and polled through a plain pointer, which
// a std::function keeps without an allocation. An empty one counts as done.
template <class T>
Wait WhenDone(
	std::shared_ptr<T> source, const char *file = __builtin_FILE(), unsigned line = __builtin_LINE())
{
	const T *polled = source.get();
	return Wait(
		Wait::Kind::WhenDone, 0, 0., [polled] { return !polled || polled->IsDone(); }, WaitSite{file, line},
		std::move(source));
}

}  // namespace engine
