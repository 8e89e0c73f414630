// Routine.cpp
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/Engine.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

// Drives one coroutine from its first resume to its end or stop. Begin and Wake both go through
// Run, which resumes the suspended frame and then decides whether the routine has completed, must
// stop or is waiting again. Complete and StopNow set done before they destroy the root frame,
// detach from the owner and deal with the waiters, so code re-entered from those steps sees a
// finished routine.
Routine::Routine(Engine &engine, Component *owner, RoutineName name)
	: engine(engine)
	, owner(owner)
	, name(std::move(name))
{}

Routine::~Routine()
{
	if(root)
		std::exchange(root, {}).destroy();
}

void Routine::Begin(std::coroutine_handle<> rootFrame, detail::PromiseBase &promise)
{
	root = rootFrame;
	rootPromise = &promise;
	// Must be set before Run, because the awaiters find their routine through the frame's promise.
	rootPromise->routine = this;
	suspended = rootFrame;
	Run();
}

void Routine::MarkNeverStarted()
{
	done = true;
	stopped = true;
	owner = nullptr;
}

std::exception_ptr Routine::ObserveFailure()
{
	if(failure)
		failureObserved = true;
	return failure;
}

void Routine::ReportFailure()
{
	if(!failure)
		return;
	std::string what = "unknown exception";
	try
	{
		std::rethrow_exception(ObserveFailure());
	}
	catch(const std::exception &error)
	{
		what = error.what();
	}
	catch(...)
	{}
	engine.ReportFailure("Routine.ReportFailure() - routine \"" + name.Text() + "\" failed: " + what);
}

void Routine::Stop()
{
	if(done)
		return;
	if(running)
	{
		// A frame cannot be destroyed while it is executing, so Run carries out the stop once
		// resume returns.
		stopRequested = true;
		return;
	}
	StopNow(!engine.TearingDown());
}

void Routine::Abandon()
{
	// Unlike StopNow, this neither calls the owner's Forget nor wakes the waiters.
	if(done)
		return;
	done = true;
	stopped = true;
	ticket = 0;
	suspended = {};
	rootPromise = nullptr;
	if(root)
		std::exchange(root, {}).destroy();
	waiters.clear();
	owner = nullptr;
}

std::uint64_t Routine::Suspend(std::coroutine_handle<> frame)
{
	suspended = frame;
	// Tickets count up from 1 and 0 means not waiting. If the first wait got 1 and the routine now
	// waits on 2, a late Wake(1) fails IsWaitingOn and does nothing.
	ticket = ++lastTicket;
	return ticket;
}

void Routine::Wake(std::uint64_t waitTicket, std::exception_ptr failureToThrow)
{
	if(!IsWaitingOn(waitTicket))
		return;
	ticket = 0;
	waitFailure = std::move(failureToThrow);
	Run();
}

std::exception_ptr Routine::TakeWaitFailure()
{
	return std::exchange(waitFailure, nullptr);
}

void Routine::AddWaiter(Waiter waiter)
{
	waiters.push_back(std::move(waiter));
}

void Routine::RemoveWaiter(const Routine &waiting, std::uint64_t waitTicket)
{
	// Tickets are counted per routine, so two waiters can hold the same number; the routine must
	// match too.
	std::erase_if(waiters, [&](const Waiter &waiter) {
		return waiter.ticket == waitTicket && waiter.routine.lock().get() == &waiting;
	});
}

// Resumes the suspended frame; it runs until the routine waits again or its root ends. Every
// caller (the start, the scheduler, an awaited routine's end) holds the routine by a shared
// pointer, so it outlives the run even when its owner forgets it.
void Routine::Run()
{
	std::coroutine_handle<> frame = std::exchange(suspended, {});
	engine.NoteActivity();
	running = true;
	engine.EnterRoutine();
	frame.resume();
	running = false;
	// Checked before stopRequested: a routine that reached its end during this run completes
	// normally and does not count as stopped.
	if(root.done())
		Complete();
	else if(stopRequested)
		StopNow(!engine.TearingDown());
	engine.LeaveRoutine();
}

void Routine::Complete()
{
	done = true;
	// The promise lives in the root frame, so the failure is copied out before the frame is
	// destroyed.
	failure = rootPromise->failure;
	rootPromise = nullptr;
	std::exchange(root, {}).destroy();
	DetachFromOwner();
	if(failure)
	{
		// Worked out before NotifyWaiters empties the list.
		bool awaited = std::any_of(waiters.begin(), waiters.end(), [](const Waiter &waiter) {
			auto routine = waiter.routine.lock();
			return routine && routine->IsWaitingOn(waiter.ticket);
		});
		if(awaited)
			failureObserved = true;
		else
			engine.NoteUnobservedFailure(shared_from_this());
	}
	NotifyWaiters();
}

void Routine::StopNow(bool notify)
{
	if(done)
		return;
	// Marked done first: destructors running below may try to stop this routine again.
	done = true;
	engine.NoteActivity();
	stopped = true;
	stopRequested = false;
	ticket = 0;
	suspended = {};
	rootPromise = nullptr;
	if(root)
		std::exchange(root, {}).destroy();
	DetachFromOwner();
	if(notify)
		NotifyWaiters();
	else
		waiters.clear();
}

void Routine::DetachFromOwner()
{
	if(Component *component = std::exchange(owner, nullptr))
		component->Forget(*this);
}

void Routine::NotifyWaiters()
{
	// The list is moved out because a woken routine may add or remove waiters here while the loop
	// runs.
	std::vector<Waiter> list = std::move(waiters);
	waiters.clear();
	for(Waiter &waiter : list)
	{
		std::shared_ptr<Routine> routine = waiter.routine.lock();
		// Checked again for each waiter, since an earlier wake may have moved this one on, and
		// before ready, which may refer to an awaiter in the waiting frame.
		if(!routine || !routine->IsWaitingOn(waiter.ticket))
			continue;
		if(!waiter.ready || waiter.ready())
			routine->Wake(waiter.ticket);
	}
}

}  // namespace engine
