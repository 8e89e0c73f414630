// TweenRunner.cpp
#include "engine/TweenRunner.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

namespace engine {

TweenRunner &TweenRunner::For(Engine &engine)
{
	return engine.Service<TweenRunner>();
}

TweenRunner::TweenRunner(Engine &engine)
	: engine(engine)
{
	Engine::HookSchedule schedule;
	schedule.nextDue = [this] { return NextEventTime(); };
	schedule.runAfterSkip = true;
	// The next event is known whatever changed, and the values in between are shown after a skip.
	schedule.quietAfterChange = [] { return true; };
	hook = engine.AddFrameHook(
		FramePhase::Tweens, [this](double) { Advance(this->engine.Now()); }, std::move(schedule));
}

TweenRunner::~TweenRunner()
{
	engine.RemoveFrameHook(hook);
}

void TweenRunner::Add(std::shared_ptr<Tween> tween)
{
	tween->SetStartTime(engine.Now());
	tweens.push_back(std::move(tween));
	engine.NoteActivity();
}

std::size_t TweenRunner::ActiveCount() const
{
	return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(),
		[](const std::shared_ptr<Tween> &tween) { return !tween->IsDone() && !tween->IsNested(); }));
}

void TweenRunner::Advance(double now)
{
	// Indexes: callbacks may add tweens, which move from the next frame on. The list holds the
	// tweens until the loop ends, so a plain pointer outlives a move of the list.
	std::size_t count = tweens.size();
	for(std::size_t i = 0; i < count; ++i)
	{
		Tween *tween = tweens[i].get();
		if(tween->IsNested())
			continue;
		try
		{
			tween->Goto(now - tween->StartTime());
			if(tween->TakeEvent())
				engine.NoteActivity();
		}
		catch(const std::exception &failure)
		{
			tween->Kill();
			engine.NoteActivity();
			engine.ReportFailure(std::string("TweenRunner.Advance() - a tween failed: ") + failure.what());
		}
	}
	std::erase_if(
		tweens, [](const std::shared_ptr<Tween> &tween) { return tween->IsDone() || tween->IsNested(); });
}

double TweenRunner::NextEventTime() const
{
	double next = std::numeric_limits<double>::infinity();
	const double now = engine.Now();
	for(const std::shared_ptr<Tween> &tween : tweens)
		if(!tween->IsDone() && !tween->IsNested())
			next = std::min(next, tween->StartTime() + tween->NextEventTime(now - tween->StartTime()));
	return next;
}

}  // namespace engine
