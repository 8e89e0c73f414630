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
#include <functional>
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
	// idle while the host waits to start; after the frame it started in, the next is quiet
	// too, since nothing in it has anything to do.
	SteppedWorld fresh(true);
	EXPECT_EQ(fresh.runner.IdleFrames(1000), 0);
	fresh.engine.Step(HeadlessRunner::kDefaultFrameTime);
	EXPECT_EQ(fresh.runner.IdleFrames(1000), 28);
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

// An update that follows a record of its own, and says so when asked, or cannot tell.
class Follower : public Component {
public:
	bool behind = false;
	bool tells = true;

protected:
	void Update(float) override { behind = false; }
	double NextUpdateDue() const override
	{
		return behind ? Scheduler::kDueNextFrame : Scheduler::kDueOnChange;
	}
	bool IdleAfterChange() const override { return tells && !behind; }
};

TEST(HeadlessRunnerTest, TheFrameAfterAChangeIsSkippedOnlyWhenEverythingInItSaysItIsQuiet)
{
	// Frame 1 starts everything; from frame 2 to 59 nothing is due (the timed wait is due in
	// frame 60), unless one of the things that run in a frame finds something to do.
	Engine engine;
	HeadlessRunner runner(engine);
	SceneObject &object = engine.Scenes().ActiveScene().CreateObject("Host");
	Host &host = object.AddComponent<Host>();
	Follower &follower = object.AddComponent<Follower>();
	bool hold = true;
	bool release = false;
	host.StartRoutine([]() -> Task<> { co_await Seconds(1.); }(), "timed");
	host.StartRoutine([&hold]() -> Task<> { co_await FramesWhile([&hold] { return hold; }); }(), "held");
	host.StartRoutine([&release]() -> Task<> { co_await Until([&release] { return release; }); }(), "until");
	engine.Step(HeadlessRunner::kDefaultFrameTime);
	ASSERT_FALSE(engine.LastFrameQuiet());
	ASSERT_EQ(runner.IdleFrames(1000), 58);

	Engine::HookSchedule quiet;
	quiet.nextDue = [] { return Scheduler::kDueOnChange; };
	quiet.quietAfterChange = [] { return true; };
	Engine::HookSchedule busy = quiet;
	busy.quietAfterChange = [] { return false; };
	Engine::HookSchedule silent = quiet;
	silent.quietAfterChange = nullptr;
	struct Case {
		const char *what;
		std::function<void()> make;
		std::function<void()> undo;
		std::int64_t idle;
	};
	int hook = 0;
	const std::vector<Case> cases = {
		{"a hook that would do nothing",
			[&] {
				hook = engine.AddFrameHook(
					FramePhase::Input, [](double) {}, quiet);
			},
			[&] { engine.RemoveFrameHook(hook); }, 58},
		{"a hook that would act",
			[&] {
				hook = engine.AddFrameHook(
					FramePhase::Draw, [](double) {}, busy);
			},
			[&] { engine.RemoveFrameHook(hook); }, 0},
		{"a hook that cannot tell",
			[&] {
				hook = engine.AddFrameHook(
					FramePhase::Tweens, [](double) {}, silent);
			},
			[&] { engine.RemoveFrameHook(hook); }, 0},
		{"an update that cannot tell", [&] { follower.tells = false; }, [&] { follower.tells = true; }, 0},
		{"an update with a change to follow", [&] { follower.behind = true; },
			[&] { follower.behind = false; }, 0},
		{"a condition that now holds", [&] { release = true; }, [&] { release = false; }, 0},
		{"a loop's condition that no longer holds", [&] { hold = false; }, [&] { hold = true; }, 0},
	};
	for(const Case &test : cases)
	{
		test.make();
		EXPECT_EQ(runner.IdleFrames(1000), test.idle) << test.what;
		test.undo();
		EXPECT_EQ(runner.IdleFrames(1000), 58) << test.what;
	}
}

TEST(HeadlessRunnerTest, SkippingTheFrameAfterAChangeKeepsTheOrderOfTheWaits)
{
	// In frame 1 the loop's condition is looked at, then the other routine begins a timed
	// wait; frame 2 puts the loop's look after it, so that in frame 31 the timed routine
	// lets the loop go before it is looked at: the loop goes on in that very frame.
	auto run = [](bool eventStepping) {
		Engine engine;
		HeadlessRunner runner(engine);
		runner.SetEventStepping(eventStepping);
		Host &host = engine.Scenes().ActiveScene().CreateObject("Host").AddComponent<Host>();
		std::vector<std::string> trace;
		bool hold = true;
		// Named, so that the routines' captures outlive the frames they run in.
		auto held = [&]() -> Task<> {
			co_await FramesWhile([&hold] { return hold; });
			trace.push_back("held goes on at " + std::to_string(engine.FrameCount()));
		};
		auto timed = [&]() -> Task<> {
			co_await NextFrame();
			co_await Seconds(0.5);
			hold = false;
			trace.push_back("timed at " + std::to_string(engine.FrameCount()));
		};
		host.StartRoutine(held(), "held");
		host.StartRoutine(timed(), "timed");
		runner.RunFrames(40);
		return trace;
	};
	const std::vector<std::string> expected = {"timed at 31", "held goes on at 31"};
	EXPECT_EQ(run(false), expected);
	EXPECT_EQ(run(true), expected);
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
