// TurnedCardSdlTest.cpp
// A card as big as the chooser shows it, turned in the picture, drawn by the software
// renderer (which crashed on large turned textured quads): upside down its painted top half
// lies below, and turned by a quarter and by an odd angle it is drawn whole.
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/Painter.h"
#include "engine/QuadRenderer.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextureGenerators.h"
#include "engine/UIRect.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlSceneRenderer.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

const Rgb kTop{200, 30, 30};
const Rgb kBottom{30, 30, 200};

// A headless engine whose texture "TwoHalves" is red above and blue below.
void UseTwoHalves(Engine &engine)
{
	UseHeadlessDrivers();
	engine.SetStore(std::make_unique<MemoryStore>());
	TextureGenerators::Of(engine).Register("TwoHalves", 512, 720, [](Painter &painter, std::string_view) {
		painter.FillRect({0, 0, 512, 360}, {200, 30, 30, 255});
		painter.FillRect({0, 360, 512, 360}, {30, 30, 200, 255});
		return true;
	});
}

// The engine's first frame in a 1920 x 1200 window, or none when it could not be drawn.
SDL_Surface *FirstFrame(Engine &engine, const std::string &name)
{
	std::filesystem::path file = std::filesystem::temp_directory_path()
								 / ("gridiron-" + name + "-" + std::to_string(getpid()) + ".png");
	SdlApp::Options options;
	options.width = 1920;
	options.height = 1200;
	options.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	options.run.screenshot = file;
	SdlApp::OpenResult opened = SdlApp::Open(engine, options);
	EXPECT_EQ(opened.error, "");
	if(!opened.app || opened.app->Run() != 0)
		return nullptr;
	SDL_Surface *picture = LoadPicture(file.string());
	std::filesystem::remove(file);
	return picture;
}

class TurnedCardSdlTest : public testing::TestWithParam<float> {
protected:
	// A 1920 x 1200 picture of one card 9 units high in a view 10 units high, turned by the
	// angle; its texture is red above and blue below.
	SDL_Surface *Draw(float turn)
	{
		Engine engine;
		UseTwoHalves(engine);
		SceneObject &camera = engine.Scenes().ActiveScene().CreateObject("Main Camera");
		camera.SetLocalPosition({0.f, 0.f, -10.f});
		camera.AddComponent<Camera>().SetOrthographicSize(5.f);
		SceneObject &card = engine.Scenes().ActiveScene().CreateObject("Card");
		card.SetLocalEuler({0.f, 0.f, turn});
		QuadRenderer &quad = card.AddComponent<QuadRenderer>();
		quad.texture = "TwoHalves";
		quad.width = 9.f * 512.f / 720.f;
		quad.height = 9.f;
		return FirstFrame(engine, "turned");
	}
};

TEST_P(TurnedCardSdlTest, ALargeTurnedCardIsDrawnWhole)
{
	const float turn = GetParam();
	SDL_Surface *picture = Draw(turn);
	ASSERT_NE(picture, nullptr) << "the picture was not drawn";
	// 120 pixels to the unit: the card's halves lie 2.25 units above and below its middle
	// before the turn.
	const float radians = turn * 3.14159265f / 180.f;
	auto at = [&](float along) {
		int x = static_cast<int>(960.f - std::sin(radians) * along * 120.f);
		int y = static_cast<int>(600.f - std::cos(radians) * along * 120.f);
		return SurfacePixel(picture, x, y);
	};
	EXPECT_TRUE(Near(at(2.25f), kTop, 6)) << at(2.25f);
	EXPECT_TRUE(Near(at(-2.25f), kBottom, 6)) << at(-2.25f);
	const Color background = SdlSceneRenderer::kBackground;
	EXPECT_TRUE(Near(SurfacePixel(picture, 5, 5), {background.r, background.g, background.b}));
	SDL_FreeSurface(picture);
}

// A card picture on a canvas (the lesson's close-up) turned by half a turn is drawn upside down,
// and by any other turn square, since a canvas lays out without turns.
TEST(TurnedCanvasImageSdlTest, AHalfTurnedPictureIsDrawnUpsideDown)
{
	for(const float turn : {0.f, 180.f, 90.f})
	{
		SCOPED_TRACE(turn);
		Engine engine;
		UseTwoHalves(engine);
		SceneObject &camera = engine.Scenes().ActiveScene().CreateObject("Main Camera");
		camera.SetLocalPosition({0.f, 0.f, -10.f});
		camera.AddComponent<Camera>();
		SceneObject &canvas = engine.Scenes().ActiveScene().CreateObject("Canvas");
		canvas.AddComponent<Canvas>();
		SceneObject &card = canvas.CreateChild("CloseUp");
		card.AddComponent<UIRect>().sizeDelta = {256.f, 360.f};
		card.AddComponent<RawImage>().texture = "TwoHalves";
		card.SetLocalEuler({0.f, 0.f, turn});
		SDL_Surface *picture = FirstFrame(engine, "turned-canvas");
		ASSERT_NE(picture, nullptr);
		// The picture's middle is the screen's; its halves lie 90 canvas units above and below.
		const int w = picture->w;
		const int h = picture->h;
		const float unit = static_cast<float>(h) / 1200.f;
		const Rgb above = SurfacePixel(picture, w / 2, h / 2 - static_cast<int>(90.f * unit));
		const Rgb below = SurfacePixel(picture, w / 2, h / 2 + static_cast<int>(90.f * unit));
		EXPECT_TRUE(Near(above, turn == 180.f ? kBottom : kTop, 6)) << above;
		EXPECT_TRUE(Near(below, turn == 180.f ? kTop : kBottom, 6)) << below;
		SDL_FreeSurface(picture);
	}
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedCardSdlTest, testing::Values(0.f, 180.f, 90.f, 37.f, -180.f),
	[](const testing::TestParamInfo<float> &info) {
		int degrees = static_cast<int>(info.param);
		return degrees < 0 ? "byMinus" + std::to_string(-degrees) : "by" + std::to_string(degrees);
	});

}  // namespace
}  // namespace engine
