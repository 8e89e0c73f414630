// Scheduler.h
// The frame clock and the routines waiting on it. The clock moves once at the start of each
// frame, so everything in a frame (routines, tweens, callbacks) sees the same Now(). The
// waits are kept in the order they began; the routine phase of each frame resumes the ones
// that have become due in that order. Waits that begin during the routine phase are never
// due in the same phase.
//
// Game time is a sum of frame times, so a wait of t seconds is due when Now() is within
// kTimeTolerance of start + t: sixty frames of 1/60 s complete a 1 s wait.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Routine;

// Where a routine asked for a wait: the file and line of the call, which the waits take by
// default arguments.
struct WaitSite {
	const char *file = "";
	unsigned line = 0;
};

class Scheduler {
public:
	static constexpr double kTimeTolerance = 1e-6;
	// Due times of event stepping (Engine::IdleFrames): the next frame, and no frame of its
	// own (only the one after a frame in which something happened).
	static constexpr double kDueNextFrame = -std::numeric_limits<double>::infinity();
	static constexpr double kDueOnChange = std::numeric_limits<double>::infinity();

	// The clock: game time in seconds, frames begun, and the current frame's time step.
	double Now() const { return now; }
	std::int64_t FrameCount() const { return frameCount; }
	double DeltaTime() const { return deltaTime; }

	// Frame steps, called by the engine.
	void BeginFrame(double dt);
	void ResumeDue();

	// Registering waits (engine/Wait.h): the routine resumes through its ticket.
	void WaitFrames(Routine &routine, std::uint64_t ticket, int frames);
	void WaitSeconds(Routine &routine, std::uint64_t ticket, double seconds);
	// A condition polled once per routine phase; the first poll is in the next frame, or,
	// when testNextPhase is set, in the next routine phase even if that is this frame's.
	// Conditions (here and in WaitWhile) read state only, never the clock, and change nothing:
	// event stepping polls them between frames too (ConditionDueNextFrame()).
	void WaitUntil(Routine &routine, std::uint64_t ticket, std::function<bool()> condition,
		bool testNextPhase, WaitSite where = {});
	// A condition looked at once per frame from the next one on, exactly where and when a
	// `while(condition) co_await NextFrame();` loop would look at it: while it holds, the wait
	// takes its place again as that loop's next NextFrame() would, without resuming anyone.
	void WaitWhile(
		Routine &routine, std::uint64_t ticket, std::function<bool()> condition, WaitSite where = {});

	// How many waits are registered (stale ones included until the next routine phase), and
	// whether any routine is waiting at all (stale ones left out).
	std::size_t WaitingCount() const { return waiting.size(); }
	bool AnyWaiting() const;

	// What each waiting routine waits on, in the order the waits began (stale ones left out):
	// a frame count or a time, which the clock brings, or a condition, which only a change
	// elsewhere can make true, with where the routine asked for it. A driver that sees only
	// condition waits while nothing changes, nothing is timed and no input is coming can name
	// the routines that will wait for ever.
	enum class WaitKind { Frames, Seconds, Condition };
	struct WaitView {
		const Routine *routine = nullptr;
		WaitKind kind = WaitKind::Frames;
		WaitSite where;
	};
	std::vector<WaitView> Waits() const;

	// Event stepping: the earliest time a timed wait is due at and the first frame a
	// frame-count wait is due in (kDueOnChange and the largest frame when there are none).
	// Condition waits (Until, While) become due only through changes, which event stepping
	// counts.
	double NextDueTime() const;
	std::int64_t NextDueFrame() const;
	// Whether the next frame's routine phase would resume a routine waiting on a condition,
	// as things stand now (a condition that throws counts as due).
	bool ConditionDueNextFrame() const;
	// Moves the clock over frames that are not run, exactly as that many frames whose
	// routine phase resumes no one: the condition waits that looks keep go after the others.
	void SkipFrames(std::int64_t frames, double dt);
	// Back to a new scheduler's clock, time 0 and frame 0, dropping every wait (Engine::Restart()).
	void Restart();

private:
	enum class Kind { Frames, Seconds, Until, While };
	struct Entry {
		std::shared_ptr<Routine> routine;
		std::uint64_t ticket = 0;
		Kind kind = Kind::Frames;
		// The first frame in which the wait may be due.
		std::int64_t frame = 0;
		double time = 0.;
		std::function<bool()> condition;
		WaitSite where;
	};

	void Add(Routine &routine, std::uint64_t ticket, Kind kind, std::int64_t frame, double time,
		std::function<bool()> condition, WaitSite where = {});

	double now = 0.;
	std::int64_t frameCount = 0;
	double deltaTime = 0.;
	// The frame whose routine phase ran last.
	std::int64_t resumedFrame = -1;

	std::vector<Entry> waiting;
	// The waits the routine phase goes through, swapped with waiting so that neither list
	// gives its memory back.
	std::vector<Entry> current;
};

}  // namespace engine
