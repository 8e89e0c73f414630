// Benchmarks of the routine scheduler: how many routine resumptions a frame can carry, and
// how fast frames run while 1,000 routines sit in timed or polled waits.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Wait.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

class Host : public engine::Component {};

engine::Task<> EveryFrame(std::int64_t &resumes)
{
	for(;;)
	{
		co_await engine::NextFrame();
		++resumes;
	}
}

// N routines, each resumed once per frame: items per second = resumptions per second.
void BM_NextFrameResumes(benchmark::State &state)
{
	engine::Engine engine;
	Host &host = engine.Scenes().ActiveScene().CreateObject("Host").AddComponent<Host>();
	std::int64_t resumes = 0;
	for(std::int64_t i = 0; i < state.range(0); ++i)
		host.StartRoutine(EveryFrame(resumes), "everyFrame");
	for(auto _ : state)
		engine.Step(1. / 60.);
	state.SetItemsProcessed(resumes);
	state.counters["resumes/frame"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_NextFrameResumes)->Arg(1000)->Arg(10000)->Arg(100000);

engine::Task<> LongSeconds()
{
	co_await engine::Seconds(1e9);
}

engine::Task<> NeverTrue(const bool &flag)
{
	co_await engine::Until([&flag] { return flag; });
}

// 1,000 routines waiting (half on Seconds, half on a polled condition) that never come due:
// items per second = frames per second.
void BM_FramesWithWaitingRoutines(benchmark::State &state)
{
	engine::Engine engine;
	Host &host = engine.Scenes().ActiveScene().CreateObject("Host").AddComponent<Host>();
	bool flag = false;
	for(int i = 0; i < 1000; ++i)
	{
		if(i % 2 == 0)
			host.StartRoutine(LongSeconds(), "seconds");
		else
			host.StartRoutine(NeverTrue(flag), "until");
	}
	for(auto _ : state)
		engine.Step(1. / 60.);
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FramesWithWaitingRoutines);

}  // namespace
