// EngineTest.cpp
// The frame order, one clock value per frame, the quit hook, the store slot and how
// failures in hooks are reported.
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/SceneObject.h"
#include "engine/ScriptedRandom.h"
#include "engine/Task.h"
#include "engine/Wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Test component that writes each lifecycle call into a shared list together with the engine
// clock, so one comparison checks both the order of the calls and the time each of them saw.
class Phases : public Component {
public:
	explicit Phases(Trace &trace)
		: trace(trace)
	{}

protected:
	void Start() override { trace.push_back("start " + Now()); }
	void Update(float dt) override { trace.push_back("update " + Now() + " dt " + std::to_string(dt)); }
	void OnDestroyed() override { trace.push_back("destroyed"); }

private:
	std::string Now() const { return std::to_string(GetEngine().Now()); }

	// Held by reference and not owned, so the list must outlive the component. The tests declare
	// it before the Engine, which is therefore destroyed first.
	Trace &trace;
};

TEST(EngineTest, FrameRunsItsPhasesInOrderWithOneClockValue)
{
	Trace trace;
	Engine engine;
	auto now = [&] { return std::to_string(engine.Now()); };
	// The hooks are added in the reverse of the order they are expected to run in, so the trace
	// shows that the phase decides the order and not the registration.
	engine.AddFrameHook(FramePhase::Draw, [&](double) { trace.push_back("draw " + now()); });
	engine.AddFrameHook(FramePhase::Tweens, [&](double) { trace.push_back("tweens " + now()); });
	engine.AddFrameHook(FramePhase::Input, [&](double) { trace.push_back("input " + now()); });
	SceneObject &object = engine.Scenes().ActiveScene().CreateObject("Object");
	Phases &phases = object.AddComponent<Phases>(trace);
	// The coroutine reaches its captures through this lambda object, so the lambda must stay in
	// scope until the routine has finished, which happens within the single Step below.
	auto routine = [&]() -> Task<> {
		co_await NextFrame();
		trace.push_back("routine " + now());
		// The trace expects "destroyed" after the routine's entry but before "draw", so the object
		// is gone by the time the frame is drawn.
		object.Destroy();
	};
	phases.StartRoutine(routine(), "routine");
	engine.Step(0.25);
	// 0.25 is exact in both float and double, so the clock and the float dt both print as
	// 0.250000.
	const std::string t = std::to_string(0.25);
	EXPECT_EQ(trace, (Trace{"input " + t, "start " + t, "update " + t + " dt " + std::to_string(0.25f),
						 "tweens " + t, "routine " + t, "destroyed", "draw " + t}));
	EXPECT_EQ(engine.FrameCount(), 1);
	EXPECT_DOUBLE_EQ(engine.DeltaTime(), 0.25);
}

TEST(EngineTest, HooksCanBeRemovedEvenWhileTheyRun)
{
	Engine engine;
	int calls = 0;
	int id = 0;
	// The hook captures id by reference and reads it only when it runs, by which time the
	// assignment has stored the real value.
	id = engine.AddFrameHook(FramePhase::Tweens, [&](double) {
		++calls;
		engine.RemoveFrameHook(id);
	});
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_EQ(calls, 1);
}

// A hook that removes another during the frame: the ones after it still run in that frame,
// the removed one only if it ran before the removal, and none runs twice.
TEST(EngineTest, HooksRemovedByAnotherDuringTheFrameLeaveTheRestRunning)
{
	struct Case {
		const char *name;
		int remover;  // which of the hooks 0..3 removes
		int removed;
		Trace frame;  // the first frame's hooks
	};
	const std::vector<Case> cases = {
		{"an earlier one", 2, 0, {"0", "1", "2", "3"}},
		{"itself", 1, 1, {"0", "1", "2", "3"}},
		{"a later one", 1, 2, {"0", "1", "3"}},
		{"the last one", 0, 3, {"0", "1", "2"}},
	};
	for(const Case &c : cases)
	{
		Engine engine;
		Trace trace;
		std::vector<int> ids;
		for(int i = 0; i < 4; ++i)
			ids.push_back(engine.AddFrameHook(FramePhase::Input, [&, i](double) {
				// Recorded before the removal, so a hook that removes itself still appears in that
				// frame's trace.
				trace.push_back(std::to_string(i));
				if(i == c.remover)
					engine.RemoveFrameHook(ids[static_cast<std::size_t>(c.removed)]);
			}));
		engine.Step(0.1);
		EXPECT_EQ(trace, c.frame) << c.name;
		trace.clear();
		engine.Step(0.1);
		Trace next = {"0", "1", "2", "3"};
		// The second frame must lack just the removed hook: with 2 removed, "0", "1", "3" remain.
		std::erase(next, std::to_string(c.removed));
		EXPECT_EQ(trace, next) << c.name;
	}
}

TEST(EngineTest, QuitCallsTheHookAndSetsTheFlag)
{
	Engine engine;
	int quits = 0;
	engine.SetQuitHook([&] { ++quits; });
	EXPECT_FALSE(engine.QuitRequested());
	engine.Quit();
	EXPECT_TRUE(engine.QuitRequested());
	EXPECT_EQ(quits, 1);
}

TEST(EngineTest, QuitTellsTheListenersInOrderBeforeTheHook)
{
	Engine engine;
	std::vector<std::string> heard;
	engine.SetQuitHook([&] { heard.push_back("hook"); });
	int first = 0;
	first = engine.AddQuitListener([&] {
		heard.push_back("first");
		engine.RemoveQuitListener(first);
	});
	int gone = engine.AddQuitListener([&] { heard.push_back("removed"); });
	engine.AddQuitListener([&] { heard.push_back("second"); });
	engine.RemoveQuitListener(gone);
	engine.Quit();
	EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "hook"}));
	// The first removed itself while it ran.
	engine.Quit();
	// Three entries from the first call plus "second" and "hook" from this one make five, with
	// "second" at index 3.
	EXPECT_EQ(heard.size(), 5u);
	EXPECT_EQ(heard[3], "second");
}

TEST(EngineTest, RandomSourceAndStoreAreInjected)
{
	ScriptedRandom random({3});
	Engine engine(random);
	EXPECT_EQ(engine.GetRandom().Range(0, 10), 3);
	EXPECT_FALSE(engine.HasStore());
	EXPECT_THROW(engine.Store(), std::logic_error);
	engine.SetStore(std::make_unique<MemoryStore>());
	engine.Store().SetInt("useInjuries", 1);
	EXPECT_EQ(engine.Store().GetInt("useInjuries"), 1);
}

TEST(EngineTest, ThrowingHookIsReportedAndTheFrameGoesOn)
{
	class Faulty : public Component {
	protected:
		void Update(float) override { throw std::runtime_error("broken"); }
	};
	Trace trace;
	Engine engine;
	SceneObject &object = engine.Scenes().ActiveScene().CreateObject("Faulty");
	object.AddComponent<Faulty>();
	object.AddComponent<Phases>(trace);
	engine.Step(0.1);
	// Capturing starts after the first step, so only the second step's failure is counted.
	LogCapture log;
	engine.Step(0.1);
	EXPECT_EQ(log.Lines().size(), 1u);
	EXPECT_TRUE(log.Contains("Component.Update() - "));
	EXPECT_TRUE(log.Contains("of object \"Faulty\" failed: broken"));
	// One start and two updates: the component added after the faulty one is still updated in both
	// frames.
	EXPECT_EQ(trace.size(), 3u);

	engine.SetThrowOnUnhandledFailure(true);
	EXPECT_THROW(engine.Step(0.1), std::runtime_error);
	// The trace grew from 3 to 4, so the other component was updated in this frame too, before the
	// exception left Step.
	EXPECT_EQ(trace.size(), 4u);
	EXPECT_THROW(engine.Step(-1.), std::invalid_argument);
}

TEST(EngineTest, StepInsideAFrameIsRefused)
{
	Engine engine;
	// Any exception the hook does not catch would now leave the outer Step and fail the test.
	engine.SetThrowOnUnhandledFailure(true);
	bool refused = false;
	engine.AddFrameHook(FramePhase::Input, [&](double) {
		try
		{
			engine.Step(0.1);
		}
		catch(const std::logic_error &)
		{
			refused = true;
		}
	});
	engine.Step(0.1);
	EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace engine
