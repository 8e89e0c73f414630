// DefensiveAudibleTargetTest.cpp
// The defensive-audible target's label, written at each showing by the phase.
#include "table/DefensiveAudibleTarget.h"

#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

namespace gridiron::test {
namespace {

// Shows a bare target object with a label child once for each case and reads what the label then
// says. The game state is set before the target is activated, because the label is written on
// showing, and hiding the target afterwards makes the next case a fresh showing.
TEST(DefensiveAudibleTargetTest, TheLabelAtEachShowingByThePhase)
{
	engine::Engine engine;
	engine::Scene &scene = engine.Scenes().ActiveScene();
	auto &control = scene.CreateObject("GameControl").AddComponent<GameControl>();
	engine::SceneObject &target = scene.CreateObject("selectDefensiveAudibleTarget");
	// Hidden before the component is added, so that its first showing comes after textField and
	// gameControl are set.
	target.SetActive(false);
	auto &label = target.CreateChild("Label").AddComponent<engine::Text>();
	auto &audible = target.AddComponent<DefensiveAudibleTarget>();
	audible.textField = label;
	audible.gameControl = control;
	struct Case {
		GameControl::GameStates state;
		const char *text;
	};
	// LastPlayOfHalf stands first and last, so the text must also change back from the audible
	// wording.
	const Case cases[] = {
		{GameControl::GameStates::LastPlayOfHalf, "Play Last Card of Half"},
		{GameControl::GameStates::NormalPlay, "Play\nDefensive\nAudible"},
		{GameControl::GameStates::DefensiveAudible, "Play\nDefensive\nAudible"},
		{GameControl::GameStates::LastPlayOfHalf, "Play Last Card of Half"},
	};
	for(const Case &c : cases)
	{
		control.gameState = c.state;
		target.SetActive(true);
		EXPECT_EQ(label.text, c.text) << static_cast<int>(c.state);
		target.SetActive(false);
	}
}

}  // namespace
}  // namespace gridiron::test
