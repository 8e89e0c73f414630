// RoutineHandle.cpp
#include "engine/RoutineHandle.h"

namespace engine {

// Ties an awaiting routine to its target: Register suspends the former and lists its ticket with
// the target, and the destructor removes that entry so none outlives the awaiter.
RoutineHandle::Awaiter::~Awaiter()
{
	if(target && waiting && ticket)
		target->RemoveWaiter(*waiting, ticket);
}

void RoutineHandle::Awaiter::await_resume() const
{
	// Awaiting an empty handle has no target and simply returns.
	if(target)
		if(std::exception_ptr failure = target->ObserveFailure())
			std::rethrow_exception(failure);
}

void RoutineHandle::Awaiter::Register(Routine &routine, std::coroutine_handle<> frame)
{
	waiting = &routine;
	ticket = routine.Suspend(frame);
	target->AddWaiter({routine.weak_from_this(), ticket, {}});
}

void RoutineHandle::Stop() const
{
	if(routine)
		routine->Stop();
}

}  // namespace engine
