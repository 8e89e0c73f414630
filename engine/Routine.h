// Routine.h
// One running routine: the root frame of a Task started on a component, the frame it is
// currently suspended in, and the routines that await it. A routine is resumed only through
// a wake ticket handed out when it suspends, so a stale wake (from a wait that belonged to a
// frame since destroyed) can never resume the wrong frame.
//
// Stopping: a routine that is not running has its frames destroyed at once (destructors run)
// and its awaiters go on as if it had finished. A stop requested while the routine itself is
// running takes effect when it next suspends, so it can finish what it was doing. A failure
// (an exception leaving the root) ends the routine and is rethrown at every awaiter; one that
// nobody awaits is written to the debug log with the routine's name.
//
// Engine code and the waits use this class; game code holds RoutineHandles.
#pragma once

#include "engine/RoutineName.h"
#include "engine/Task.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Engine;

class Routine : public std::enable_shared_from_this<Routine> {
public:
	// An awaiter waiting for this routine to end: woken through its ticket, and only when
	// ready (if given) says so.
	struct Waiter {
		std::weak_ptr<Routine> routine;
		std::uint64_t ticket = 0;
		std::function<bool()> ready;
	};

	Routine(Engine &engine, Component *owner, RoutineName name);
	~Routine();
	Routine(const Routine &) = delete;
	Routine &operator=(const Routine &) = delete;

	// Starting: runs the root frame at once until its first wait (or to its end).
	void Begin(std::coroutine_handle<> root, detail::PromiseBase &rootPromise);
	// Marks a routine that never ran (its owner was hidden) as stopped.
	void MarkNeverStarted();

	// State.
	std::string Name() const { return name.Text(); }
	Engine &GetEngine() const { return engine; }
	Component *Owner() const { return owner; }
	bool IsDone() const { return done; }
	bool WasStopped() const { return stopped; }
	bool IsRunning() const { return running; }
	bool Failed() const { return static_cast<bool>(failure); }
	// The failure, marking it as handled by an awaiter (so it is not also logged as unhandled).
	std::exception_ptr ObserveFailure();
	bool FailureObserved() const { return failureObserved; }
	// Writes the failure that nobody awaited to the debug log (through the engine).
	void ReportFailure();

	// Stopping (see the class comment) and dropping without notifying anyone (engine teardown).
	void Stop();
	void Abandon();

	// The suspension protocol of the waits: Suspend() records the frame to resume and returns
	// the ticket; Wake() resumes it if the ticket is still current, optionally making the wait
	// rethrow an exception.
	std::uint64_t Suspend(std::coroutine_handle<> frame);
	bool IsWaitingOn(std::uint64_t waitTicket) const
	{
		return !done && !running && waitTicket != 0 && waitTicket == ticket;
	}
	void Wake(std::uint64_t ticket, std::exception_ptr waitFailure = nullptr);
	std::exception_ptr TakeWaitFailure();

	// Awaiters of this routine's end.
	void AddWaiter(Waiter waiter);
	void RemoveWaiter(const Routine &waiting, std::uint64_t ticket);

private:
	friend class Component;

	void Run();
	void Complete();
	void StopNow(bool notify);
	void DetachFromOwner();
	void NotifyWaiters();

	Engine &engine;
	Component *owner;
	// Where the owner keeps this routine (Component::Forget()).
	std::size_t ownerSlot = 0;
	RoutineName name;

	std::coroutine_handle<> root;
	detail::PromiseBase *rootPromise = nullptr;
	std::coroutine_handle<> suspended;
	std::uint64_t ticket = 0;
	std::uint64_t lastTicket = 0;
	std::exception_ptr waitFailure;

	bool running = false;
	bool stopRequested = false;
	bool done = false;
	bool stopped = false;
	std::exception_ptr failure;
	bool failureObserved = false;

	std::vector<Waiter> waiters;
};

}  // namespace engine
