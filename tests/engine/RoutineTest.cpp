// RoutineTest.cpp
// The routine contract, with a hand-stepped clock.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Wait.h"
#include "engine/WhenAll.h"
#include "engine/WhenAny.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class Host : public Component {};

class RoutineTest : public testing::Test {
protected:
	RoutineTest()
		: object(engine.Scenes().ActiveScene().CreateObject("Host"))
		, host(object.AddComponent<Host>())
	{
		engine.SetThrowOnUnhandledFailure(true);
	}

	Engine engine;
	SceneObject &object;
	Host &host;
	std::vector<std::string> trace;
};

Task<int> Value(int value)
{
	co_return value;
}

TEST_F(RoutineTest, EagerStartRunsToTheFirstWaitAndCompletesWithoutOne)
{
	auto body = [&]() -> Task<> {
		trace.push_back("a");
		trace.push_back(std::to_string(co_await Value(7)));
		co_await NextFrame();
		trace.push_back("b");
	};
	RoutineHandle handle = host.StartRoutine(body(), "eager");
	EXPECT_EQ(trace, (std::vector<std::string>{"a", "7"}));
	EXPECT_FALSE(handle.IsDone());
	engine.Step(0.1);
	EXPECT_EQ(trace.back(), "b");
	EXPECT_TRUE(handle.IsDone());

	RoutineHandle immediate = host.StartRoutine(Value(1), "immediate");
	EXPECT_TRUE(immediate.IsDone());
	EXPECT_FALSE(immediate.WasStopped());
}

TEST_F(RoutineTest, WhenAllAndWhenAnyCompile)
{
	auto waitFrames = [](int n) -> Task<> { co_await Frames(n); };
	std::size_t winner = 99;
	auto body = [&]() -> Task<> {
		co_await WhenAll(waitFrames(1), waitFrames(2));
		trace.push_back("all");
		winner = co_await WhenAny(waitFrames(3), waitFrames(1));
	};
	RoutineHandle handle = host.StartRoutine(body(), "sets");
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_EQ(trace, (std::vector<std::string>{"all"}));
	engine.Step(0.1);
	EXPECT_EQ(winner, 1u);
	EXPECT_TRUE(handle.IsDone());
}

}  // namespace
}  // namespace engine
