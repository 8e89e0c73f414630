// HeadlessRunnerTest.cpp
// The fixed simulated clock and the frame budget that catches hangs.
#include "engine/HeadlessRunner.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Wait.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace engine
