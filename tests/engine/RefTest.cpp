// RefTest.cpp
// Weak checked references: alive while the target lives, dead once it is freed, and a
// routine that uses a dead one fails (reported with its name) without touching freed memory.
#include "engine/Ref.h"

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

class Label : public Component {
public:
	std::string text = "hello";
};

class RefTest : public testing::Test {
protected:
	Engine engine;
	Scene &scene = engine.Scenes().ActiveScene();
};

TEST_F(RefTest, TargetGoesDeadWhenFreedAtTheEndOfTheFrame)
{
	SceneObject &card = scene.CreateObject("Card12");
	Label &label = card.AddComponent<Label>();
	Ref<SceneObject> objectRef(card);
	Ref<Label> labelRef(label);
	Ref<Component> baseRef = labelRef;

	card.Destroy();
	// Destroyed objects stay usable until the frame ends.
	EXPECT_EQ(objectRef.Get(), &card);
	EXPECT_EQ(labelRef->text, "hello");
	engine.Step(0.1);

	EXPECT_EQ(objectRef.Get(), nullptr);
	EXPECT_FALSE(labelRef);
	EXPECT_FALSE(baseRef.IsAlive());
	try
	{
		(void)objectRef->GetName();
		ADD_FAILURE() << "no DeadReference";
	}
	catch(const DeadReference &error)
	{
		EXPECT_EQ(std::string(error.what()), "DeadReference - object \"Card12\" is no longer alive");
	}
	EXPECT_THROW((void)labelRef->text, DeadReference);
	EXPECT_THROW((void)*Ref<Label>(), DeadReference);
}

TEST_F(RefTest, SceneUnloadKillsTheReferencesIntoIt)
{
	Ref<SceneObject> ref(scene.CreateObject("Panel"));
	engine.Scenes().SetSceneFactory(
		[](Engine &engine, const std::string &name) { return std::make_unique<Scene>(engine, name); });
	engine.Scenes().LoadScene("Splash");
	engine.Step(0.1);
	EXPECT_FALSE(ref);
}

TEST_F(RefTest, RoutineUsingADeadObjectFailsWithoutTouchingIt)
{
	SceneObject &controller = scene.CreateObject("GameControl");
	Component &host = controller.AddComponent<Label>();
	Ref<Label> card(scene.CreateObject("Card7").AddComponent<Label>());
	bool after = false;
	// The card is freed at the end of frame 1; the routine uses it in frame 2.
	auto body = [&]() -> Task<> {
		co_await Frames(2);
		card->text = "changed";
		after = true;
	};
	host.StartRoutine(body(), "FlipCard");
	card->GetObject().Destroy();
	LogCapture log;
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_FALSE(after);
	ASSERT_EQ(log.Lines().size(), 1u);
	EXPECT_EQ(log.Lines()[0].rfind(
				  "Routine.ReportFailure() - routine \"FlipCard\" failed: DeadReference - component ", 0),
		0u);
	EXPECT_TRUE(log.Contains("of object \"Card7\" is no longer alive"));
}

}  // namespace
}  // namespace engine
