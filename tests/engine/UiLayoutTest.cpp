// UiLayoutTest.cpp
// Where UI lands on the screen: the canvas scaler's screen-to-canvas mapping on screens of
// several shapes, rectangles by anchors, pivot, position and scale, the group alpha and
// interactable flags that compose down a panel, and text lines.
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "tests/engine/UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void PrintTo(const UIRectArea &area, std::ostream *out)
{
	*out << "(" << area.min.x << ", " << area.min.y << ")-(" << area.max.x << ", " << area.max.y << ")";
}

namespace {

class UiLayoutTest : public test::UiTestScene {};

void ExpectArea(const std::optional<UIRectArea> &area, UIRectArea expected)
{
	ASSERT_TRUE(area.has_value());
	EXPECT_NEAR(area->min.x, expected.min.x, 1e-3f);
	EXPECT_NEAR(area->min.y, expected.min.y, 1e-3f);
	EXPECT_NEAR(area->max.x, expected.max.x, 1e-3f);
	EXPECT_NEAR(area->max.y, expected.max.y, 1e-3f);
}

TEST_F(UiLayoutTest, TheScalerMapsTheScreenOntoTheCanvas)
{
	struct Case {
		int width;
		int height;
		float match;
		float scale;
		Vec2 canvasSize;
	};
	const float halfway = std::sqrt(1.25f);
	const Case cases[] = {
		{1280, 800, 0.f, 2.f / 3.f, {1920.f, 1200.f}},
		{1280, 800, 1.f, 2.f / 3.f, {1920.f, 1200.f}},
		{1920, 1200, 0.f, 1.f, {1920.f, 1200.f}},
		{1920, 1200, 0.7f, 1.f, {1920.f, 1200.f}},
		// Wider than the reference: matching the width shortens the canvas, matching the
		// height widens it, and halfway blends the two ratios in log space.
		{2400, 1200, 0.f, 1.25f, {1920.f, 960.f}},
		{2400, 1200, 1.f, 1.f, {2400.f, 1200.f}},
		{2400, 1200, 0.5f, halfway, {2400.f / halfway, 1200.f / halfway}},
	};
	CanvasScaler &scaler = *CanvasObject().GetComponent<CanvasScaler>();
	for(const Case &test : cases)
	{
		Screen::Of(engine).SetSize(test.width, test.height);
		scaler.matchWidthOrHeight = test.match;
		std::string label = std::to_string(test.width) + "x" + std::to_string(test.height) + " match "
							+ std::to_string(test.match);
		EXPECT_NEAR(canvas->ScaleFactor(), test.scale, 1e-5f) << label;
		EXPECT_NEAR(canvas->Size().x, test.canvasSize.x, 1e-2f) << label;
		EXPECT_NEAR(canvas->Size().y, test.canvasSize.y, 1e-2f) << label;
		// The screen's far corner is the canvas's far corner; its middle the canvas's middle.
		Vec2 corner =
			canvas->ScreenToCanvas({static_cast<float>(test.width), static_cast<float>(test.height)});
		EXPECT_NEAR(corner.x, test.canvasSize.x, 1e-2f) << label;
		EXPECT_NEAR(corner.y, test.canvasSize.y, 1e-2f) << label;
		Vec2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas({640.f, 400.f}));
		EXPECT_NEAR(back.x, 640.f, 1e-3f) << label;
		EXPECT_NEAR(back.y, 400.f, 1e-3f) << label;
	}

	// A 200 x 100 button centred on the canvas covers the screen's centre at its scaled size.
	Screen::Of(engine).SetSize(1280, 800);
	SceneObject &button = CanvasObject().CreateChild("Button");
	button.AddComponent<UIRect>().sizeDelta = {300.f, 150.f};
	ExpectArea(UIRect::ScreenAreaOf(button), {{540.f, 350.f}, {740.f, 450.f}});

	// Out-of-range settings are clamped rather than taken as they are.
	EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({2400.f, 1200.f}, {1920.f, 1200.f}, 3.f), 1.f);
	EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({2400.f, 1200.f}, {1920.f, 1200.f}, std::nanf("")), 1.25f);
	EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({1920.f, 1200.f}, {0.f, 0.f}, 0.f), 1920.f);

	// Expanding keeps the whole reference area on a screen of any shape: the scale of the
	// tighter side, so the canvas is at least the reference in both directions.
	struct ExpandCase {
		Vec2 screen;
		float scale;
	};
	for(ExpandCase c : {ExpandCase{{1920.f, 1080.f}, 0.9f}, ExpandCase{{1280.f, 720.f}, 0.6f},
			ExpandCase{{2560.f, 1440.f}, 1.2f}, ExpandCase{{900.f, 1000.f}, 900.f / 1920.f},
			ExpandCase{{1920.f, 1200.f}, 1.f}})
		EXPECT_FLOAT_EQ(CanvasScaler::ExpandScaleFactorFor(c.screen, {1920.f, 1200.f}), c.scale)
			<< c.screen.x << "x" << c.screen.y;
}

TEST_F(UiLayoutTest, RectanglesFollowAnchorsPivotPositionAndScale)
{
	// A 600 x 400 panel centred, moved by (100, 50).
	SceneObject &panel = CanvasObject().CreateChild("Panel");
	UIRect &rect = panel.AddComponent<UIRect>();
	rect.sizeDelta = {600.f, 400.f};
	rect.SetAnchoredPosition({100.f, 50.f});
	ExpectArea(rect.CanvasArea(), {{760.f, 450.f}, {1360.f, 850.f}});
	EXPECT_FLOAT_EQ(rect.Rect().Width(), 600.f);
	EXPECT_EQ(rect.AnchoredPosition(), (Vec2{100.f, 50.f}));

	struct Case {
		const char *what;
		Vec2 anchorMin;
		Vec2 anchorMax;
		Vec2 pivot;
		Vec2 sizeDelta;
		Vec2 position;
		UIRectArea expected;
	};
	const Case cases[] = {
		{"stretched over the parent", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f},
			{{760.f, 450.f}, {1360.f, 850.f}}},
		{"stretched with a 20-unit margin", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-40.f, -40.f}, {0.f, 0.f},
			{{780.f, 470.f}, {1340.f, 830.f}}},
		{"hanging from the top-left corner", {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {100.f, 50.f}, {10.f, -10.f},
			{{770.f, 790.f}, {870.f, 840.f}}},
		{"a strip along the bottom", {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 80.f}, {0.f, 0.f},
			{{760.f, 450.f}, {1360.f, 530.f}}},
		{"right edge, pivot at its right", {1.f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}, {200.f, 100.f}, {0.f, 0.f},
			{{1160.f, 600.f}, {1360.f, 700.f}}},
	};
	SceneObject &child = panel.CreateChild("Child");
	UIRect &childRect = child.AddComponent<UIRect>();
	for(const Case &test : cases)
	{
		childRect.Set(test.anchorMin, test.anchorMax, test.pivot, test.sizeDelta);
		childRect.SetAnchoredPosition(test.position);
		SCOPED_TRACE(test.what);
		ExpectArea(childRect.CanvasArea(), test.expected);
	}

	// The parent's scale grows it and its children about its pivot (the panel's centre).
	childRect.Set({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f});
	childRect.SetAnchoredPosition({0.f, 0.f});
	panel.SetLocalScale(0.5f);
	ExpectArea(rect.CanvasArea(), {{910.f, 550.f}, {1210.f, 750.f}});
	ExpectArea(childRect.CanvasArea(), {{910.f, 550.f}, {1210.f, 750.f}});
	// An object without a rectangle stretches over its parent; outside a canvas there is none.
	ExpectArea(UIRect::ScreenAreaOf(child.CreateChild("Plain")), {{910.f, 550.f}, {1210.f, 750.f}});
	EXPECT_FALSE(UIRect::ScreenAreaOf(Root("Loose")).has_value());
}

TEST_F(UiLayoutTest, GroupAlphaAndInteractionComposeDownThePanel)
{
	SceneObject &dialog = ImagePanel(CanvasObject(), "Dialog", 0.f, 0.f, 800.f, 600.f);
	CanvasGroup &outer = dialog.AddComponent<CanvasGroup>();
	outer.alpha = 0.5f;
	SceneObject &inset = ImagePanel(dialog, "Inset", 0.f, 0.f, 400.f, 300.f);
	CanvasGroup &inner = inset.AddComponent<CanvasGroup>();
	inner.alpha = 0.4f;
	Image &picture = *ImagePanel(inset, "Picture", 0.f, 0.f, 100.f, 100.f).GetComponent<Image>();
	picture.color.a = 51;  // 0.2
	picture.materialAlpha = 0.5f;
	Button &button = MakeButton(inset, "Button", 0.f, 0.f);

	EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(picture.GetObject()), 0.2f);
	EXPECT_FLOAT_EQ(picture.RenderedAlpha(), 0.2f * 0.2f * 0.5f);
	EXPECT_FLOAT_EQ(dialog.GetComponent<Image>()->RenderedAlpha(), 0.5f);
	// A disabled group counts for nothing; an alpha out of range is clamped.
	inner.SetEnabled(false);
	EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(picture.GetObject()), 0.5f);
	outer.alpha = 3.f;
	EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(picture.GetObject()), 1.f);

	// A button switched off by its flag is drawn faded, its label with it; switched on again,
	// as it was.
	SceneObject &label = button.GetObject().CreateChild("Label");
	Image &labelImage = label.AddComponent<Image>();
	const float buttonAlpha = button.GetObject().GetComponent<Image>()->RenderedAlpha();
	const float pictureAlpha = picture.RenderedAlpha();
	button.interactable = false;
	EXPECT_FLOAT_EQ(button.GetObject().GetComponent<Image>()->RenderedAlpha(),
		buttonAlpha * CanvasGraphic::kDisabledAlpha);
	EXPECT_FLOAT_EQ(
		labelImage.RenderedAlpha(), 1.f * CanvasGroup::EffectiveAlpha(label) * CanvasGraphic::kDisabledAlpha);
	EXPECT_FLOAT_EQ(picture.RenderedAlpha(), pictureAlpha) << "a graphic beside the button is left alone";
	button.interactable = true;
	EXPECT_FLOAT_EQ(button.GetObject().GetComponent<Image>()->RenderedAlpha(), buttonAlpha);

	// One group anywhere above that is not interactable switches the button off.
	inner.SetEnabled(true);
	EXPECT_TRUE(button.IsInteractable());
	outer.interactable = false;
	EXPECT_FALSE(button.IsInteractable());
	outer.interactable = true;
	inner.interactable = false;
	EXPECT_FALSE(button.IsInteractable());
}

TEST(UiTextTest, AWrappingLabelBreaksAtTheSpaceBeforeTheWordThatWouldRunPastItsWidth)
{
	// Ten units a character, in a width of 100: ten characters fit a line.
	auto measure = [](std::string_view part) { return 10.f * static_cast<float>(part.size()); };
	Text text;
	text.wrap = true;
	struct Case {
		std::string text;
		std::vector<std::string_view> lines;
	};
	const Case cases[] = {
		{"Hi, I'm Coach Harlo.", {"Hi, I'm", "Coach", "Harlo."}},
		{"ten chars!", {"ten chars!"}},
		{"ten chars! b", {"ten chars!", "b"}},
		// A word wider than the line keeps a line of its own; newlines still break.
		{"a unbreakable b\nc d", {"a", "unbreakable", "b", "c d"}},
		{"", {""}},
	};
	for(const Case &test : cases)
	{
		text.text = test.text;
		EXPECT_EQ(text.WrappedLines(measure, 100.f), test.lines) << test.text;
	}
	text.wrap = false;
	text.text = "Hi, I'm Coach Harlo.";
	EXPECT_EQ(text.WrappedLines(measure, 100.f), text.Lines());
}

TEST(UiTextTest, NewlinesBreakLinesAndAlignmentSplitsIntoFractions)
{
	Text text;
	struct Case {
		std::string text;
		std::vector<std::string_view> lines;
	};
	const Case cases[] = {
		{"Play\nDefensive\nAudible", {"Play", "Defensive", "Audible"}},
		{"Play Last Card of Half", {"Play Last Card of Half"}},
		{"a\n", {"a", ""}},
		{"", {""}},
	};
	for(const Case &test : cases)
	{
		text.text = test.text;
		EXPECT_EQ(text.Lines(), test.lines) << test.text;
	}
	EXPECT_FLOAT_EQ(Text::HorizontalFraction(Text::Alignment::UpperLeft), 0.f);
	EXPECT_FLOAT_EQ(Text::VerticalFraction(Text::Alignment::UpperLeft), 1.f);
	EXPECT_FLOAT_EQ(Text::HorizontalFraction(Text::Alignment::MiddleCenter), 0.5f);
	EXPECT_FLOAT_EQ(Text::VerticalFraction(Text::Alignment::MiddleCenter), 0.5f);
	EXPECT_FLOAT_EQ(Text::HorizontalFraction(Text::Alignment::LowerRight), 1.f);
	EXPECT_FLOAT_EQ(Text::VerticalFraction(Text::Alignment::LowerRight), 0.f);
}

}  // namespace
}  // namespace engine
