// TweenRunner.cpp
#include "engine/TweenRunner.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// The runner of each living engine. An entry is removed by its runner's destructor, which
// runs when the engine frees its frame hooks, so a later engine at the same address gets a
// fresh runner.
std::unordered_map<const Engine *, TweenRunner *> &Runners()
{
	static std::unordered_map<const Engine *, TweenRunner *> runners;
	return runners;
}

}  // namespace

TweenRunner &TweenRunner::For(Engine &engine)
{
	auto found = Runners().find(&engine);
	if(found != Runners().end())
		return *found->second;
	auto runner = std::make_shared<TweenRunner>(engine);
	Runners()[&engine] = runner.get();
	engine.AddFrameHook(FramePhase::Tweens, [runner](double) { runner->Advance(runner->engine.Now()); });
	return *runner;
}

TweenRunner::TweenRunner(Engine &engine)
	: engine(engine)
{}

TweenRunner::~TweenRunner()
{
	auto found = Runners().find(&engine);
	if(found != Runners().end() && found->second == this)
		Runners().erase(found);
}

void TweenRunner::Add(std::shared_ptr<Tween> tween)
{
	tween->SetStartTime(engine.Now());
	tweens.push_back(std::move(tween));
}

std::size_t TweenRunner::ActiveCount() const
{
	return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(),
		[](const std::shared_ptr<Tween> &tween) { return !tween->IsDone() && !tween->IsNested(); }));
}

void TweenRunner::Advance(double now)
{
	// Indexes: callbacks may add tweens, which move from the next frame on.
	std::size_t count = tweens.size();
	for(std::size_t i = 0; i < count; ++i)
	{
		std::shared_ptr<Tween> tween = tweens[i];
		if(tween->IsNested())
			continue;
		try
		{
			tween->Goto(now - tween->StartTime());
		}
		catch(const std::exception &failure)
		{
			tween->Kill();
			engine.ReportFailure(std::string("TweenRunner.Advance() - a tween failed: ") + failure.what());
		}
	}
	std::erase_if(
		tweens, [](const std::shared_ptr<Tween> &tween) { return tween->IsDone() || tween->IsNested(); });
}

}  // namespace engine
