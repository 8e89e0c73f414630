// HeadlessRunner.h
// Drives an Engine without a window at a fixed simulated frame time (1/60 s unless told
// otherwise). RunUntil() fails loudly when its frame budget runs out, because a routine that
// waits for a dialog has no time limit of its own and a hang must not pass silently.
//
// Event stepping, when turned on, moves the clock over the frames in which nothing would
// happen (Engine::IdleFrames: no routine wakes, no tween begins a pass, calls back or ends,
// no input, no component or hook asks for the frame) instead of running them, tweens moved
// straight to the new time. Everything that routines, the ends of tweens and input decide
// comes out as stepping every frame gives it; what is only drawn in between, and the debug
// lines of conditions polled in between, are left out. A RunUntil() condition must then be
// one that only such changes make true. A driver with a loop of its own asks IdleFrames()
// whether anything is due within the next frames and SkipFrames() to move over them.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

class Engine;

// Thrown by RunUntil() when the condition still does not hold after the budget.
class FrameBudgetExceeded : public std::runtime_error {
public:
	explicit FrameBudgetExceeded(const std::string &what)
		: std::runtime_error(what)
	{}
};

class HeadlessRunner {
public:
	static constexpr double kDefaultFrameTime = 1. / 60.;

	explicit HeadlessRunner(Engine &engine, double frameTime = kDefaultFrameTime);

	Engine &GetEngine() const { return engine; }
	double FrameTime() const { return frameTime; }

	// Event stepping for the runs below; off unless turned on.
	void SetEventStepping(bool on) { eventStepping = on; }
	bool EventStepping() const { return eventStepping; }

	// Runs n frames.
	void RunFrames(int frames);
	// Runs whole frames until at least the given game time has passed; returns the count.
	int RunFor(double seconds);
	// Runs frames until the condition holds (tested before the first frame and after each);
	// returns the frames run. Throws FrameBudgetExceeded, after a log line, when it still
	// does not hold after frameBudget frames.
	int RunUntil(
		const std::function<bool()> &condition, int frameBudget, const std::string &what = "condition");

	// For a loop of its own: how many of the next frames (at most limit) have nothing due, so
	// that frame FrameCount() + IdleFrames(n) + 1 is the first that may, and moving the clock
	// over such frames as that many frames of FrameTime() (std::logic_error past them).
	std::int64_t IdleFrames(std::int64_t limit) const;
	void SkipFrames(std::int64_t frames);
	// Both at once, looking at what is due once: returns the frames skipped (0: none idle).
	std::int64_t SkipIdleFrames(std::int64_t limit);

private:
	// One step of a run with at most `left` frames to go: the idle frames skipped, else one
	// frame run; returns the frames it took.
	std::int64_t Advance(std::int64_t left);

	Engine &engine;
	double frameTime;
	bool eventStepping = false;
};

}  // namespace engine
