// Wait.cpp
#include "engine/Wait.h"

#include "engine/Engine.h"

#include <stdexcept>
#include <utility>

namespace engine {

// Carries one co_await from request to resumption. await_ready() may let the routine go straight
// on; otherwise Suspend() hands the wait to the scheduler, and await_resume() rethrows a failure
// recorded meanwhile. The condition moves to the scheduler on suspension, so a Wait serves a
// single await.
Wait::Wait(Kind kind, int frames, double seconds, std::function<bool()> condition, WaitSite where,
	std::shared_ptr<const void> held)
	: kind(kind)
	, frames(frames)
	, seconds(seconds)
	, condition(std::move(condition))
	, where(where)
	, held(std::move(held))
{
	// The parameter has been moved from by now, so the member is what must be tested.
	if((kind == Kind::Until || kind == Kind::While || kind == Kind::WhenDone) && !this->condition)
		throw std::invalid_argument("Wait - a condition wait needs a condition");
}

bool Wait::await_ready() const
{
	switch(kind)
	{
	case Kind::Frames:
		return frames <= 0;
	case Kind::WhenDone:
		return condition();
	case Kind::While:
		return !condition();
	case Kind::Seconds:
	case Kind::Until:
		// Until suspends even when its condition already holds, unlike WhenDone.
		return false;
	}
	return false;
}

void Wait::Suspend(Routine &waiting, std::coroutine_handle<> frame)
{
	// Stays null when nothing suspends, which lets await_resume() skip the failure check.
	routine = &waiting;
	std::uint64_t ticket = waiting.Suspend(frame);
	Scheduler &scheduler = waiting.GetEngine().GetScheduler();
	switch(kind)
	{
	case Kind::Frames:
		scheduler.WaitFrames(waiting, ticket, frames);
		break;
	case Kind::Seconds:
		scheduler.WaitSeconds(waiting, ticket, seconds);
		break;
	case Kind::Until:
		// The flag is the only difference from WhenDone, whose polling may begin in the current
		// frame's routine phase.
		scheduler.WaitUntil(waiting, ticket, std::move(condition), false, where);
		break;
	case Kind::While:
		scheduler.WaitWhile(waiting, ticket, std::move(condition), where);
		break;
	case Kind::WhenDone:
		scheduler.WaitUntil(waiting, ticket, std::move(condition), true, where);
		break;
	}
}

void Wait::await_resume() const
{
	if(routine)
		if(std::exception_ptr failure = routine->TakeWaitFailure())
			std::rethrow_exception(failure);
}

Wait NextFrame()
{
	return Wait(Wait::Kind::Frames, 1, 0., {});
}

Wait Frames(int frames)
{
	return Wait(Wait::Kind::Frames, frames, 0., {});
}

Wait Seconds(double seconds)
{
	return Wait(Wait::Kind::Seconds, 0, seconds, {});
}

Wait Until(std::function<bool()> condition, const char *file, unsigned line)
{
	return Wait(Wait::Kind::Until, 0, 0., std::move(condition), {file, line});
}

Wait FramesWhile(std::function<bool()> condition, const char *file, unsigned line)
{
	return Wait(Wait::Kind::While, 0, 0., std::move(condition), {file, line});
}

}  // namespace engine
