// GameSettingsTest.cpp
// The launch settings' one instance: the first one loaded is kept across scene loads with
// what the menus wrote, a copy that a later load brings destroys its own object, and an
// engine torn down takes the instance with it.
#include "core/GameSettings.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace gridiron {
namespace {

TEST(GameSettingsTest, TheFirstInstanceSurvivesLoadsAndALaterCopyDestroysItself)
{
	{
		engine::Engine engine;
		engine.Scenes().SetSceneFactory([](engine::Engine &e, const std::string &name) {
			auto scene = std::make_unique<engine::Scene>(e, name);
			scene->CreateObject("GameSettings").AddComponent<GameSettings>();
			return scene;
		});
		engine.Scenes().LoadScene("Splash");
		engine.Step(0.1);
		GameSettings *first = GameSettings::Instance();
		ASSERT_NE(first, nullptr);
		first->team1 = TeamInfo::Teams::Dallas;
		first->launchType = GameSettings::LaunchTypes::Tutorial;

		// The start scene again: its copy destroys itself; the menus' settings stay.
		engine.Scenes().LoadScene("Splash");
		engine.Step(0.1);
		engine.Step(0.1);
		EXPECT_EQ(GameSettings::Instance(), first);
		engine::SceneObject *found = engine.Scenes().FindObject("GameSettings");
		ASSERT_NE(found, nullptr);
		EXPECT_EQ(found->GetComponent<GameSettings>(), first);
		EXPECT_EQ(engine.Scenes().ActiveScene().Find("GameSettings"), nullptr);
		EXPECT_EQ(first->team1, TeamInfo::Teams::Dallas);
		EXPECT_EQ(first->launchType, GameSettings::LaunchTypes::Tutorial);
	}
	EXPECT_EQ(GameSettings::Instance(), nullptr);
}

}  // namespace
}  // namespace gridiron
