// RoutineTest.cpp
// The routine contract, pinned with a hand-stepped clock: eager start, same-frame
// continuation, owner stops (and what survives them), failures, timing and order, and the
// combined waits.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Wait.h"
#include "engine/WhenAll.h"
#include "engine/WhenAny.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// An empty concrete component. Routines are started on a component, so each Host is an owner that
// a test can hide, disable or destroy without other behaviour getting in the way.
class Host : public Component {};

// Writes "~name" to the trace when destroyed, so a test sees which frames were torn down.
class Probe {
public:
	// Holds the trace by reference, so the trace must outlive every coroutine frame that has a
	// probe in it.
	Probe(Trace &trace, std::string name)
		: trace(trace)
		, name(std::move(name))
	{}
	~Probe() { trace.push_back("~" + name); }
	// A copy would write "~name" a second time when destroyed, and the traces are compared entry
	// by entry.
	Probe(const Probe &) = delete;
	Probe &operator=(const Probe &) = delete;

private:
	Trace &trace;
	std::string name;
};

// Gives each test its own engine with two owners on separate root objects, so one owner can be
// hidden while routines on the other keep running. Time passes only when a test calls Step().
class RoutineTest : public testing::Test {
protected:
	// The initializers run in the order the members are declared: the engine must exist before
	// objects are created in its scene, and object must be bound before host is added to it.
	RoutineTest()
		: object(engine.Scenes().ActiveScene().CreateObject("Host"))
		, host(object.AddComponent<Host>())
		, other(engine.Scenes().ActiveScene().CreateObject("Other").AddComponent<Host>())
	{
		// Strict mode makes Step() throw when a routine fails with nobody to catch it, so an
		// unexpected failure breaks the test instead of only being logged.
		engine.SetThrowOnUnhandledFailure(true);
	}

	// A routine that logs "name" steps around a wait of some frames, with a probe alive throughout.
	Task<> Waiting(std::string name, int frames)
	{
		// The probe is the first local, so it goes last: a run to the end leaves "name ends" and
		// then "~name", while a routine stopped in its wait leaves "~name" alone.
		Probe probe(trace, name);
		trace.push_back(name + " begins");
		co_await Frames(frames);
		trace.push_back(name + " ends");
	}

	// Before the engine: frames torn down with the engine still write to it.
	Trace trace;
	Engine engine;
	SceneObject &object;
	Host &host;
	Host &other;
};

// Ends without ever waiting. The tests use it as a child that completes inside the co_await, and
// as a routine that is already over when StartRoutine() returns.
Task<int> Value(int value)
{
	co_return value;
}

TEST_F(RoutineTest, StartingRunsAtOnceUntilTheFirstWaitAndAWaitlessRoutineEndsInTheCall)
{
	auto body = [&]() -> Task<> {
		trace.push_back("a");
		trace.push_back(std::to_string(co_await Value(7)));
		co_await NextFrame();
		trace.push_back("b");
	};
	RoutineHandle handle = host.StartRoutine(body(), "eager");
	// No Step() has run yet, so both entries come from inside StartRoutine(). Awaiting Value(7)
	// delivered its result without costing a frame.
	EXPECT_EQ(trace, (Trace{"a", "7"}));
	EXPECT_FALSE(handle.IsDone());
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"a", "7", "b"}));
	EXPECT_TRUE(handle.IsDone());

	RoutineHandle immediate = host.StartRoutine(Value(1), "immediate");
	EXPECT_TRUE(immediate.IsDone());
	EXPECT_FALSE(immediate.WasStopped());
	// A routine that ended within the starting call must not stay in its owner's count, and
	// neither must the one that ended in the step before.
	EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// The frame numbers show that no hand-over costs a frame. The finished child lets the parent
// record 0; Frames(2) begun in frame 0 ends in 2; Frames(1) begun in that same frame 2 ends in 3.
// A continuation put off to the next frame would record larger numbers.
TEST_F(RoutineTest, AwaiterGoesOnInTheFrameItsChildEnds)
{
	std::vector<std::int64_t> frames;
	auto parent = [&]() -> Task<> {
		// A finished routine does not suspend its awaiter.
		co_await other.StartRoutine(Value(1), "finished");
		frames.push_back(engine.FrameCount());
		// A routine on another owner, awaited by handle.
		co_await other.StartRoutine(Waiting("handle", 2), "child");
		frames.push_back(engine.FrameCount());
		// An inline child task.
		co_await Waiting("inline", 1);
		frames.push_back(engine.FrameCount());
	};
	RoutineHandle handle = host.StartRoutine(parent(), "parent");
	EXPECT_EQ(frames, (std::vector<std::int64_t>{0}));
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 2}));
	engine.Step(0.1);
	EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 2, 3}));
	EXPECT_TRUE(handle.IsDone());
}

// Every way an owner can stop its routines, and the one that must not (disabling).
TEST(RoutineOwnerTest, OwnerStopsDestroyTheFramesOfTheRoutineAndItsChildren)
{
	// One way of acting on the owner. The flag stops tells whether the routine must end, and
	// atEndOfFrame marks actions whose effect shows only after a further Step(), as with
	// Destroy().
	struct Case {
		const char *name;
		std::function<void(SceneObject &root, SceneObject &owner, Host &component)> act;
		bool stops;
		bool atEndOfFrame;
	};
	const Case cases[] = {
		{"hide object", [](SceneObject &, SceneObject &owner, Host &) { owner.SetActive(false); }, true,
			false},
		{"hide parent", [](SceneObject &root, SceneObject &, Host &) { root.SetActive(false); }, true, false},
		{"destroy object", [](SceneObject &, SceneObject &owner, Host &) { owner.Destroy(); }, true, true},
		{"destroy parent", [](SceneObject &root, SceneObject &, Host &) { root.Destroy(); }, true, true},
		{"stop all", [](SceneObject &, SceneObject &, Host &component) { component.StopAllRoutines(); }, true,
			false},
		{"disable", [](SceneObject &, SceneObject &, Host &component) { component.SetEnabled(false); }, false,
			false},
	};
	for(const Case &test : cases)
	{
		SCOPED_TRACE(test.name);
		// A fresh engine for each case, because the actions leave objects hidden, destroyed or
		// disabled.
		Engine engine;
		engine.SetThrowOnUnhandledFailure(true);
		SceneObject &root = engine.Scenes().ActiveScene().CreateObject("Root");
		SceneObject &owner = root.CreateChild("Owner");
		Host &component = owner.AddComponent<Host>();
		Trace trace;
		auto inner = [&]() -> Task<> {
			Probe probe(trace, "inner");
			// Begun in frame 0 and due in frame 3. At most two steps have run when the stopping
			// cases are checked, so there only a stop can have ended the frame, not the wait
			// running out.
			co_await Frames(3);
			trace.push_back("inner ends");
		};
		auto outer = [&]() -> Task<> {
			Probe probe(trace, "outer");
			co_await inner();
			trace.push_back("outer ends");
		};
		RoutineHandle handle = component.StartRoutine(outer(), "owned");
		engine.Step(0.1);
		test.act(root, owner, component);
		if(test.atEndOfFrame)
		{
			// Destroy() has been called but the frames are still intact, so code running later in
			// the same frame can still meet the routine.
			EXPECT_EQ(trace, Trace{});
			engine.Step(0.1);
		}
		if(test.stops)
		{
			// The child's frame goes before its parent's, and neither "ends" entry appears: a
			// stopped routine is torn down where it waits, not resumed.
			EXPECT_EQ(trace, (Trace{"~inner", "~outer"}));
			EXPECT_TRUE(handle.WasStopped());
		}
		else
		{
			// With the step before the action these make three frames, which completes Frames(3)
			// although the component is disabled.
			engine.Step(0.1);
			engine.Step(0.1);
			EXPECT_EQ(trace, (Trace{"inner ends", "~inner", "outer ends", "~outer"}));
			EXPECT_FALSE(handle.WasStopped());
		}
		EXPECT_TRUE(handle.IsDone());
	}
}

// A running coroutine can't be destroyed under its own feet, so the stop is only noted and carried
// out when the routine next suspends. This leaves it room to put things back, here the position it
// changed before hiding its object.
TEST_F(RoutineTest, StopRequestedByTheRunningRoutineTakesEffectAtItsNextWait)
{
	object.SetLocalPosition({1.f, 2.f, 3.f});
	auto slideOut = [&]() -> Task<> {
		Probe probe(trace, "slide");
		Vec3 original = object.LocalPosition();
		co_await NextFrame();
		object.SetLocalPosition({500.f, 0.f, 0.f});
		// Hiding stops this routine, but only once it waits again.
		object.SetActive(false);
		object.SetLocalPosition(original);
		// Awaiting a child that ends at once does not suspend, so it does not count as the next
		// wait and "restored" is still reached.
		co_await Value(0);
		trace.push_back("restored");
		co_await NextFrame();
		trace.push_back("never");
	};
	RoutineHandle handle = host.StartRoutine(slideOut(), "slideOut");
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"restored", "~slide"}));
	EXPECT_EQ(object.LocalPosition(), (Vec3{1.f, 2.f, 3.f}));
	EXPECT_TRUE(handle.WasStopped());
	// A further frame must add nothing: the stopped routine has left no wait behind that could
	// resume it.
	engine.Step(0.1);
	EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideStopsTheOthersAtOnceAndItselfAtItsWait)
{
	RoutineHandle waiting = host.StartRoutine(Waiting("other", 5), "other");
	auto stopper = [&]() -> Task<> {
		host.StopAllRoutines();
		trace.push_back("stopper goes on");
		co_await NextFrame();
		trace.push_back("never");
	};
	RoutineHandle self = host.StartRoutine(stopper(), "stopper");
	// All of this happens before any Step(). "~other" stands before "stopper goes on" because the
	// waiting routine is destroyed inside the StopAllRoutines() call, while the caller lives on
	// until its own wait.
	EXPECT_EQ(trace, (Trace{"other begins", "~other", "stopper goes on"}));
	EXPECT_TRUE(waiting.WasStopped());
	EXPECT_TRUE(self.WasStopped());
}

// A stop is not a failure, so the awaiter gets no exception. The parent needs a different owner
// from the child, or hiding the child's object would stop it as well.
TEST_F(RoutineTest, AwaiterOfAStoppedRoutineGoesOnAsIfItHadFinished)
{
	RoutineHandle child = other.StartRoutine(Waiting("child", 10), "child");
	auto parent = [&]() -> Task<> {
		co_await child;
		trace.push_back("parent goes on at " + std::to_string(engine.FrameCount()));
	};
	host.StartRoutine(parent(), "parent");
	engine.Step(0.1);
	other.GetObject().SetActive(false);
	// The parent goes on inside the SetActive() call, without another step, which is why it still
	// reads frame 1.
	EXPECT_EQ(trace, (Trace{"child begins", "~child", "parent goes on at 1"}));
}

TEST_F(RoutineTest, StartingOnAHiddenOwnerLogsOnceAndReturnsAFinishedHandle)
{
	object.SetActive(false);
	LogCapture log;
	RoutineHandle handle = host.StartRoutine(Waiting("hidden", 1), "ShowDialog");
	EXPECT_TRUE(handle.IsDone());
	EXPECT_TRUE(handle.WasStopped());
	// Not even "hidden begins" is there: the body of a refused routine is not entered, unlike that
	// of one stopped later.
	EXPECT_EQ(trace, Trace{});
	EXPECT_EQ(log.Lines(),
		(std::vector<std::string>{
			"Component.StartRoutine() - routine \"ShowDialog\" not started: object \"Host\" is hidden"}));
}

TEST_F(RoutineTest, FailureIsRethrownAtTheAwaiterAndLoggedWithTheNameAtTheRoot)
{
	// Waits a frame before throwing, so the exception arrives through a resumed coroutine and not
	// from the call that started it.
	auto failing = [&]() -> Task<int> {
		co_await NextFrame();
		throw std::runtime_error("card not found");
	};
	// Caught by the awaiter of an inline child and of a routine awaited by handle.
	auto catching = [&]() -> Task<> {
		try
		{
			co_await failing();
		}
		catch(const std::runtime_error &error)
		{
			trace.push_back(std::string("inline: ") + error.what());
		}
		try
		{
			co_await other.StartRoutine(failing(), "byHandle");
		}
		catch(const std::runtime_error &error)
		{
			trace.push_back(std::string("handle: ") + error.what());
		}
	};
	LogCapture log;
	host.StartRoutine(catching(), "catching");
	engine.Step(0.1);
	// Two steps are needed: the inline child fails in frame 1, and the routine started by handle
	// right after that fails in frame 2.
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"inline: card not found", "handle: card not found"}));
	// Both failures were caught by an awaiter, so neither may be logged, not even the one from a
	// routine with a name of its own.
	EXPECT_EQ(log.Lines(), std::vector<std::string>{});

	// Unhandled: one log line naming the root routine, and Step() throws in strict mode.
	auto outer = [&]() -> Task<> { co_await failing(); };
	host.StartRoutine(outer(), "PlayCard");
	try
	{
		engine.Step(0.1);
		// If Step() returned normally, the catch block and its check of the message would be
		// skipped without a word.
		ADD_FAILURE() << "Step() did not throw the unhandled failure";
	}
	catch(const std::runtime_error &error)
	{
		EXPECT_EQ(std::string(error.what()),
			"Routine.ReportFailure() - routine \"PlayCard\" failed: card not found");
	}
	EXPECT_EQ(log.Lines(),
		(std::vector<std::string>{"Routine.ReportFailure() - routine \"PlayCard\" failed: card not found"}));
}

// The inner routine throws before StartRoutine() has returned, when nobody can be awaiting it yet.
// Reporting at that moment would log "inner" as well as "outer", so the failure has to be kept
// until it is known whether an awaiter takes it.
TEST_F(RoutineTest, FailureInTheEagerPartOfAnAwaitedRoutineIsReportedOnlyAtTheRoot)
{
	auto failingNow = []() -> Task<> {
		throw std::runtime_error("bad state");
		// Unreachable, but it makes the lambda a coroutine. Without it the throw would leave the
		// plain call before StartRoutine() was entered.
		co_return;
	};
	auto parent = [&]() -> Task<> { co_await other.StartRoutine(failingNow(), "inner"); };
	LogCapture log;
	engine.SetThrowOnUnhandledFailure(false);
	host.StartRoutine(parent(), "outer");
	EXPECT_EQ(log.Lines(),
		(std::vector<std::string>{"Routine.ReportFailure() - routine \"outer\" failed: bad state"}));
}

TEST_F(RoutineTest, SecondsResumeInTheFirstFrameAtOrPastTheirEnd)
{
	auto timed = [&](double seconds) -> Task<> {
		co_await Seconds(seconds);
		trace.push_back("after " + std::to_string(engine.FrameCount()));
	};
	// The wait ends at 1 s: 0.95 s after the first step is short of it, 1.05 s after the second is
	// past it, hence frame 2.
	host.StartRoutine(timed(1.), "oneSecond");
	engine.Step(0.95);
	EXPECT_EQ(trace, Trace{});
	engine.Step(0.1);
	EXPECT_EQ(trace, Trace{"after 2"});

	// Sixty frames of 1/60 s complete a 1 s wait in the sixtieth, despite rounding.
	trace.clear();
	host.StartRoutine(timed(1.), "sixtieths");
	for(int i = 0; i < 59; ++i)
		engine.Step(1. / 60.);
	EXPECT_EQ(trace, Trace{});
	// The wait began in frame 2, so its sixtieth frame is 62. Adding 1/60 sixty times in floating
	// point need not give exactly 1, so an exact comparison could resume a frame late.
	engine.Step(1. / 60.);
	EXPECT_EQ(trace, Trace{"after 62"});

	// A wait of no time still yields to the next frame.
	trace.clear();
	host.StartRoutine(timed(0.), "zero");
	EXPECT_EQ(trace, Trace{});
	engine.Step(0.1);
	EXPECT_EQ(trace, Trace{"after 63"});
}

TEST_F(RoutineTest, PolledConditionIsFirstTestedInTheNextFrame)
{
	int polls = 0;
	auto polling = [&]() -> Task<> {
		co_await Until([&] {
			++polls;
			return polls >= 2;
		});
		trace.push_back("done at " + std::to_string(engine.FrameCount()));
	};
	// Started inside a frame's update phase, before that frame's routine phase.
	class Starter : public Component {
	public:
		std::function<void()> action;

	protected:
		void Update(float) override
		{
			// The action is cleared before it is called, so it runs in one update only and does
			// not start a new routine every frame.
			if(action)
				std::exchange(action, nullptr)();
		}
	};
	Starter &starter = object.AddComponent<Starter>();
	engine.Step(0.1);
	starter.action = [&] { host.StartRoutine(polling(), "polling"); };
	engine.Step(0.1);
	// The routine began in the update phase of frame 2, and that frame's routine phase passed it
	// over. Polls then come in frames 3 and 4, and the second one lets it finish at 4.
	EXPECT_EQ(polls, 0);
	engine.Step(0.1);
	EXPECT_EQ(polls, 1);
	engine.Step(0.1);
	EXPECT_EQ(polls, 2);
	EXPECT_EQ(trace, Trace{"done at 4"});
}

// Four kinds of wait on two owners all fall due in frame 1; 0.05 s is within the 0.1 s step. Order
// must follow the start of the waits alone, not their kind or owner.
TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInTheOrderTheyBeganWaiting)
{
	auto marker = [&](std::string name, Wait wait) -> Task<> {
		co_await wait;
		trace.push_back(name);
	};
	host.StartRoutine(marker("until", Until([] { return true; })), "a");
	host.StartRoutine(marker("seconds", Seconds(0.05)), "b");
	other.StartRoutine(marker("frame", NextFrame()), "c");
	host.StartRoutine(marker("frames", Frames(1)), "d");
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"until", "seconds", "frame", "frames"}));
}

TEST_F(RoutineTest, FramesWhileLooksWhereANextFrameLoopWouldWithoutResumingTheRoutine)
{
	// The same waits, once written as a NextFrame() loop and once as FramesWhile(), among
	// others due in the same frames: the order of everything they do must be the same.
	auto run = [](bool loop) {
		Engine stepped;
		Host &first = stepped.Scenes().ActiveScene().CreateObject("First").AddComponent<Host>();
		Trace order;
		// Works as a flag, not a countdown: it stays at 2 until the clock routine sets it to 0.
		int busyFrames = 2;
		auto waiting = [&, loop](std::string name) -> Task<> {
			order.push_back(name + " waits");
			if(loop)
				while(busyFrames > 0)
					co_await NextFrame();
			else
				co_await FramesWhile([&busyFrames] { return busyFrames > 0; });
			order.push_back(name + " goes on");
		};
		auto ticking = [&](std::string name) -> Task<> {
			for(int i = 0; i < 4; ++i)
			{
				co_await NextFrame();
				order.push_back(name + " " + std::to_string(i));
				// This happens in frame 3, between the turns of the two waiting routines. "a" has
				// already looked and goes on only in frame 4, while "b" looks afterwards and goes
				// on in frame 3. A condition tested at another point of the frame would change the
				// order.
				if(name == "clock" && i == 2)
					busyFrames = 0;
			}
		};
		first.StartRoutine(waiting("a"), "a");
		first.StartRoutine(ticking("clock"), "clock");
		first.StartRoutine(waiting("b"), "b");
		first.StartRoutine(ticking("other"), "other");
		for(int i = 0; i < 5; ++i)
			stepped.Step(0.1);
		return order;
	};
	EXPECT_EQ(run(false), run(true));

	// Only looks in a frame: the frame is quiet, where the loop's resumptions are not.
	int busy = 1;
	// The outer closure is a temporary that dies with this statement. That works because the eager
	// start builds the condition before the first wait, and the condition refers to busy itself.
	host.StartRoutine([&]() -> Task<> { co_await FramesWhile([&busy] { return busy > 0; }); }(), "looking");
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_TRUE(engine.LastFrameQuiet());
	EXPECT_EQ(host.RunningRoutineCount(), 1u);
	busy = 0;
	engine.Step(0.1);
	EXPECT_FALSE(engine.LastFrameQuiet());
	EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// A stand-in for a tween: done once the tween phase of a given frame has run.
class FakeTween {
public:
	bool IsDone() const { return done; }
	bool done = false;
};

TEST_F(RoutineTest, WhenDoneResumesInTheRoutinePhaseOfTheFrameItsSourceCompletes)
{
	auto tween = std::make_shared<FakeTween>();
	// The hook completes the source in the tween phase of frame 3. Resuming in that same frame
	// shows that the routine phase comes after the tween phase.
	engine.AddFrameHook(FramePhase::Tweens, [&](double) {
		if(engine.FrameCount() == 3)
			tween->done = true;
	});
	auto awaiting = [&]() -> Task<> {
		co_await WhenDone(tween);
		trace.push_back("resumed at " + std::to_string(engine.FrameCount()));
		// An already finished source does not suspend.
		co_await WhenDone(tween.get());
		trace.push_back("no wait at " + std::to_string(engine.FrameCount()));
	};
	host.StartRoutine(awaiting(), "awaitTween");
	for(int i = 0; i < 3; ++i)
		engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"resumed at 3", "no wait at 3"}));
}

// A shared source is held by the wait: the awaiter may be the last owner, and an empty one
// counts as done.
TEST_F(RoutineTest, WhenDoneHoldsASharedSourceForAsLongAsItsRoutineWaits)
{
	auto tween = std::make_shared<FakeTween>();
	// A weak pointer watches the source without keeping it alive, so the checks below see exactly
	// when its last owner lets go.
	std::weak_ptr<FakeTween> watched = tween;
	engine.AddFrameHook(FramePhase::Tweens, [&](double) {
		// Dereferences the locked pointer without a check, which relies on the wait still holding
		// the source in frame 2.
		if(engine.FrameCount() == 2)
			watched.lock()->done = true;
	});
	auto awaiting = [&](std::shared_ptr<FakeTween> source) -> Task<> {
		co_await WhenDone(std::move(source));
		trace.push_back("resumed at " + std::to_string(engine.FrameCount()));
		co_await WhenDone(std::shared_ptr<FakeTween>());
		trace.push_back("no wait at " + std::to_string(engine.FrameCount()));
	};
	// Moving the pointer in leaves the test with none, and the routine moves it on into the wait,
	// which is then the only owner.
	host.StartRoutine(awaiting(std::move(tween)), "awaitShared");
	engine.Step(0.1);
	EXPECT_FALSE(watched.expired());
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"resumed at 2", "no wait at 2"}));
	EXPECT_TRUE(watched.expired());
}

// The condition is called while the routine is suspended, yet its exception surfaces at the
// co_await, where the routine's own try block can catch it.
TEST_F(RoutineTest, ThrowingConditionFailsTheWaitingRoutine)
{
	auto polling = [&]() -> Task<> {
		try
		{
			co_await Until([]() -> bool { throw std::runtime_error("no dialog"); });
		}
		catch(const std::runtime_error &error)
		{
			trace.push_back(error.what());
		}
	};
	host.StartRoutine(polling(), "polling");
	engine.Step(0.1);
	EXPECT_EQ(trace, Trace{"no dialog"});
}

// "all at 3" comes from the slowest member, the handle's Frames(3). In the second group the
// failure happens in frame 4 but is rethrown in 5, once "slow", begun in frame 3, has ended: a
// failure does not cut the other members short.
TEST_F(RoutineTest, WhenAllWaitsForEveryMemberAndRethrowsTheFirstFailure)
{
	RoutineHandle started = other.StartRoutine(Waiting("handle", 3), "handle");
	auto parent = [&]() -> Task<> {
		co_await WhenAll(started, Waiting("task", 1), Value(4));
		trace.push_back("all at " + std::to_string(engine.FrameCount()));
		auto failing = []() -> Task<> {
			co_await NextFrame();
			throw std::runtime_error("second");
		};
		try
		{
			co_await WhenAll(Waiting("slow", 2), failing());
		}
		catch(const std::runtime_error &error)
		{
			trace.push_back(std::string(error.what()) + " at " + std::to_string(engine.FrameCount()));
		}
	};
	host.StartRoutine(parent(), "parent");
	for(int i = 0; i < 5; ++i)
		engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"handle begins", "task begins", "task ends", "~task", "handle ends", "~handle",
						 "all at 3", "slow begins", "slow ends", "~slow", "second at 5"}));
}

TEST_F(RoutineTest, WhenAnyGivesTheFirstToEndAndStopsTheTasksItStarted)
{
	RoutineHandle watched = other.StartRoutine(Waiting("watched", 5), "watched");
	// No valid index for three members, so an unset winner can't pass for a result.
	std::size_t winner = 99;
	auto parent = [&]() -> Task<> {
		winner = co_await WhenAny(watched, Waiting("slow", 4), Waiting("fast", 2));
	};
	host.StartRoutine(parent(), "parent");
	engine.Step(0.1);
	engine.Step(0.1);
	// The index counts from zero in argument order, handles included: "fast" is the third
	// argument.
	EXPECT_EQ(winner, 2u);
	// "~slow" without "slow ends" shows that the loser was stopped in frame 2, not left to run
	// until frame 4.
	EXPECT_EQ(trace, (Trace{"watched begins", "slow begins", "fast begins", "fast ends", "~fast", "~slow"}));
	// A routine given by handle is only watched.
	EXPECT_FALSE(watched.IsDone());
}

TEST_F(RoutineTest, StoppingAWhenAllStopsTheTasksItStarted)
{
	auto parent = [&]() -> Task<> { co_await WhenAll(Waiting("a", 3), Waiting("b", 4)); };
	RoutineHandle handle = host.StartRoutine(parent(), "parent");
	engine.Step(0.1);
	handle.Stop();
	EXPECT_EQ(trace, (Trace{"a begins", "b begins", "~a", "~b"}));
	EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// Stopping the parent must also undo its place as the child's awaiter; otherwise the child's end
// in frame 2 would resume a destroyed frame. The child, awaited by handle, runs on to its end.
TEST_F(RoutineTest, StoppedAwaiterIsNotResumedWhenItsChildEndsLater)
{
	RoutineHandle child = other.StartRoutine(Waiting("child", 2), "child");
	auto parent = [&]() -> Task<> {
		Probe probe(trace, "parent");
		co_await child;
		trace.push_back("never");
	};
	RoutineHandle handle = host.StartRoutine(parent(), "parent");
	handle.Stop();
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"child begins", "~parent", "child ends", "~child"}));
}

// The owner's list of routines, with routines ending out of order (the list closes up after
// the third end of six, and the fifth routine ends after that): the count stays right, and
// hiding stops the ones left in the order they started.
TEST_F(RoutineTest, RoutinesEndingInAnyOrderLeaveTheRestToStopInTheOrderTheyStarted)
{
	// After two steps r0, r2 and r3 have ended, leaving r1, r4 and r5. Then r6 joins and r4 ends
	// in frame 3, so r1, r5 and r6 remain to be stopped in that order.
	const int frames[] = {1, 100, 1, 2, 3, 100};
	for(int i = 0; i < 6; ++i)
		host.StartRoutine(Waiting("r" + std::to_string(i), frames[i]), "r");
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_EQ(host.RunningRoutineCount(), 3u);
	host.StartRoutine(Waiting("r6", 100), "r6");
	engine.Step(0.1);
	EXPECT_EQ(host.RunningRoutineCount(), 3u);
	trace.clear();
	object.SetActive(false);
	EXPECT_EQ(trace, (Trace{"~r1", "~r5", "~r6"}));
	EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// The stop concerns the whole chain of inline children, not just the one that is running. The
// child's return to its parent is no wait, so the parent also goes on until NextFrame(), all
// within StartRoutine().
TEST_F(RoutineTest, HidingTheOwnerInsideAChildLetsBothRunOnToTheNextWait)
{
	auto hideAndRestore = [&]() -> Task<> {
		object.SetActive(false);
		trace.push_back("child goes on");
		co_return;
	};
	auto parent = [&]() -> Task<> {
		Probe probe(trace, "parent");
		co_await hideAndRestore();
		trace.push_back("parent goes on");
		co_await NextFrame();
		trace.push_back("never");
	};
	host.StartRoutine(parent(), "parent");
	EXPECT_EQ(trace, (Trace{"child goes on", "parent goes on", "~parent"}));
}

// Each child completes inside the co_await. If every completion resumed the parent through a
// nested call, 200000 rounds would pile up that many stack frames.
TEST_F(RoutineTest, LongChainsOfChildrenThatEndAtOnceDoNotGrowTheStack)
{
	int sum = 0;
	auto loop = [&]() -> Task<> {
		for(int i = 0; i < 200000; ++i)
			sum += co_await Value(1);
	};
	host.StartRoutine(loop(), "loop");
	EXPECT_EQ(sum, 200000);
}

// Differs from a stop, after which an awaiter goes on: while the engine is being torn down,
// "resumed" must not appear, since the code after the wait could use what is already gone.
TEST(RoutineTeardownTest, EngineTeardownDestroysWaitingFramesWithoutResumingAnyone)
{
	Trace trace;
	{
		Engine engine;
		Host &host = engine.Scenes().ActiveScene().CreateObject("Host").AddComponent<Host>();
		auto waiting = [&]() -> Task<> {
			Probe probe(trace, "waiting");
			co_await Seconds(100.);
		};
		RoutineHandle first = host.StartRoutine(waiting(), "first");
		auto awaiter = [&]() -> Task<> {
			co_await first;
			trace.push_back("resumed");
		};
		host.StartRoutine(awaiter(), "awaiter");
		engine.Step(0.1);
	}
	EXPECT_EQ(trace, Trace{"~waiting"});
}

// A driver tells a pause from a hang by what each routine waits on: the clock ends a wait of
// frames or seconds, only a change elsewhere ends a condition, whose place is told.
TEST_F(RoutineTest, TheSchedulerTellsWhatEachRoutineWaitsOnAndWhereAConditionWasAskedFor)
{
	bool open = false;
	auto timed = [&]() -> Task<> {
		co_await Seconds(1.);
		co_await Frames(3);
	};
	// Must stay directly above the lambda, with the Until() call on the very next line, because
	// the place reported for the wait is compared with this number.
	const int conditionLine = __LINE__ + 1;
	auto hanging = [&]() -> Task<> { co_await Until([&] { return open; }); };
	RoutineHandle clock = host.StartRoutine(timed(), "timed");
	RoutineHandle hang = other.StartRoutine(hanging(), "hanging");
	auto described = [&] {
		std::vector<std::string> lines;
		for(const Scheduler::WaitView &wait : engine.GetScheduler().Waits())
			lines.push_back(wait.routine->Name() + " "
							+ (wait.kind == Scheduler::WaitKind::Condition  ? "condition"
								: wait.kind == Scheduler::WaitKind::Seconds ? "seconds"
																			: "frames"));
		return lines;
	};
	EXPECT_EQ(described(), (Trace{"timed seconds", "hanging condition"}));
	const std::vector<Scheduler::WaitView> waits = engine.GetScheduler().Waits();
	EXPECT_EQ(waits[1].where.line, static_cast<unsigned>(conditionLine));
	EXPECT_NE(std::string(waits[1].where.file).find("RoutineTest.cpp"), std::string::npos);

	for(int frame = 0; frame < 12; ++frame)
		engine.Step(0.1);
	// The 1 s wait ends around frame 10 and Frames(3) begins there, so it is still pending after
	// 12 steps. It now stands behind the condition because it began later.
	EXPECT_EQ(described(), (Trace{"hanging condition", "timed frames"})) << "in the order the waits began";
	for(int frame = 0; frame < 3; ++frame)
		engine.Step(0.1);
	EXPECT_EQ(described(), (Trace{"hanging condition"})) << "a finished routine waits on nothing";

	// A routine stopped while it waits leaves no wait behind.
	hang.Stop();
	EXPECT_TRUE(described().empty());
	EXPECT_TRUE(clock.IsDone());
}

}  // namespace
}  // namespace engine
