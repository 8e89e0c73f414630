// Benchmarks of the routine scheduler: how many routine resumptions a frame can carry, how
// fast frames run while 1,000 routines sit in timed or polled waits, and what a routine's
// whole life costs: started, awaited, waiting a frame, ended.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Wait.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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

engine::Task<> EndAtOnce(std::int64_t &steps)
{
	++steps;
	co_return;
}

engine::Task<> StepThenWaitAFrame(std::int64_t &steps)
{
	co_await EndAtOnce(steps);
	co_await engine::NextFrame();
}

// Each frame starts a batch of routines and awaits each of them: every routine makes a frame
// and a child frame, is awaited, waits one frame and ends, waking its awaiter.
engine::Task<> StartBatches(Host &host, int batch, std::int64_t &steps, std::int64_t &cycles)
{
	std::vector<engine::RoutineHandle> started;
	for(;;)
	{
		started.clear();
		for(int i = 0; i < batch; ++i)
			started.push_back(host.StartRoutine(StepThenWaitAFrame(steps), "stepThenWaitAFrame"));
		for(const engine::RoutineHandle &routine : started)
			co_await routine;
		cycles += batch;
	}
}

// Items per second = routine lives per second (start, await, one wait, end, wake).
void BM_RoutineStartWaitEnd(benchmark::State &state)
{
	engine::Engine engine;
	Host &host = engine.Scenes().ActiveScene().CreateObject("Host").AddComponent<Host>();
	std::int64_t steps = 0;
	std::int64_t cycles = 0;
	host.StartRoutine(StartBatches(host, static_cast<int>(state.range(0)), steps, cycles), "startBatches");
	for(auto _ : state)
		engine.Step(1. / 60.);
	state.SetItemsProcessed(cycles);
}
BENCHMARK(BM_RoutineStartWaitEnd)->Arg(100);

}  // namespace
