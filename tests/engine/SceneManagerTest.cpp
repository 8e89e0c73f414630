// SceneManagerTest.cpp
// Scene loading at the end of the frame, the object kept across loads, finding objects and
// a scene that fails to load.
#include "engine/SceneManager.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Appends "tag:Hook" to a trace shared by all recorders of a test, so that the order between
// objects shows. It holds the trace by reference, so the trace must outlive the component.
class Recorder : public Component {
public:
	Recorder(Trace &trace, std::string tag)
		: trace(trace)
		, tag(std::move(tag))
	{}

protected:
	void Awake() override { trace.push_back(tag + ":Awake"); }
	void Start() override { trace.push_back(tag + ":Start"); }
	void OnHidden() override { trace.push_back(tag + ":OnHidden"); }
	void OnDestroyed() override { trace.push_back(tag + ":OnDestroyed"); }

private:
	Trace &trace;
	std::string tag;
};

// Gives each test an engine whose scenes come from a factory in memory. A test asks for a scene by
// name, steps the engine to make the load happen, then checks the trace and the lookups.
class SceneManagerTest : public testing::Test {
protected:
	SceneManagerTest()
	{
		// "Splash" and "GamePlay" each hold one object named after the scene; others fail.
		scenes.SetSceneFactory([this](Engine &engine, const std::string &name) -> std::unique_ptr<Scene> {
			// Throwing here stands in for a missing scene file; the failure test expects this text
			// word for word in the log.
			if(name != "Splash" && name != "GamePlay")
				throw std::runtime_error("no scene file for " + name);
			auto scene = std::make_unique<Scene>(engine, name);
			// For "Splash" this makes the object "SplashRoot" with the tag "Splash", which the
			// tests below look for.
			scene->CreateObject(name + "Root").AddComponent<Recorder>(trace, name);
			return scene;
		});
	}

	// Declared before the engine, so it is destroyed after it: recorders still alive at teardown
	// may write to it. The scenes reference in turn needs the engine built first.
	Trace trace;
	Engine engine;
	SceneManager &scenes = engine.Scenes();
};

TEST(SceneManagerActivationTest, ARootKeptAcrossLoadsByItsAwakeLeavesTheNextRootShown)
{
	// Like the launch settings, which keep their object from Awake when the start scene loads.
	class KeepsItself : public Component {
	protected:
		// Takes the first root out of the loading scene while its roots are still being woken, so
		// the roots behind it must not be skipped.
		void Awake() override { GetEngine().Scenes().KeepAcrossLoads(GetObject()); }
	};
	Trace trace;
	Engine engine;
	engine.Scenes().SetSceneFactory([&trace](Engine &e, const std::string &name) {
		auto scene = std::make_unique<Scene>(e, name);
		scene->CreateObject("Kept").AddComponent<KeepsItself>();
		scene->CreateObject("Next").AddComponent<Recorder>(trace, "Next");
		scene->CreateObject("Last").AddComponent<Recorder>(trace, "Last");
		return scene;
	});
	engine.Scenes().LoadScene("Splash");
	// The first step loads the scene and wakes its objects; the second starts them.
	engine.Step(0.1);
	engine.Step(0.1);
	// The kept object has no recorder, so just the two roots after it appear, each woken and
	// started once.
	EXPECT_EQ(trace, (Trace{"Next:Awake", "Last:Awake", "Next:Start", "Last:Start"}));
	EXPECT_TRUE(engine.Scenes().FindObject("Next")->IsActiveInHierarchy());
	EXPECT_EQ(engine.Scenes().KeptObjects().RootCount(), 1);
}

TEST(SceneManagerActivationTest, AnObjectDestroyedAtItsActivationIsNeverStartedThoughARefHoldsIt)
{
	// Like a later copy of the launch settings, which destroys its own object from Awake while
	// the scene's controller still refers to it.
	class DestroysItself : public Component {
	protected:
		void Awake() override { GetObject().Destroy(); }
	};
	Trace trace;
	Engine engine;
	Ref<Recorder> held;
	engine.Scenes().SetSceneFactory([&](Engine &e, const std::string &name) {
		auto scene = std::make_unique<Scene>(e, name);
		SceneObject &copy = scene->CreateObject("Copy");
		// Added before the recorder, so the object is already marked for destruction when the
		// recorder's turn to wake comes.
		copy.AddComponent<DestroysItself>();
		// Still refers to the copy during its destruction; a Ref must neither keep it alive nor
		// get it started.
		held = copy.AddComponent<Recorder>(trace, "Copy");
		scene->CreateObject("Other").AddComponent<Recorder>(trace, "Other");
		return scene;
	});
	engine.Scenes().LoadScene("Splash");
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_FALSE(held.IsAlive());
	// Destruction is deferred, so "Copy:Awake" still appears after the Destroy call. The copy is
	// then hidden and destroyed before the start phase reaches "Other", and no "Copy:Start" is
	// recorded.
	EXPECT_EQ(
		trace, (Trace{"Copy:Awake", "Other:Awake", "Copy:OnHidden", "Copy:OnDestroyed", "Other:Start"}));
}

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrame)
{
	EXPECT_EQ(scenes.ActiveSceneName(), "");
	scenes.LoadScene("Splash");
	EXPECT_EQ(scenes.ActiveSceneName(), "");
	engine.Step(0.1);
	EXPECT_EQ(scenes.ActiveSceneName(), "Splash");
	// Built whole while inactive, then woken on activation and started in the next frame.
	EXPECT_EQ(trace, Trace{"Splash:Awake"});
	// The Ref notices when its object is gone, where a plain pointer would dangle after the next
	// load.
	Ref<SceneObject> splashRoot(scenes.FindObject("SplashRoot"));
	ASSERT_TRUE(splashRoot);

	engine.Step(0.1);
	// Requested after the frame that started Splash, so the next step both tears Splash down and
	// wakes GamePlay. GamePlay has no Start yet, as that waits for one more frame.
	scenes.LoadScene("GamePlay");
	engine.Step(0.1);
	EXPECT_EQ(scenes.ActiveSceneName(), "GamePlay");
	EXPECT_FALSE(splashRoot);
	EXPECT_EQ(trace,
		(Trace{"Splash:Awake", "Splash:Start", "Splash:OnHidden", "Splash:OnDestroyed", "GamePlay:Awake"}));
}

TEST_F(SceneManagerTest, KeptObjectSurvivesLoadsAndIsFound)
{
	scenes.LoadScene("Splash");
	engine.Step(0.1);
	SceneObject &holder = scenes.ActiveScene().CreateObject("Holder");
	holder.SetLocalPosition({5.f, 0.f, 0.f});
	SceneObject &settings = holder.CreateChild("GameSettings");
	settings.SetLocalPosition({1.f, 0.f, 0.f});
	settings.AddComponent<Recorder>(trace, "settings");
	// Keeping a child detaches it from its holder and makes it a root, with its place in the world
	// unchanged: 5 from the holder plus 1 of its own gives x = 6.
	scenes.KeepAcrossLoads(settings);
	EXPECT_EQ(settings.GetParent(), nullptr);
	EXPECT_EQ(settings.WorldPosition(), (Vec3{6.f, 0.f, 0.f}));
	EXPECT_TRUE(settings.IsActiveInHierarchy());

	scenes.LoadScene("GamePlay");
	engine.Step(0.1);
	EXPECT_EQ(scenes.FindObject("GameSettings"), &settings);
	// The holder stayed in Splash and went with it; keeping the child does not keep its former
	// parent.
	EXPECT_EQ(scenes.FindObject("Holder"), nullptr);
	EXPECT_TRUE(settings.IsActiveInHierarchy());
	EXPECT_EQ(std::count(trace.begin(), trace.end(), "settings:OnDestroyed"), 0);
}

TEST_F(SceneManagerTest, FindObjectTakesNamesAndPathsAndSkipsHiddenObjects)
{
	// The engine has an active scene before any load, so objects can be made without the factory.
	Scene &scene = scenes.ActiveScene();
	SceneObject &canvas = scene.CreateObject("Canvas");
	SceneObject &dialog = canvas.CreateChild("ZoomDialog");
	SceneObject &button = dialog.CreateChild("OK");
	SceneObject &kept = scene.CreateObject("Music");
	scenes.KeepAcrossLoads(kept);

	EXPECT_EQ(scenes.FindObject("OK"), &button);
	EXPECT_EQ(scenes.FindObject("Canvas/ZoomDialog/OK"), &button);
	// A path starts at a root, so one that begins at the dialog finds nothing, while the bare name
	// "OK" is found at any depth.
	EXPECT_EQ(scenes.FindObject("ZoomDialog/OK"), nullptr);
	EXPECT_EQ(scenes.FindObject("Music"), &kept);
	// Hides the button through its parent, though the button's own flag is untouched.
	dialog.SetActive(false);
	EXPECT_EQ(scenes.FindObject("OK"), nullptr);
	EXPECT_EQ(scenes.FindObject("Canvas/ZoomDialog/OK"), nullptr);
	// The second argument lets the search return hidden objects too.
	EXPECT_EQ(scenes.FindObject("OK", true), &button);
	EXPECT_EQ(scenes.FindObject("Missing", true), nullptr);
}

TEST_F(SceneManagerTest, SceneThatFailsToLoadLeavesTheRunningOneAndIsReportedOnce)
{
	scenes.LoadScene("Splash");
	engine.Step(0.1);
	// Made after Splash has loaded, so it captures just what the failed load logs.
	LogCapture log;
	scenes.LoadScene("Credits");
	engine.Step(0.1);
	EXPECT_EQ(scenes.ActiveSceneName(), "Splash");
	EXPECT_NE(scenes.FindObject("SplashRoot"), nullptr);
	// Compares the whole list, so a second report or any other line would fail the test too.
	EXPECT_EQ(log.Lines(),
		(std::vector<std::string>{"SceneManager.LoadScene() - scene \"Credits\" could not be loaded: "
								  "no scene file for Credits"}));

	// With this set, the factory's exception leaves Step instead of ending in the log, and the
	// running scene must still stay.
	engine.SetThrowOnUnhandledFailure(true);
	scenes.LoadScene("Credits");
	EXPECT_THROW(engine.Step(0.1), std::runtime_error);
	EXPECT_EQ(scenes.ActiveSceneName(), "Splash");
}

TEST_F(SceneManagerTest, LastRequestOfAFrameWins)
{
	scenes.LoadScene("Splash");
	scenes.LoadScene("GamePlay");
	engine.Step(0.1);
	EXPECT_EQ(scenes.ActiveSceneName(), "GamePlay");
	// Splash is absent from the trace: the later request replaced it before the frame's end, so it
	// never woke.
	EXPECT_EQ(trace, Trace{"GamePlay:Awake"});
}

}  // namespace
}  // namespace engine
