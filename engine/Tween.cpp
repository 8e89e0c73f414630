// Tween.cpp
#include "engine/Tween.h"

#include "engine/Scheduler.h"

#include <utility>

namespace engine {

void Tween::SetOnComplete(std::function<void()> callback)
{
	onComplete = std::move(callback);
}

void Tween::Kill()
{
	if(done)
		return;
	done = true;
	killed = true;
	eventPending = true;
	// Its captures may hold what the caller wants freed.
	onComplete = nullptr;
	OnKilled();
}

void Tween::Complete()
{
	if(done)
		return;
	if(!TargetAlive())
	{
		Kill();
		return;
	}
	RenderEnd();
	// A callback of a nested part may have killed this one meanwhile.
	if(!done)
		Finish();
}

bool Tween::Goto(double time)
{
	if(done)
		return true;
	if(!TargetAlive())
	{
		Kill();
		return true;
	}
	// Game time is a sum of frame times: sixty frames of 1/60 s end a 1 s tween.
	if(time + Scheduler::kTimeTolerance >= TotalDuration())
		Complete();
	else
		Render(time);
	return done;
}

void Tween::Finish()
{
	done = true;
	eventPending = true;
	// Moved out first, so that its captures are released after it ran, whatever it does.
	std::function<void()> callback = std::move(onComplete);
	onComplete = nullptr;
	if(callback)
		callback();
}

}  // namespace engine
