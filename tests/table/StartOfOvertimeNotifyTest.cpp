// StartOfOvertimeNotifyTest.cpp
// The overtime notice from its scene: the showing, the timed reveal of the rules, the rules
// button refusing a second reveal, and a close during the reveal.
#include "table/StartOfOvertimeNotify.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "table/UIPromptAnimations.h"
#include "tests/table/ScoreboardDialogsScene.h"

#include <gtest/gtest.h>

namespace gridiron::test {
namespace {

// Each test loads the overtime scene and drives the real notice through its buttons. The helpers
// check the starting state, which a second showing must reach again after an interrupted reveal.
class StartOfOvertimeNotifyTest : public ScoreboardDialogsScene {
protected:
	StartOfOvertimeNotifyTest()
	{
		Load("dialogs/Overtime");
		notify = &Get<StartOfOvertimeNotify>("Canvas/StartOfOvertimeNotify");
		notify->gameControl = engine::Ref<GameControl>(*control);
		// Taken before the first showing, since sliding moves the panel; the close test expects
		// exactly this position back.
		rest = notify->GetObject().LocalPosition();
	}

	// Returns the seconds until the showing routine ends, which is when the slide is over, not
	// when the notice closes.
	double Show() { return RunToEnd(Start(notify->ShowDialog())); }
	engine::CanvasGroup &ButtonGroup() const
	{
		return *notify->rulesRefresherButton->GetObject().GetComponent<engine::CanvasGroup>();
	}
	// The announcement in full and the rules hidden, as every showing begins.
	void ExpectAnnouncement() const
	{
		EXPECT_TRUE(notify->GetObject().IsActiveSelf());
		EXPECT_FLOAT_EQ(notify->contentPanel->alpha, 1.f);
		EXPECT_FLOAT_EQ(ButtonGroup().alpha, 1.f);
		EXPECT_TRUE(notify->contentPanel->GetObject().IsActiveSelf());
		EXPECT_FALSE(notify->rulesRefreshmentPanel->IsActiveSelf());
		// Checks each panel's own flag, so one left on by an earlier reveal is caught even while
		// rulesRefreshmentPanel is off.
		for(engine::CanvasGroup *panel : notify->RulesPanels())
			EXPECT_FALSE(panel->GetObject().IsActiveSelf()) << panel->GetObject().GetName();
		EXPECT_TRUE(notify->rulesRefresherButton->IsInteractable());
		EXPECT_TRUE(notify->continueButton->IsInteractable());
	}

	StartOfOvertimeNotify *notify = nullptr;
	engine::Vec3 rest;
};

TEST_F(StartOfOvertimeNotifyTest, ShowingEndsOnceSlidInWithTheAnnouncementAlone)
{
	EXPECT_NEAR(Show(), 1., 2 * engine::HeadlessRunner::kDefaultFrameTime);
	ExpectAnnouncement();
	runner.RunFor(3.);
	EXPECT_TRUE(notify->GetObject().IsActiveSelf()) << "only its continue button closes it";
}

TEST_F(StartOfOvertimeNotifyTest, TheRulesAppearOneAfterAnotherAndTheFadedButtonTakesNoPress)
{
	Show();
	ASSERT_TRUE(notify->rulesRefresherButton->Press());
	// No frame has run since the press, so the button must refuse input at once rather than when
	// its fade ends.
	EXPECT_FALSE(notify->rulesRefresherButton->IsInteractable()) << "faded out, it takes no second press";
	EXPECT_FALSE(notify->rulesRefresherButton->Press());

	const auto panels = notify->RulesPanels();
	// At 0.55 s the announcement has just faded out and only the first rule has been switched on.
	runner.RunFor(0.55);
	EXPECT_FLOAT_EQ(notify->contentPanel->alpha, 0.f);
	EXPECT_TRUE(panels[0]->GetObject().IsActiveSelf());
	EXPECT_FALSE(panels[1]->GetObject().IsActiveSelf());
	runner.RunFor(3.8);  // 4.35 s: the last panel still fading in
	EXPECT_TRUE(panels[3]->GetObject().IsActiveSelf());
	EXPECT_LT(panels[3]->alpha, 1.f);
	// At 4.65 s the reveal is over.
	runner.RunFor(0.3);
	EXPECT_FLOAT_EQ(ButtonGroup().alpha, 0.f);
	EXPECT_FLOAT_EQ(notify->contentPanel->alpha, 0.f);
	for(engine::CanvasGroup *panel : panels)
		EXPECT_FLOAT_EQ(panel->alpha, 1.f) << "each at its own alpha";
	EXPECT_TRUE(notify->GetObject().IsActiveSelf());
	EXPECT_TRUE(notify->continueButton->IsInteractable());
}

TEST_F(StartOfOvertimeNotifyTest, ContinueDuringTheRevealSlidesOutAndTheNextShowingStartsAfresh)
{
	Show();
	notify->rulesRefresherButton->Press();
	runner.RunFor(1.);  // the first rule half faded in
	ASSERT_TRUE(notify->continueButton->Press());
	EXPECT_FALSE(notify->continueButton->IsInteractable());
	runner.RunFor(1.1);
	EXPECT_FALSE(notify->GetObject().IsActiveSelf());
	// The slide ends away from the resting place, so the close must also put the hidden panel
	// back.
	EXPECT_EQ(notify->GetObject().LocalPosition(), rest);

	Show();
	ExpectAnnouncement();
	// Five seconds outlast a full reveal, so one still running from the first showing would have
	// switched a panel on by now.
	runner.RunFor(5.);
	ExpectAnnouncement();  // the stopped reveal shows nothing more
	// The first rule was stopped half faded; its alpha must be whole again, which
	// ExpectAnnouncement does not check.
	for(engine::CanvasGroup *panel : notify->RulesPanels())
		EXPECT_FLOAT_EQ(panel->alpha, 1.f);
}

}  // namespace
}  // namespace gridiron::test
