// ResolvePlaySdlTest.cpp
// The play-resolution dialog fully revealed: OWEN TRASK's pass through an open middle against
// OTIS FENWICK, probed where the layout puts its coloured panels and buttons.
#include "table/ResolvePlayNotify.h"

#include "engine/Button.h"
#include "tests/table_sdl/ResolvePlaySdlFixture.h"

namespace gridiron::test {
namespace {

using ResolvePlaySdlTest = ResolvePlaySdlScene;

// The match controller comes from Load, the dialog from the scene file. Probe points are fractions
// of each object's own area, so the same points serve both window shapes.
TEST_P(ResolvePlaySdlTest, TheRevealedMatchupInPlayColours)
{
	engine::Scene &scene = Load("dialogs/ResolvePlay");
	engine::SceneObject &dialogObject = *scene.Find("ResolvePlayCanvas/ResolvePlayNotify", true);
	ResolvePlayNotify &dialog = *dialogObject.GetComponent<ResolvePlayNotify>();
	dialog.gameControl = engine::Ref<GameControl>(*control);
	dialog.playerDictionary = &players;
	// A fixed yes keeps the answer independent of the fixture's hand, whose rows are null.
	dialog.isOffensiveAudiblePossible = [] { return true; };
	starts.push_back([&] { control->StartRoutine(dialog.ShowDialog(7, 2), "show"); });
	// The reveal must have finished by 3.5 s, because the checks below expect its final colours
	// and buttons; a slower reveal needs a later picture.
	Shoot("resolve-play", 3.5);

	ExpectInWindow(dialogObject);
	ExpectInWindow(*dialogObject.Find("ButtonPanel"));
	ExpectNear(At(*dialogObject.Find("OffensiveGainPanel"), 0.03f, 0.5f),
		Rgb(ResolvePlayNotify::GetColorForPlayType(PlayerCard::PlayType::Pass)),
		"the gain in the pass colour");
	// Play colours are taken from the dialog's own function and follow a change there, while the
	// badge, direction and ground colours are written out and must be edited here.
	ExpectNear(At(*dialogObject.Find("DefensiveEffectPanel"), 0.03f, 0.5f),
		Rgb(ResolvePlayNotify::GetColorForPlayType(PlayerCard::PlayType::Run)),
		"the defence in the run colour");
	ExpectNear(At(*dialogObject.Find("PlayCountPanel"), 0.03f, 0.5f), {30, 191, 51}, "the badge on green");
	ExpectNear(At(*dialogObject.Find("DirectionButtons/MiddlePlayButton"), 0.1f, 0.1f), {0, 255, 0},
		"the best direction");
	ExpectNear(At(*dialogObject.Find("DirectionButtons/LeftPlayButton"), 0.1f, 0.1f), {255, 0, 0},
		"another direction");
	// The ground has alpha 240 of 255, so over black it shows as about 17, 24, 36.
	ExpectNear(At(dialogObject, 0.01f, 0.5f), OverBlack({18, 26, 38, 240}), "the dialog's ground");
	EXPECT_TRUE(dialogObject.Find("PossibleInjuryPanel")->IsActiveSelf());
	EXPECT_TRUE(dialogObject.Find("ButtonPanel/RunPlayButtonPanel/RunPlayButton")
					->GetComponent<engine::Button>()
					->IsInteractable());
}

INSTANTIATE_TEST_SUITE_P(Windows, ResolvePlaySdlTest,
	testing::Values(DialogWindow{1920, 1200}, DialogWindow{1600, 1200}), DialogSdlScene::WindowName);

}  // namespace
}  // namespace gridiron::test
