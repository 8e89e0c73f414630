// SdlSceneRendererTest.cpp
// What the scene drawing puts on the pixels, probed in an offscreen window of 640 x 400:
// world quads in depth order through the camera and its viewport, canvases with group
// alpha, scroll-view clipping, texts (new ones over a frame's budget put off whole) and the
// placeholder for a missing texture; and the screen metrics that follow the window.
#include "engine/sdl/SdlSceneRenderer.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LogCapture.h"
#include "engine/QuadRenderer.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBackground{
	SdlSceneRenderer::kBackground.r, SdlSceneRenderer::kBackground.g, SdlSceneRenderer::kBackground.b};
constexpr Rgb kMagenta{255, 0, 255};

class SdlSceneRendererTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		UseHeadlessDrivers();
		window = SdlWindow::Open(engine, {"renderer test", 640, 400, false}).window;
		ASSERT_NE(window, nullptr);
		textures = std::make_unique<SdlTextureCache>(window->Renderer(), GRIDIRON_SOURCE_DIR "/content");
		fonts = std::make_unique<SdlFontCache>();
		drawing = std::make_unique<SdlSceneRenderer>(engine, window->Renderer(), *textures, *fonts);
	}

	Rgb At(int x, int y) const { return ReadPixel(window->Renderer(), x, y); }

	SceneObject &Create(const std::string &name) { return engine.Scenes().ActiveScene().CreateObject(name); }

	// A camera of half height 5 at the origin: 40 pixels a world unit on 400 pixels.
	Camera &AddCamera()
	{
		SceneObject &object = Create("Main Camera");
		object.SetLocalPosition({0.f, 0.f, -10.f});
		return object.AddComponent<Camera>();
	}

	QuadRenderer &AddQuad(const std::string &name, Vec3 position, Color color, SceneObject *parent = nullptr)
	{
		SceneObject &object = parent ? parent->CreateChild(name) : Create(name);
		object.SetLocalPosition(position);
		QuadRenderer &quad = object.AddComponent<QuadRenderer>();
		quad.color = color;
		quad.width = 4.f;
		quad.height = 4.f;
		return quad;
	}

	// A canvas without a scaler: one unit is one pixel.
	SceneObject &AddCanvas() { return Create("Canvas").AddComponent<Canvas>().GetObject(); }

	SceneObject &AddRect(SceneObject &parent, const std::string &name, Vec2 position, Vec2 size)
	{
		SceneObject &object = parent.CreateChild(name);
		UIRect &rect = object.AddComponent<UIRect>();
		rect.sizeDelta = size;
		rect.SetAnchoredPosition(position);
		return object;
	}

	Engine engine;
	std::unique_ptr<SdlWindow> window;
	std::unique_ptr<SdlTextureCache> textures;
	std::unique_ptr<SdlFontCache> fonts;
	std::unique_ptr<SdlSceneRenderer> drawing;
};

TEST_F(SdlSceneRendererTest, WorldQuadsAreDrawnBackToFrontThroughTheCamera)
{
	AddCamera();
	// Made nearest first, so that only the depth sort can put the red one behind.
	AddQuad("Blue", {1.f, 0.f, -1.f}, {0, 0, 255, 255});
	AddQuad("Red", {0.f, 0.f, 0.f}, {255, 0, 0, 255});
	AddQuad("Hidden", {-5.f, 0.f, 0.f}, {0, 255, 0, 255}).GetObject().SetActive(false);
	QuadRenderer &half = AddQuad("Half", {5.f, -3.f, 0.f}, {255, 255, 255, 255});
	half.alpha = 0.5f;
	SceneObject &turned = Create("Turned");
	turned.SetLocalPosition({-5.f, 3.f, 0.f});
	turned.SetLocalEuler({0.f, 0.f, 45.f});
	QuadRenderer &diamond = turned.AddComponent<QuadRenderer>();
	diamond.color = {255, 255, 0, 255};
	diamond.width = 2.f;
	diamond.height = 2.f;
	drawing->Draw();

	// Red spans x 240..400 and blue 280..440 around y 200.
	EXPECT_EQ(At(260, 200), (Rgb{255, 0, 0}));
	EXPECT_EQ(At(360, 200), (Rgb{0, 0, 255}));
	EXPECT_EQ(At(430, 200), (Rgb{0, 0, 255}));
	EXPECT_EQ(At(120, 200), kBackground);
	EXPECT_TRUE(Near(
		At(520, 320), Rgb{(255 + kBackground.r) / 2, (255 + kBackground.g) / 2, (255 + kBackground.b) / 2}))
		<< At(520, 320);
	// The square turned by 45 degrees about its centre (120, 80) reaches its corners along
	// the axes (1.41 units = 56 pixels) and leaves its unturned corners empty.
	EXPECT_EQ(At(120, 80 - 50), (Rgb{255, 255, 0}));
	EXPECT_EQ(At(120 + 50, 80), (Rgb{255, 255, 0}));
	EXPECT_EQ(At(120 - 37, 80 - 37), kBackground);
}

TEST_F(SdlSceneRendererTest, TheViewportLeavesBarsAndAQuadShowsTheSideThatFacesTheCamera)
{
	Camera &camera = AddCamera();
	// A picture of aspect 1.6 on a 1.6 screen, halved in height: bars of 100 pixels.
	camera.SetViewport({0.f, 0.25f, 1.f, 0.5f});
	QuadRenderer &card = AddQuad("Card", {0.f, 0.f, 0.f}, {255, 255, 255, 255});
	card.texture = "textures/test/NoSuchFace";
	card.backTexture = "";
	LogCapture log;
	drawing->Draw();
	EXPECT_EQ(At(10, 10), kBlack);
	EXPECT_EQ(At(10, 390), kBlack);
	EXPECT_EQ(At(10, 200), kBackground);
	// 20 pixels a unit now: the card spans 40 pixels each way of the centre.
	EXPECT_EQ(At(320, 200), kMagenta);
	EXPECT_EQ(At(320, 200 - 45), kBackground);

	// Turned over about y, the plain back faces the camera; a second draw logs nothing new.
	card.GetObject().SetLocalEuler({0.f, 180.f, 0.f});
	EXPECT_FALSE(card.ShowsFace());
	drawing->Draw();
	EXPECT_EQ(At(320, 200), (Rgb{255, 255, 255}));
	card.GetObject().SetLocalEuler({0.f, 0.f, 0.f});
	drawing->Draw();
	EXPECT_EQ(At(320, 200), kMagenta);
	EXPECT_EQ(log.Count("textures/test/NoSuchFace"), 1);
}

TEST_F(SdlSceneRendererTest, CanvasesDrawImagesAtTheirGroupAlphaClippedByScrollViews)
{
	SceneObject &canvas = AddCanvas();
	// Canvas points from the centre of the 640 x 400 screen, y up.
	SceneObject &panel = AddRect(canvas, "Panel", {-200.f, 100.f}, {100.f, 100.f});
	panel.AddComponent<CanvasGroup>().alpha = 0.5f;
	SceneObject &swatch = AddRect(panel, "Swatch", {0.f, 0.f}, {100.f, 100.f});
	swatch.AddComponent<Image>().color = {0, 200, 0, 255};

	SceneObject &missing = AddRect(canvas, "Missing", {0.f, 100.f}, {60.f, 60.f});
	missing.AddComponent<Image>().sprite = "textures/test/NoSuchSprite";
	// A raw image without a texture draws nothing.
	AddRect(canvas, "Empty", {200.f, 100.f}, {60.f, 60.f}).AddComponent<RawImage>().color = {255, 0, 0, 255};

	// A 100 x 100 view over content 300 high, which hangs from the view's top edge.
	SceneObject &view = AddRect(canvas, "View", {0.f, -100.f}, {100.f, 100.f});
	ScrollView &scroll = view.AddComponent<ScrollView>();
	SceneObject &content = AddRect(view, "Content", {0.f, 0.f}, {100.f, 300.f});
	content.AddComponent<Image>().color = {255, 0, 0, 255};
	scroll.content = *content.GetComponent<UIRect>();
	scroll.ApplyLayout();

	LogCapture log;
	drawing->Draw();
	EXPECT_TRUE(Near(At(120, 100), Rgb{0, 100, 0})) << At(120, 100);
	EXPECT_EQ(At(320, 100), kMagenta);
	EXPECT_EQ(At(520, 100), kBlack);
	// The view covers y 250..350 from the top; the content runs on below it, unseen.
	EXPECT_EQ(At(320, 300), (Rgb{255, 0, 0}));
	EXPECT_EQ(At(320, 360), kBlack);
	EXPECT_EQ(log.Count("textures/test/NoSuchSprite"), 1);

	panel.SetActive(false);
	drawing->Draw();
	EXPECT_EQ(At(120, 100), kBlack);
}

TEST_F(SdlSceneRendererTest, TextsAreDrawnInTheirColourWithinTheirRectangle)
{
	SceneObject &canvas = AddCanvas();
	SceneObject &label = AddRect(canvas, "Label", {0.f, 0.f}, {400.f, 120.f});
	Text &text = label.AddComponent<Text>();
	text.text = "HELLO\nWORLD";
	text.fontSize = 40;
	text.color = {255, 255, 0, 255};
	text.alignment = Text::Alignment::MiddleCenter;
	drawing->Draw();

	// The label spans x 120..520 and y 140..260; its two lines fill the middle of it.
	int lit = 0;
	int litOutside = 0;
	for(int y = 100; y < 300; y += 2)
		for(int x = 100; x < 540; x += 2)
		{
			Rgb c = At(x, y);
			if(c.r > 200 && c.g > 200 && c.b < 60)
			{
				bool inside = x >= 120 && x < 520 && y >= 140 && y < 260;
				(inside ? lit : litOutside)++;
			}
		}
	EXPECT_GT(lit, 100);
	EXPECT_EQ(litOutside, 0);
	// Both lines: lit pixels above and below the middle.
	bool upper = false;
	bool lower = false;
	for(int x = 200; x < 440; ++x)
	{
		upper = upper || At(x, 185).r > 200;
		lower = lower || At(x, 222).r > 200;
	}
	EXPECT_TRUE(upper);
	EXPECT_TRUE(lower);
}

TEST_F(SdlSceneRendererTest, AKeptLabelIsLaidOutAgainWhenItsTextSizeOrWidthChanges)
{
	SceneObject &canvas = AddCanvas();
	SceneObject &label = AddRect(canvas, "Label", {0.f, 0.f}, {400.f, 300.f});
	Text &text = label.AddComponent<Text>();
	text.text = "WIDE WORDS";
	text.fontSize = 30;
	text.wrap = true;
	text.color = {255, 255, 0, 255};
	text.alignment = Text::Alignment::MiddleCenter;
	// The lit rows' span and the lit columns' span, each in pixels.
	auto extent = [this] {
		int top = 400, bottom = -1, left = 640, right = -1;
		for(int y = 0; y < 400; ++y)
			for(int x = 0; x < 640; ++x)
				if(At(x, y).r > 200 && At(x, y).b < 60)
				{
					top = std::min(top, y);
					bottom = std::max(bottom, y);
					left = std::min(left, x);
					right = std::max(right, x);
				}
		return std::make_pair(bottom - top + 1, right - left + 1);
	};
	drawing->Draw();
	const auto [lineHeight, wideWidth] = extent();
	ASSERT_GT(lineHeight, 10);
	ASSERT_LT(lineHeight, 40);

	// Each change shows at once, in the next frame, however often the label was drawn before.
	struct Step {
		const char *what;
		std::function<void()> change;
		bool twoLines;
	};
	const std::vector<Step> steps{
		{"narrower than both words", [&] { label.GetComponent<UIRect>()->sizeDelta.x = 150.f; }, true},
		{"one word", [&] { text.text = "WIDE"; }, false},
		{"two words again", [&] { text.text = "WIDE WORDS"; }, true},
		{"wide again", [&] { label.GetComponent<UIRect>()->sizeDelta.x = 400.f; }, false},
		{"wrapping off while narrow",
			[&] {
				label.GetComponent<UIRect>()->sizeDelta.x = 150.f;
				text.wrap = false;
			},
			false},
	};
	for(const Step &step : steps)
	{
		step.change();
		drawing->Draw();
		drawing->Draw();
		const auto [height, width] = extent();
		EXPECT_EQ(height > 2 * lineHeight, step.twoLines) << step.what << ": " << height;
		if(!step.twoLines)
		{
			EXPECT_EQ(width == wideWidth, text.text == "WIDE WORDS") << step.what << ": " << width;
		}
	}

	// A larger size is a new layout too.
	text.fontSize = 40;
	drawing->Draw();
	EXPECT_GT(extent().second, wideWidth);
}

TEST_F(SdlSceneRendererTest, NewTextsPastTheFramesBudgetComeWholeInTheFramesAfter)
{
	SceneObject &canvas = AddCanvas();
	for(int i = 0; i < 3; ++i)
	{
		Text &text = AddRect(
			canvas, "Label" + std::to_string(i), {0.f, 120.f - 120.f * static_cast<float>(i)}, {400.f, 100.f})
						 .AddComponent<Text>();
		// The first a line in a size of its own, the others two lines each.
		text.text = i == 0 ? "ONE" : "TWO\nLINES";
		text.fontSize = 30 + 4 * i;
		text.color = {255, 255, 0, 255};
		text.alignment = Text::Alignment::MiddleCenter;
	}
	// What each label shows: '#' all its lines, '.' none, '?' a part (a two-line label's lines
	// lie in the upper and the lower half of its band).
	auto shown = [this] {
		auto lit = [this](int top, int bottom) {
			for(int y = top; y < bottom; y += 2)
				for(int x = 120; x < 520; x += 2)
					if(At(x, y).r > 200 && At(x, y).b < 60)
						return true;
			return false;
		};
		std::string labels = lit(30, 130) ? "#" : ".";
		for(int centre : {200, 320})
		{
			const bool upper = lit(centre - 48, centre - 2);
			const bool lower = lit(centre + 2, centre + 48);
			labels += upper && lower ? '#' : (upper || lower ? '?' : '.');
		}
		return labels;
	};

	// The smallest budget lets one new font, glyph or line through a frame: the labels come
	// one after another over many frames, each whole, until none is left out.
	drawing->SetNewTextBudget(1e-12);
	std::vector<std::string> states;
	int frames = 0;
	do
	{
		drawing->Draw();
		++frames;
		if(states.empty() || states.back() != shown())
			states.push_back(shown());
	} while(drawing->LeftTextsOut() && frames < 200);
	EXPECT_FALSE(drawing->LeftTextsOut());
	EXPECT_EQ(states, (std::vector<std::string>{"...", "#..", "##.", "###"}));
	EXPECT_GT(frames, 10);

	// Without a budget a fresh renderer draws them all in its first frame.
	drawing.reset();
	fonts = std::make_unique<SdlFontCache>();
	drawing = std::make_unique<SdlSceneRenderer>(engine, window->Renderer(), *textures, *fonts);
	drawing->Draw();
	EXPECT_EQ(shown(), "###");
	EXPECT_FALSE(drawing->LeftTextsOut());
}

TEST_F(SdlSceneRendererTest, TheScreenFollowsTheWindowAndTheCameraAspectWithIt)
{
	Camera &camera = AddCamera();
	const Screen &screen = Screen::Of(engine);
	EXPECT_EQ(screen.Width(), 640);
	EXPECT_EQ(screen.Height(), 400);
	EXPECT_GT(screen.Dpi(), 0.f);
	EXPECT_FLOAT_EQ(camera.Aspect(), 1.6f);

	SDL_SetWindowSize(window->Window(), 800, 400);
	window->SyncScreen();
	EXPECT_EQ(screen.Width(), 800);
	EXPECT_FLOAT_EQ(camera.Aspect(), 2.f);
	EXPECT_EQ(window->PixelWidth(), 800);
}

}  // namespace
}  // namespace engine
