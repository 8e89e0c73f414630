// HeadlessRunner.h
// Drives an Engine without a window at a fixed simulated frame time (1/60 s unless told
// otherwise). RunUntil() fails loudly when its frame budget runs out, because a routine that
// waits for a dialog has no time limit of its own and a hang must not pass silently.
#pragma once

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

	// Runs n frames.
	void RunFrames(int frames);
	// Runs whole frames until at least the given game time has passed; returns the count.
	int RunFor(double seconds);
	// Runs frames until the condition holds (tested before the first frame and after each);
	// returns the frames run. Throws FrameBudgetExceeded, after a log line, when it still
	// does not hold after frameBudget frames.
	int RunUntil(
		const std::function<bool()> &condition, int frameBudget, const std::string &what = "condition");

private:
	Engine &engine;
	double frameTime;
};

}  // namespace engine
