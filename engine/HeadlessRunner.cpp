// HeadlessRunner.cpp
#include "engine/HeadlessRunner.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <stdexcept>

namespace engine {

HeadlessRunner::HeadlessRunner(Engine &engine, double frameTime)
	: engine(engine)
	, frameTime(frameTime)
{
	if(!(frameTime > 0.))
		throw std::invalid_argument("HeadlessRunner - the frame time must be positive");
}

void HeadlessRunner::RunFrames(int frames)
{
	for(int i = 0; i < frames; ++i)
		engine.Step(frameTime);
}

int HeadlessRunner::RunFor(double seconds)
{
	int frames = 0;
	double elapsed = 0.;
	while(elapsed + Scheduler::kTimeTolerance < seconds)
	{
		engine.Step(frameTime);
		elapsed += frameTime;
		++frames;
	}
	return frames;
}

int HeadlessRunner::RunUntil(const std::function<bool()> &condition, int frameBudget, const std::string &what)
{
	for(int frames = 0;; ++frames)
	{
		if(condition())
			return frames;
		if(frames >= frameBudget)
			break;
		engine.Step(frameTime);
	}
	std::string message = "HeadlessRunner.RunUntil() - " + what + " still not met after "
						  + std::to_string(frameBudget) + " frames";
	Log::Write(message);
	throw FrameBudgetExceeded(message);
}

}  // namespace engine
