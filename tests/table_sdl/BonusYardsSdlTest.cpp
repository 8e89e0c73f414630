// BonusYardsSdlTest.cpp
// The mismatch bonus notice with every panel in (OTIS FENWICK's run from the 8-yard line with
// ACTION 1) and the clutch badge, probed where the layout puts their coloured panels (the badge,
// which stands on the table beside its middle, lies under the notice).
#include "table/BonusYardageNotify.h"

#include "core/TeamInfo.h"
#include "table/ClutchWarning.h"
#include "tests/table_sdl/ResolvePlaySdlFixture.h"

namespace gridiron::test {
namespace {

using BonusYardsSdlTest = ResolvePlaySdlScene;

TEST_P(BonusYardsSdlTest, TheNoticeInTheOffenceColourWithTheBadge)
{
	engine::Scene &scene = Load("dialogs/BonusYardage");
	control->activeTeam = GameControl::Players::Player1;  // San Francisco on offence
	engine::SceneObject &notice = *scene.Find("BonusCanvas/BonusYardageNotify", true);
	BonusYardageNotify &bonus = *notice.GetComponent<BonusYardageNotify>();
	bonus.gameControl = engine::Ref<GameControl>(*control);
	bonus.playerCardDictionary = &players;
	bonus.actionCardDictionary = &actions;
	ClutchWarning &badge = *scene.Find("TableCanvas/ClutchWarning", true)->GetComponent<ClutchWarning>();
	starts.push_back([&] {
		control->StartRoutine(bonus.ShowDialog(1, 8, PlayerCard::PlayType::Run, 2), "show");
		badge.Show(7);
	});
	Shoot("bonus-yards", 5.2);

	ExpectInWindow(notice);
	ExpectInWindow(badge.GetObject());
	const engine::Rgb team = Rgb(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco));
	ExpectNear(At(*notice.Find("FieldPositionPanel"), 0.02f, 0.5f), team, "the position panel");
	ExpectNear(At(*notice.Find("PlayerPanel"), 0.02f, 0.5f), team, "the player panel");
	// The badge stands on the table beside its middle, under the notice while the notice is up.
	EXPECT_TRUE(badge.GetObject().IsActiveInHierarchy());
	EXPECT_FALSE(notice.Find("TDHolder")->IsActiveInHierarchy());
	EXPECT_TRUE(notice.Find("ActionCardPanel/RunHighlighter")->IsActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Windows, BonusYardsSdlTest,
	testing::Values(DialogWindow{1920, 1200}, DialogWindow{1600, 1200}), DialogSdlScene::WindowName);

}  // namespace
}  // namespace gridiron::test
