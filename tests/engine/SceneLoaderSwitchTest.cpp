// SceneLoaderSwitchTest.cpp
// The loader as the SceneManager's factory: scenes by name from the content root, switched
// at the end of the frame, the kept object, and a failing scene that changes nothing.
#include "engine/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include "SceneLoaderTestComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine::test {
namespace {

// Each test begins in a running engine whose active scene is Splash. Members are initialised in
// declaration order, so engine has to stay above scenes, which is a reference into it.
class SceneLoaderSwitchTest : public testing::Test {
protected:
	SceneLoaderSwitchTest()
	{
		HookCounter::Reset();
		SceneLoader(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "tests/engine/fixtures").Install(engine);
		// Makes a failed load come out of Step() as an exception, which the failing-scene test
		// below catches.
		engine.SetThrowOnUnhandledFailure(true);
		engine.Scenes().LoadScene("Splash");
		// LoadScene() only leaves a request; the switch to Splash happens within this frame.
		engine.Step(0.1);
	}

	Engine engine;
	SceneManager &scenes = engine.Scenes();
};

TEST_F(SceneLoaderSwitchTest, GamePlayReplacesSplashAtTheEndOfTheFrameAndTheKeptObjectSurvives)
{
	ASSERT_EQ(scenes.ActiveSceneName(), "Splash");
	EXPECT_EQ(HookCounter::awakes, 2);
	Ref<SceneObject> music = scenes.FindObject("Music");
	Ref<SceneObject> menu = scenes.FindObject("Menu");
	ASSERT_TRUE(music && menu);
	scenes.KeepAcrossLoads(*music);

	std::string duringFrame;
	// The two hooks rely on Input running before Tweens: the load is requested first, then the
	// active name is read in the same frame. Once duringFrame is filled neither acts again, so the
	// second Step() below does not request GamePlay anew.
	engine.AddFrameHook(FramePhase::Input, [&](double) {
		if(duringFrame.empty())
			scenes.LoadScene("GamePlay");
	});
	engine.AddFrameHook(FramePhase::Tweens, [&](double) {
		if(duringFrame.empty())
			duringFrame = scenes.ActiveSceneName();
	});
	engine.Step(0.1);
	EXPECT_EQ(duringFrame, "Splash");
	EXPECT_EQ(scenes.ActiveSceneName(), "GamePlay");
	EXPECT_FALSE(menu.IsAlive());
	EXPECT_EQ(HookCounter::destroys, 1);
	ASSERT_TRUE(music.IsAlive());
	EXPECT_TRUE(music->IsActiveInHierarchy());
	EXPECT_EQ(scenes.FindObject("Music"), music.Get());
	// The new scene's two counters woke with the switch and start in the next frame.
	EXPECT_EQ(HookCounter::awakes, 4);
	// Read after the switch, so the difference below counts just the starts of the following
	// frame.
	int starts = HookCounter::starts;
	ASSERT_NE(scenes.FindObject("Table/Hand"), nullptr);
	engine.Step(0.1);
	EXPECT_EQ(HookCounter::starts, starts + 2);
}

TEST_F(SceneLoaderSwitchTest, AFailingSceneLeavesTheRunningOneAndWakesNothing)
{
	Ref<SceneObject> menu = scenes.FindObject("Menu");
	int awakes = HookCounter::awakes;
	LogCapture log;
	scenes.LoadScene("Broken");
	try
	{
		engine.Step(0.1);
		FAIL() << "the failure was not reported";
	}
	catch(const std::runtime_error &failure)
	{
		std::string what = failure.what();
		EXPECT_TRUE(what.starts_with("SceneManager.LoadScene() - scene \"Broken\" could not be loaded: scene "
									 "\"Broken\" has 10 problems:"))
			<< what;
		EXPECT_NE(what.find("Broken.json:10: object \"/Table\": KindsProbe.target: unresolved path"),
			std::string::npos);
	}
	// The failure is logged once as well as thrown.
	EXPECT_EQ(log.Count("SceneManager.LoadScene() - scene \"Broken\" could not be loaded"), 1);
	EXPECT_EQ(scenes.ActiveSceneName(), "Splash");
	ASSERT_TRUE(menu.IsAlive());
	EXPECT_TRUE(menu->IsActiveInHierarchy());
	EXPECT_EQ(HookCounter::awakes, awakes);
	EXPECT_EQ(HookCounter::destroys, 0);
	// The failed request is dropped, so it does not stay behind for the next frame.
	EXPECT_FALSE(scenes.HasPendingLoad());
}

}  // namespace
}  // namespace engine::test
