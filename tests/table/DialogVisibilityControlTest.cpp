// DialogVisibilityControlTest.cpp
// The tap beside the pre-play notice, on the notice's own scene: a transparent background
// laid just behind the notice over the whole canvas, a tap on it closing the notice, and the
// background offered again at the next showing (withdrawn whenever the notice is hidden).
#include "table/DialogVisibilityControl.h"

#include "engine/FingerScript.h"
#include "engine/Image.h"
#include "engine/LogCapture.h"
#include "engine/UIRect.h"
#include "table/InvisibleBGCtrl.h"
#include "table/NextPlayNotify.h"
#include "table/NextPlayReadings.h"
#include "table/QZUI.h"
#include "tests/table/ScoreboardDialogsScene.h"

#include <gtest/gtest.h>

namespace gridiron::test {
namespace {

class NoReadings : public NextPlayReadings {
public:
	int GetShownThreatCardId() const override { return -1; }
	float GetFGChanceOfSuccess(Players, bool) const override { return -1.f; }
};

class DialogVisibilityControlTest : public ScoreboardDialogsScene {
protected:
	DialogVisibilityControlTest()
	{
		Load("dialogs/NextPlay");
		notify = &Get<NextPlayNotify>("Canvas/NextPlayNotify");
		notify->gameControl = engine::Ref<GameControl>(*control);
		notify->readings = &readings;
		inPlay1.cardCount = 1;
	}

	// Adds the control to the notice while it is hidden; the first showing wakes it.
	DialogVisibilityControl &AddControl(bool startVisible)
	{
		notify->GetObject().SetActive(false);
		auto &ctrl = notify->GetObject().AddComponent<DialogVisibilityControl>();
		ctrl.shouldStartVisible = startVisible;
		return ctrl;
	}
	void Show() { RunToEnd(Start(notify->ShowDialog())); }
	// Taps the bottom-left corner of the window, far from the notice.
	void TapBeside()
	{
		engine::FingerScript fingers(engine);
		fingers.Tap(0, {20.f, 20.f});
		runner.RunFrames(3);
	}
	void RunUntilHidden()
	{
		runner.RunUntil([&] { return !notify->GetObject().IsActiveSelf(); }, 600, "the notice hiding");
	}

	engine::LogCapture log;
	NoReadings readings;
	NextPlayNotify *notify = nullptr;
};

TEST_F(DialogVisibilityControlTest, ABackgroundBehindTheNoticeClosesItAtEveryShowing)
{
	DialogVisibilityControl &ctrl = AddControl(true);
	Show();
	engine::SceneObject *background = ctrl._invisibleBG.Get();
	ASSERT_NE(background, nullptr);
	EXPECT_EQ(background->GetName(), "InvisibleBG");
	EXPECT_EQ(background->GetParent(), notify->GetObject().GetParent());
	EXPECT_EQ(background->GetSiblingIndex() + 1, notify->GetObject().GetSiblingIndex()) << "just behind";
	EXPECT_EQ(background->GetComponent<engine::Image>()->color.a, 0);
	EXPECT_TRUE(background->IsActiveSelf());
	EXPECT_EQ(background->GetComponent<InvisibleBGCtrl>()->_parentCtrl.Get(), &ctrl);
	// The whole canvas is covered.
	auto area = engine::UIRect::ScreenAreaOf(*background);
	ASSERT_TRUE(area.has_value());
	EXPECT_TRUE(background->GetComponent<engine::UIRect>()->ContainsScreenPoint({20.f, 20.f}));

	for(int showing = 1; showing <= 2; ++showing)
	{
		TapBeside();
		RunUntilHidden();
		EXPECT_FALSE(background->IsActiveSelf()) << "showing " << showing;
		EXPECT_FALSE(ctrl.IsEnabled()) << "showing " << showing;
		Show();
		EXPECT_TRUE(background->IsActiveSelf()) << "offered again after showing " << showing;
		EXPECT_TRUE(ctrl.IsEnabled());
	}
}

TEST_F(DialogVisibilityControlTest, ANoticeClosedOtherwiseWithdrawsTheBackground)
{
	DialogVisibilityControl &ctrl = AddControl(true);
	Show();
	notify->HideDialog();
	RunUntilHidden();
	EXPECT_FALSE(ctrl._invisibleBG->IsActiveSelf());
	EXPECT_FALSE(ctrl._invisibleBG->GetComponent<InvisibleBGCtrl>()->IsEnabled());
}

TEST_F(DialogVisibilityControlTest, NotStartingVisibleHidesTheNoticeAtOnce)
{
	DialogVisibilityControl &ctrl = AddControl(false);
	Show();
	RunUntilHidden();
	EXPECT_FALSE(ctrl._invisibleBG->IsActiveSelf());
	EXPECT_FALSE(ctrl.IsEnabled());
}

}  // namespace
}  // namespace gridiron::test
