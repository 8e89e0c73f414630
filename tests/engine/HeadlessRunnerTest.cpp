// HeadlessRunnerTest.cpp
// The fixed simulated clock, the frame budget that catches hangs, and event stepping: the
// frames skipped are exactly those in which nothing is due, and skipping them leaves the clock,
// the tweens and the routines where stepping every frame leaves them.
#include "engine/HeadlessRunner.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Tweens.h"
#include "engine/Wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class Host : public Component {};

TEST(HeadlessRunnerTest, RunsWholeFramesOfTheFixedTime)
{
	Engine engine;
	HeadlessRunner runner(engine);
	EXPECT_EQ(runner.RunFor(1.), 60);
	EXPECT_EQ(engine.FrameCount(), 60);
	EXPECT_NEAR(engine.Now(), 1., 1e-9);
	EXPECT_EQ(runner.RunFor(0.01), 1);
	runner.RunFrames(3);
	EXPECT_EQ(engine.FrameCount(), 64);

	HeadlessRunner coarse(engine, 0.5);
	EXPECT_EQ(coarse.RunFor(1.2), 3);
	EXPECT_THROW(HeadlessRunner(engine, 0.), std::invalid_argument);
}

TEST(HeadlessRunnerTest, RunUntilStopsWhenTheConditionHoldsAndFailsLoudlyOnAHang)
{
	Engine engine;
	HeadlessRunner runner(engine);
	Host &host = engine.Scenes().ActiveScene().CreateObject("Host").AddComponent<Host>();
	bool closed = false;
	auto dialog = [&]() -> Task<> {
		co_await Seconds(0.5);
		closed = true;
	};
	host.StartRoutine(dialog(), "dialog");
	EXPECT_EQ(runner.RunUntil([&] { return closed; }, 100), 30);
	EXPECT_EQ(runner.RunUntil([&] { return closed; }, 0), 0);

	LogCapture log;
	try
	{
		runner.RunUntil([] { return false; }, 10, "the drive summary to close");
		ADD_FAILURE() << "no FrameBudgetExceeded";
	}
	catch(const FrameBudgetExceeded &error)
	{
		EXPECT_EQ(std::string(error.what()),
			"HeadlessRunner.RunUntil() - the drive summary to close still not met after 10 frames");
	}
	EXPECT_EQ(log.Lines().size(), 1u);
	EXPECT_EQ(engine.FrameCount(), 40);
}

// A host with a tween, a timed wait, a frame-count wait and a polled condition, run to the
// same frame by stepping every frame and by event stepping.
struct SteppedWorld {
	explicit SteppedWorld(bool eventStepping)
		: runner(engine)
		, object(engine.Scenes().ActiveScene().CreateObject("Mover"))
		, host(object.AddComponent<Host>())
	{
		runner.SetEventStepping(eventStepping);
		Tweens::MoveLocalX(object, 10.f, 2.);
		host.StartRoutine(Timed(), "timed");
		host.StartRoutine(Polled(), "polled");
	}

	Task<> Timed()
	{
		co_await Seconds(0.5);
		trace.push_back("seconds at " + std::to_string(engine.FrameCount()));
		co_await Frames(40);
		trace.push_back("frames at " + std::to_string(engine.FrameCount()));
		released = true;
	}
	Task<> Polled()
	{
		co_await Until([this] { return released; });
		trace.push_back("until at " + std::to_string(engine.FrameCount()));
	}

	Engine engine;
	HeadlessRunner runner;
	SceneObject &object;
	Host &host;
	std::vector<std::string> trace;
	bool released = false;
};

TEST(HeadlessRunnerTest, EventSteppingSkipsOnlyFramesWithNothingDueAndEndsWhereSteppingEnds)
{
	SteppedWorld everyFrame(false);
	SteppedWorld stepped(true);
	for(int frames : {1, 20, 45, 100})
	{
		everyFrame.runner.RunFrames(frames);
		stepped.runner.RunFrames(frames);
		EXPECT_EQ(stepped.engine.FrameCount(), everyFrame.engine.FrameCount());
		EXPECT_EQ(stepped.engine.Now(), everyFrame.engine.Now());
		EXPECT_EQ(stepped.object.LocalPosition().x, everyFrame.object.LocalPosition().x) << frames;
		EXPECT_EQ(stepped.trace, everyFrame.trace);
	}
	EXPECT_EQ(stepped.trace, (std::vector<std::string>{"seconds at 30", "frames at 70", "until at 71"}));

	// Due next: the timed wait, in frame 30 (the tween only passes in between). Nothing is
	// idle while something has changed since the last frame: routines and a tween began
	// before frame 1, the host started in it.
	SteppedWorld fresh(true);
	EXPECT_EQ(fresh.runner.IdleFrames(1000), 0);
	fresh.engine.Step(HeadlessRunner::kDefaultFrameTime);
	EXPECT_EQ(fresh.runner.IdleFrames(1000), 0);
	fresh.engine.Step(HeadlessRunner::kDefaultFrameTime);
	EXPECT_EQ(fresh.runner.IdleFrames(1000), 27);
	EXPECT_EQ(fresh.runner.IdleFrames(5), 5);
	EXPECT_THROW(fresh.runner.SkipFrames(28), std::logic_error);
	fresh.runner.SkipFrames(27);
	EXPECT_EQ(fresh.engine.FrameCount(), 29);
	EXPECT_EQ(fresh.runner.IdleFrames(1000), 0);

	// A frame hook that says nothing of its needs is taken to need every frame.
	fresh.engine.AddFrameHook(FramePhase::Draw, [](double) {});
	fresh.runner.RunFrames(3);
	EXPECT_EQ(fresh.runner.IdleFrames(1000), 0);
}

TEST(HeadlessRunnerTest, AFrameHookWithAFrameOfItsOwnGetsThatFrame)
{
	// A hook that waits on its own count of frames (a player giving a notice time) is run in
	// that frame even though nothing else happens then; counted from the last frame run.
	Engine engine;
	HeadlessRunner runner(engine);
	runner.SetEventStepping(true);
	std::vector<std::int64_t> ran;
	std::int64_t wanted = 25;
	Engine::HookSchedule schedule;
	schedule.nextDue = [] { return Scheduler::kDueOnChange; };
	schedule.nextDueFrame = [&] { return wanted; };
	engine.AddFrameHook(
		FramePhase::Input, [&](double) { ran.push_back(engine.FrameCount()); }, schedule);
	runner.RunFrames(1);
	EXPECT_EQ(runner.IdleFrames(1000), 23);
	EXPECT_EQ(runner.SkipIdleFrames(1000), 23);
	EXPECT_EQ(engine.FrameCount(), 24);
	runner.RunFrames(40);
	EXPECT_EQ(ran, (std::vector<std::int64_t>{1, 25}));
	// A frame already past asks for nothing.
	EXPECT_EQ(runner.IdleFrames(1000), 1000);
}

}  // namespace
}  // namespace engine
