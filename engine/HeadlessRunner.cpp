// HeadlessRunner.cpp
#include "engine/HeadlessRunner.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <stdexcept>

namespace engine {

// Builds its runs on Advance(), which runs one engine step or, with event stepping on, jumps a
// stretch of idle frames. It returns the frames taken, at least one, so the loops that count them
// down or up come to an end. The engine is held by reference and must outlive the runner.
HeadlessRunner::HeadlessRunner(Engine &engine, double frameTime)
	: engine(engine)
	, frameTime(frameTime)
{
	// The negated test also rejects NaN.
	if(!(frameTime > 0.))
		throw std::invalid_argument("HeadlessRunner - the frame time must be positive");
}

void HeadlessRunner::RunFrames(int frames)
{
	for(std::int64_t left = frames; left > 0;)
		left -= Advance(left);
}

int HeadlessRunner::RunFor(double seconds)
{
	int frames = 0;
	double elapsed = 0.;
	// The tolerance keeps rounding error in the sum from adding a frame: 0.1 s at 1/60 s takes 6.
	while(elapsed + Scheduler::kTimeTolerance < seconds)
	{
		elapsed += frameTime;
		++frames;
	}
	RunFrames(frames);
	return frames;
}

int HeadlessRunner::RunUntil(const std::function<bool()> &condition, int frameBudget, const std::string &what)
{
	for(std::int64_t frames = 0;;)
	{
		if(condition())
			return static_cast<int>(frames);
		// Tested after the condition, so one met by the last budgeted frame still succeeds, and a
		// budget of 0 still tests once.
		if(frames >= frameBudget)
			break;
		// Passing the remainder keeps an idle jump within the budget.
		frames += Advance(frameBudget - frames);
	}
	std::string message = "HeadlessRunner.RunUntil() - " + what + " still not met after "
						  + std::to_string(frameBudget) + " frames";
	Log::Write(message);
	throw FrameBudgetExceeded(message);
}

std::int64_t HeadlessRunner::IdleFrames(std::int64_t limit) const
{
	return engine.IdleFrames(frameTime, limit);
}

void HeadlessRunner::SkipFrames(std::int64_t frames)
{
	engine.SkipFrames(frames, frameTime);
}

std::int64_t HeadlessRunner::SkipIdleFrames(std::int64_t limit)
{
	return engine.SkipIdleFrames(frameTime, limit);
}

std::int64_t HeadlessRunner::Advance(std::int64_t left)
{
	if(eventStepping)
		if(const std::int64_t idle = SkipIdleFrames(left); idle > 0)
			return idle;
	engine.Step(frameTime);
	return 1;
}

}  // namespace engine
