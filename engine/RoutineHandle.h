// RoutineHandle.h
// What StartRoutine returns: a shared view of a started routine that can be polled, stopped
// or awaited. Awaiting a finished (or stopped) routine does not suspend; otherwise the
// awaiter goes on in the same frame in which the routine ends. A routine's failure is
// rethrown at its awaiter. Dropping the handle does not stop the routine.
#pragma once

#include "engine/Routine.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class RoutineHandle {
public:
	class Awaiter {
	public:
		explicit Awaiter(std::shared_ptr<Routine> target)
			: target(std::move(target))
		{}
		~Awaiter();
		Awaiter(const Awaiter &) = delete;
		Awaiter &operator=(const Awaiter &) = delete;

		bool await_ready() const noexcept { return !target || target->IsDone(); }
		template <class P>
		void await_suspend(std::coroutine_handle<P> frame)
		{
			Register(*frame.promise().routine, frame);
		}
		void await_resume() const;

	private:
		void Register(Routine &routine, std::coroutine_handle<> frame);

		std::shared_ptr<Routine> target;
		Routine *waiting = nullptr;
		std::uint64_t ticket = 0;
	};

	RoutineHandle() = default;
	explicit RoutineHandle(std::shared_ptr<Routine> routine)
		: routine(std::move(routine))
	{}

	// State: an empty handle counts as done.
	bool IsValid() const { return static_cast<bool>(routine); }
	bool IsDone() const { return !routine || routine->IsDone(); }
	bool WasStopped() const { return routine && routine->WasStopped(); }
	bool Failed() const { return routine && routine->Failed(); }
	std::string Name() const { return routine ? routine->Name() : std::string(); }

	// Stops the routine (deferred to its next wait when it is the one running).
	void Stop() const;

	Awaiter operator co_await() const { return Awaiter(routine); }

	const std::shared_ptr<Routine> &GetRoutine() const { return routine; }

private:
	std::shared_ptr<Routine> routine;
};

}  // namespace engine
