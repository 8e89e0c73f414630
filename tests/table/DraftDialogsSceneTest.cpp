// DraftDialogsSceneTest.cpp
// The draft's panels as the content file builds them: the seven phase notices each closed by
// its own OK button, the pick banner and the discard panel with every reference set, and the
// discard button bound to its panel.
#include "table/DraftDiscardsDialog.h"
#include "table/DraftPickNotify.h"
#include "table/DropDraftPickTooltip.h"
#include "table/PregameDraftPhaseStartNotify.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "table/MatchActions.h"
#include "tests/table/ScoreboardDialogsScene.h"

#include <gtest/gtest.h>

#include <string>

namespace gridiron::test {
namespace {

// Loads the draft's dialog scene and works its panels through their own buttons, so a label
// reference or click binding absent from the content file fails here. The spy takes the match
// controller's place on the GameControl's object and counts the confirmations that the discard
// button sends. Phase notices open and close at once, while the pick banner is a routine that has
// to be run to its end.
class DraftSceneConfirmSpy : public engine::Component, public MatchActions {
public:
	engine::Task<> ResolveDraftDiscards() override
	{
		// The body waits for nothing, so the count has risen by the time Press returns in the test
		// below.
		++confirmations;
		co_return;
	}

	int confirmations = 0;
};

class DraftDialogsSceneTest : public ScoreboardDialogsScene {
protected:
	DraftDialogsSceneTest() { Load("dialogs/Draft"); }
};

TEST_F(DraftDialogsSceneTest, EveryPhaseNoticeIsHiddenUntilShownAndClosedByItsOwnOKButton)
{
	for(const char *name : {"PregameDraftPhase1StartNotify", "PregameDraftPhase2StartNotify",
			"PregameDraftPhase3StartNotify", "PregameSoloDraftStartNotify", "HalftimeDraftStartNotify",
			"HalftimeSoloDraftStartNotify", "HalftimeDraftDiscardsStartNotify"})
	{
		SCOPED_TRACE(name);
		const std::string path = std::string("DraftCanvas/") + name;
		PregameDraftPhaseStartNotify &notice = Get<PregameDraftPhaseStartNotify>(path);
		EXPECT_FALSE(notice.GetObject().IsActiveSelf());
		EXPECT_FALSE(Get<engine::Text>(path + "/Body").text.empty());
		notice.ShowDialog();
		// Checked through the hierarchy, since a notice under an inactive canvas would be active
		// itself and still not be seen.
		EXPECT_TRUE(notice.GetObject().IsActiveInHierarchy());
		EXPECT_TRUE(Get<engine::Button>(path + "/OKButton").Press());
		EXPECT_FALSE(notice.GetObject().IsActiveSelf());
	}
}

TEST_F(DraftDialogsSceneTest, TheBannerTooltipAndDiscardPanelAreWiredToTheirLabelsAndButton)
{
	DraftPickNotify &banner = Get<DraftPickNotify>("DraftCanvas/DraftPickNotify");
	banner.gameControl = engine::Ref<GameControl>(*control);
	ASSERT_TRUE(banner.messageText && banner.teamNameText && banner.teamNamePanel && banner.contentPanel);
	// The routine covers the whole showing, so the banner has hidden itself again by the next
	// checks; its text stays readable. Index 0 of 5 reads as pick 1 of 5.
	RunToEnd(Start(banner.ShowDialog(Players::Player1, 0, 5)));
	EXPECT_EQ(banner.messageText->text, "Draft Pick 1 of 5");
	EXPECT_FALSE(banner.GetObject().IsActiveSelf());

	EXPECT_FALSE(Find("DraftCanvas/DropDraftPickTooltip").IsActiveSelf());
	Get<DropDraftPickTooltip>("DraftCanvas/DropDraftPickTooltip").ShowTooltip();
	EXPECT_TRUE(Find("DraftCanvas/DropDraftPickTooltip").IsActiveSelf());

	DraftDiscardsDialog &dialog = Get<DraftDiscardsDialog>("DraftCanvas/DraftDiscardsDialog");
	// An assertion, not an expectation: the lines below go through these references and cannot run
	// without them.
	ASSERT_TRUE(dialog.discardButton && dialog.infoPanel && dialog.teamNamePanel && dialog.discardButtonPanel
				&& dialog.teamNameText && dialog.discardCountText);
	DraftSceneConfirmSpy &spy = control->GetObject().AddComponent<DraftSceneConfirmSpy>();
	dialog.gameControl = engine::Ref<GameControl>(*control);
	control->activeTeam = Players::Player1;
	// Activated directly and not through ShowDialog, as only the button's binding is under test
	// and no fade has to be run.
	dialog.GetObject().SetActive(true);
	// An unusable button refuses Press, so it is allowed first.
	dialog.SetDiscardButtonUsable(true);
	EXPECT_TRUE(dialog.discardButton->Press());
	EXPECT_EQ(spy.confirmations, 1);
}

}  // namespace
}  // namespace gridiron::test
