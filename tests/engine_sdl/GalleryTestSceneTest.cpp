// GalleryTestSceneTest.cpp
// The gallery's test scene, content/scenes/GalleryTest.json, through the scene loader: drawn
// offscreen to a PNG (probes of the card's centre, the button and the title, not a golden
// image), and its button pressed by the mouse through SDL's events.
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlSceneRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char *kContent = GRIDIRON_SOURCE_DIR "/content";

SDL_Event Mouse(Uint32 type, int x, int y)
{
	SDL_Event event{};
	event.type = type;
	if(type == SDL_MOUSEMOTION)
	{
		event.motion.x = x;
		event.motion.y = y;
	}
	else
	{
		event.button.button = SDL_BUTTON_LEFT;
		event.button.x = x;
		event.button.y = y;
	}
	return event;
}

class GalleryTestSceneTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		UseHeadlessDrivers();
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<MemoryStore>());
		SceneLoader(kContent).Install(engine);
		engine.Scenes().LoadScene("GalleryTest");
	}

	Engine engine;
};

TEST_F(GalleryTestSceneTest, RendersTheCardTheButtonAndTheTitleOffscreen)
{
	std::filesystem::path file =
		std::filesystem::temp_directory_path() / ("gridiron-gallery-" + std::to_string(getpid()) + ".png");
	SdlApp::Options options;
	options.contentRoot = kContent;
	options.run.screenshot = file;
	options.run.at = 0.5;
	SdlApp::OpenResult opened = SdlApp::Open(engine, options);
	ASSERT_NE(opened.app, nullptr) << opened.error;
	ASSERT_EQ(opened.app->Run(), 0);
	EXPECT_EQ(engine.Scenes().ActiveSceneName(), "GalleryTest");

	SDL_Surface *picture = LoadPicture(file.string());
	std::filesystem::remove(file);
	ASSERT_NE(picture, nullptr);
	EXPECT_EQ(picture->w, 1280);
	EXPECT_EQ(picture->h, 800);
	// The card: 2.5 x 3.5 units at 80 pixels a unit, centred half a unit above the middle.
	EXPECT_EQ(SurfacePixel(picture, 640, 360), (Rgb{200, 40, 40}));
	EXPECT_EQ(SurfacePixel(picture, 545, 225), (Rgb{200, 40, 40}));
	EXPECT_NE(SurfacePixel(picture, 535, 360), (Rgb{200, 40, 40}));
	// The button: 480 x 140 canvas units at two thirds of a pixel each, 120 units above the
	// bottom edge; probed beside its label.
	EXPECT_EQ(SurfacePixel(picture, 500, 680), (Rgb{40, 120, 220}));
	EXPECT_EQ(SurfacePixel(picture, 790, 630), (Rgb{40, 120, 220}));
	// The title's white letters near the top, and the background around everything.
	int white = 0;
	for(int y = 30; y < 110; ++y)
		for(int x = 400; x < 880; ++x)
		{
			Rgb c = SurfacePixel(picture, x, y);
			white += c.r > 240 && c.g > 240 && c.b > 240 ? 1 : 0;
		}
	EXPECT_GT(white, 200);
	const Color &background = SdlSceneRenderer::kBackground;
	EXPECT_EQ(SurfacePixel(picture, 10, 790), (Rgb{background.r, background.g, background.b}));
	SDL_FreeSurface(picture);
}

TEST_F(GalleryTestSceneTest, AMouseClickThroughSdlEventsPressesTheButton)
{
	std::unique_ptr<SdlWindow> window = SdlWindow::Open(engine, {"gallery test", 1280, 800, false}).window;
	ASSERT_NE(window, nullptr);
	SdlEventPump pump(engine, *window, nullptr);
	engine.Step(0.);
	SceneObject *buttonObject = engine.Scenes().FindObject("Canvas/Button");
	ASSERT_NE(buttonObject, nullptr);
	Button *button = buttonObject->GetComponent<Button>();
	ASSERT_NE(button, nullptr);
	int clicks = 0;
	button->AddClickHandler([&] { ++clicks; });

	pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 600, 670));
	pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 602, 671));
	engine.Step(1. / 60.);
	EXPECT_EQ(clicks, 1);

	// A press that moves past the drag threshold is a drag, not a click; one on the card
	// misses the button.
	pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 600, 670));
	engine.Step(1. / 60.);
	pump.Handle(Mouse(SDL_MOUSEMOTION, 660, 670));
	engine.Step(1. / 60.);
	pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 660, 670));
	pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
	pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 640, 360));
	engine.Step(1. / 60.);
	EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
