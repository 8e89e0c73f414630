// UiWidgetsTest.cpp
// The scroll view's positions on both axes, the slider under a finger, and the fade
// shortcuts of the tween library for groups, materials and text colours.
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/UiTweens.h"
#include "tests/engine/UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

class UiWidgetsTest : public test::UiTestScene {
protected:
	// A viewport of 600 x 400 at (100, 100) with a stretched content rectangle.
	ScrollView &MakeScrollView(bool vertical, bool horizontal)
	{
		SceneObject &viewport = ImagePanel(CanvasObject(), "Viewport", 100.f, 100.f, 600.f, 400.f);
		ScrollView &scroll = viewport.AddComponent<ScrollView>();
		scroll.vertical = vertical;
		scroll.horizontal = horizontal;
		UIRect &content = viewport.CreateChild("Content").AddComponent<UIRect>();
		content.SetStretched();
		scroll.content = &content;
		return scroll;
	}
	static UIRectArea ContentArea(ScrollView &scroll) { return *scroll.content->CanvasArea(); }
};

TEST_F(UiWidgetsTest, TheVerticalPositionRunsFromTheContentsTopToItsBottom)
{
	ScrollView &scroll = MakeScrollView(true, false);
	scroll.SetContentHeight(1000.f);
	EXPECT_FLOAT_EQ(scroll.ContentHeight(), 1000.f);
	struct Case {
		float set;
		float position;
		float contentTop;
	};
	// The viewport's top edge is at 500; the content can rise by 600.
	const Case cases[] = {{1.f, 1.f, 500.f}, {0.f, 0.f, 1100.f}, {0.25f, 0.25f, 950.f}, {1.5f, 1.f, 500.f},
		{-2.f, 0.f, 1100.f}, {std::nanf(""), 0.f, 1100.f}};
	for(const Case &test : cases)
	{
		scroll.SetVerticalNormalizedPosition(test.set);
		EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), test.position) << test.set;
		EXPECT_FLOAT_EQ(ContentArea(scroll).max.y, test.contentTop) << test.set;
		// Stretched across, the content keeps the viewport's width.
		EXPECT_FLOAT_EQ(ContentArea(scroll).Width(), 600.f);
	}
	// Content that fits does not move, wherever the position stands.
	scroll.SetContentHeight(300.f);
	scroll.SetVerticalNormalizedPosition(0.f);
	EXPECT_FLOAT_EQ(ContentArea(scroll).max.y, 500.f);
}

TEST_F(UiWidgetsTest, TheHorizontalPositionRunsFromTheContentsLeftToItsRightEnd)
{
	ScrollView &scroll = MakeScrollView(false, true);
	scroll.SetContentWidth(2600.f);
	// The credits' steps stop short of the end: 0.98875 of the 2000-unit range.
	scroll.SetHorizontalNormalizedPosition(0.98875f);
	EXPECT_NEAR(ContentArea(scroll).min.x, 100.f - 0.98875f * 2000.f, 1e-2f);
	scroll.SetHorizontalNormalizedPosition(0.f);
	EXPECT_FLOAT_EQ(ContentArea(scroll).min.x, 100.f);
	// A vertical drag does nothing to a horizontal view; a horizontal one moves it.
	script.Down(0, {400.f, 300.f})
		.Frame()
		.Move(0, {400.f, 400.f})
		.Frame()
		.Move(0, {200.f, 400.f})
		.Frame()
		.Up(0);
	RunScript();
	EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.1f);
	EXPECT_FLOAT_EQ(ContentArea(scroll).Height(), 400.f);
}

TEST_F(UiWidgetsTest, ASliderTakesTheValueUnderTheFingerWhileInteractable)
{
	SceneObject &object = ImagePanel(CanvasObject(), "Volume", 100.f, 100.f, 1000.f, 40.f);
	Slider &slider = object.AddComponent<Slider>();
	SceneObject &fill = object.CreateChild("Fill");
	slider.fillRect = &fill.AddComponent<UIRect>();
	std::vector<float> changes;
	slider.AddChangeHandler([&changes](float value) { changes.push_back(value); });

	// A press at 30 % and a drag to 80 %, then past the right end.
	script.Down(0, {400.f, 120.f})
		.Frame()
		.Move(0, {900.f, 120.f})
		.Frame()
		.Move(0, {1500.f, 120.f})
		.Frame()
		.Up(0);
	RunScript();
	EXPECT_EQ(changes, (std::vector<float>{0.3f, 0.8f, 1.f}));
	EXPECT_FLOAT_EQ(slider.Value(), 1.f);
	EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1.f);

	// Setting the same value again, or without notice, runs no handler.
	changes.clear();
	slider.SetValue(1.f);
	slider.SetValueWithoutNotify(0.5f);
	EXPECT_TRUE(changes.empty());
	EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.5f);

	slider.interactable = false;
	script.Tap(0, {200.f, 120.f});
	RunScript();
	EXPECT_TRUE(changes.empty());
	EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
}

TEST_F(UiWidgetsTest, FadeShortcutsAnimateGroupMaterialAndTextAlpha)
{
	SceneObject &panel = ImagePanel(CanvasObject(), "Panel", 0.f, 0.f, 100.f, 100.f);
	CanvasGroup &group = panel.AddComponent<CanvasGroup>();
	Image &image = *panel.GetComponent<Image>();
	Text &label = panel.CreateChild("Label").AddComponent<Text>();

	TweenHandle groupFade = UiTweens::FadeGroup(group, 0.f, 0.5, {.ease = Ease::Linear});
	// A fade in from 0 to the alpha the material has now.
	image.materialAlpha = 0.8f;
	TweenHandle materialFade = UiTweens::FadeMaterial(image, 0.f, 0.5, {.ease = Ease::Linear, .from = true});
	TweenHandle textFade = UiTweens::FadeColor(label, 0.f, 1., {.ease = Ease::Linear});

	Frames(15);
	EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
	EXPECT_NEAR(image.materialAlpha, 0.4f, 1e-4f);
	// The colour's alpha is a byte: within half a step of the curve.
	EXPECT_NEAR(label.ColorAlpha(), 0.75f, 0.5f / 255.f);
	Frames(15);
	EXPECT_TRUE(groupFade.IsDone());
	EXPECT_TRUE(materialFade.IsDone());
	EXPECT_FLOAT_EQ(group.alpha, 0.f);
	EXPECT_FLOAT_EQ(image.materialAlpha, 0.8f);
	Frames(30);
	EXPECT_TRUE(textFade.IsDone());
	EXPECT_EQ(label.color.a, 0);

	// Destroying the target kills its fade without touching freed memory.
	TweenHandle orphan = UiTweens::FadeGroup(group, 1.f, 1.);
	panel.Destroy();
	Frames(2);
	EXPECT_TRUE(orphan.WasKilled());
}

}  // namespace
}  // namespace engine
