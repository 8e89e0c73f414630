// Benchmark of the value-animation library: 1,000 tweens running at once, advanced by whole
// engine frames of 1/60 s. The rate is frames per second (each frame moves every tween once).
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/TweenRunner.h"
#include "engine/Tweens.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kTweens = 1000;

void SimultaneousTweens(benchmark::State &state)
{
	engine::Engine engine;
	engine::Scene &scene = engine.Scenes().ActiveScene();
	std::vector<engine::TweenHandle> tweens;
	tweens.reserve(kTweens);
	for(int i = 0; i < kTweens; ++i)
	{
		engine::SceneObject &object = scene.CreateObject("Card" + std::to_string(i));
		// Endless yoyos, so that every frame of the run has the full count moving.
		tweens.push_back(engine::Tweens::MoveLocal(object, {100.f, static_cast<float>(i), 0.f}, 0.6,
			{.ease = engine::Ease::OutBack,
				.loops = engine::TweenSettings::kEndless,
				.loopType = engine::LoopType::Yoyo}));
	}
	for(auto _ : state)
		engine.Step(1. / 60.);
	state.counters["tweens"] = static_cast<double>(engine::TweenRunner::For(engine).ActiveCount());
	state.counters["fps"] =
		benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SimultaneousTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
