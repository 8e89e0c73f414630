// Benchmarks of the value-animation library: 1,000 tweens running at once, advanced by whole
// engine frames of 1/60 s (the rate is frames per second, each frame moving every tween once);
// and a tween's whole life as a routine of the game lives it: built, awaited, moved, ended.
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/TweenRunner.h"
#include "engine/Tweens.h"
#include "engine/UiTweens.h"

#include <benchmark/benchmark.h>

#include <cstdint>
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

class Host : public engine::Component {};

// Each frame builds a batch of moves and fades and awaits them all; every tween lasts two
// frames.
engine::Task<> MoveBatches(
	engine::SceneObject &card, engine::CanvasGroup &group, int batch, std::int64_t &lives)
{
	std::vector<engine::TweenHandle> tweens;
	for(;;)
	{
		tweens.clear();
		for(int i = 0; i < batch; ++i)
		{
			tweens.push_back(engine::Tweens::MoveLocal(card, {static_cast<float>(i), 1.f, 0.f}, 1. / 30.));
			tweens.push_back(engine::Tweens::MoveLocalX(card, static_cast<float>(i), 1. / 30.));
			tweens.push_back(engine::UiTweens::FadeGroup(group, 0.5f, 1. / 30.));
		}
		for(const engine::TweenHandle &tween : tweens)
			co_await tween;
		lives += static_cast<std::int64_t>(tweens.size());
	}
}

// Items per second = tween lives per second (built, registered, awaited, moved, ended, freed).
void TweenLives(benchmark::State &state)
{
	engine::Engine engine;
	engine::SceneObject &card = engine.Scenes().ActiveScene().CreateObject("Card");
	Host &host = card.AddComponent<Host>();
	engine::CanvasGroup &group = card.AddComponent<engine::CanvasGroup>();
	std::int64_t lives = 0;
	host.StartRoutine(MoveBatches(card, group, static_cast<int>(state.range(0)), lives), "moveBatches");
	for(auto _ : state)
		engine.Step(1. / 60.);
	state.SetItemsProcessed(lives);
}
BENCHMARK(TweenLives)->Arg(30);

}  // namespace
