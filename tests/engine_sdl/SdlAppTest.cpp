// SdlAppTest.cpp
// Screenshot runs of the app on the simulated clock: fixed 1/60 s frames until the time,
// the last one written as a PNG, then an orderly quit that flushes the preference store;
// and the developer buttons drawn by Dear ImGui in the picture.
#include "engine/sdl/SdlApp.h"

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/DevButtons.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/QuadRenderer.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ScriptedDevButtons.h"
#include "engine/sdl/ImGuiDevButtons.h"
#include "engine/sdl/SdlSceneRenderer.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// Turns its quad from red to green once half a second has passed, and offers developer
// windows with one button each while asked to, noting where each window was drawn.
class Timeline : public Component {
public:
	struct Area {
		float x, y, width, height;
		bool Overlaps(const Area &other) const
		{
			return x < other.x + other.width && other.x < x + width && y < other.y + other.height
				   && other.y < y + height;
		}
	};

	bool offerButtons = false;
	int windows = 1;
	int updates = 0;
	std::vector<Area> areas;

protected:
	void Update(float) override
	{
		++updates;
		if(GetEngine().Now() >= 0.5)
			GetObject().GetComponent<QuadRenderer>()->color = {0, 255, 0, 255};
		if(offerButtons)
		{
			DevButtons &buttons = DevButtons::Of(GetEngine());
			areas.clear();
			for(int i = 0; i < windows; ++i)
			{
				buttons.BeginWindow(i == 0 ? "Developer" : "Developer " + std::to_string(i + 1));
				buttons.Button("Deal a hand");
				if(ImGui::GetCurrentContext())
					areas.push_back({ImGui::GetWindowPos().x, ImGui::GetWindowPos().y,
						ImGui::GetWindowSize().x, ImGui::GetWindowSize().y});
				buttons.EndWindow();
			}
		}
	}
};

class SdlAppTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		UseHeadlessDrivers();
		file = std::filesystem::temp_directory_path() / ("gridiron-app-" + std::to_string(getpid()) + ".png");
		std::filesystem::remove(file);
		engine.SetStore(std::make_unique<MemoryStore>());

		SceneObject &camera = engine.Scenes().ActiveScene().CreateObject("Main Camera");
		camera.SetLocalPosition({0.f, 0.f, -10.f});
		camera.AddComponent<Camera>();
		SceneObject &card = engine.Scenes().ActiveScene().CreateObject("Card");
		QuadRenderer &quad = card.AddComponent<QuadRenderer>();
		quad.color = {255, 0, 0, 255};
		quad.width = 4.f;
		quad.height = 4.f;
		timeline = &card.AddComponent<Timeline>();
	}
	void TearDown() override { std::filesystem::remove(file); }

	std::unique_ptr<SdlApp> Open(double at)
	{
		SdlApp::Options options;
		options.width = 640;
		options.height = 400;
		options.contentRoot = GRIDIRON_SOURCE_DIR "/content";
		options.run.screenshot = file;
		options.run.at = at;
		SdlApp::OpenResult opened = SdlApp::Open(engine, options);
		EXPECT_EQ(opened.error, "");
		return std::move(opened.app);
	}

	Rgb PixelOfFile(int x, int y) const
	{
		SDL_Surface *picture = LoadPicture(file);
		if(!picture)
			return {-1, -1, -1};
		Rgb colour = SurfacePixel(picture, x, y);
		SDL_FreeSurface(picture);
		return colour;
	}

	Engine engine;
	Timeline *timeline = nullptr;
	std::filesystem::path file;
};

TEST_F(SdlAppTest, AScreenshotRunStepsTheSimulatedClockToTheTimeAndQuitsInOrder)
{
	std::unique_ptr<SdlApp> app = Open(1.);
	ASSERT_NE(app, nullptr);
	EXPECT_NE(dynamic_cast<ImGuiDevButtons *>(&DevButtons::Of(engine)), nullptr);
	EXPECT_EQ(app->Run(), 0);
	// The frame at time 0, then sixty of 1/60 s.
	EXPECT_EQ(engine.FrameCount(), 61);
	EXPECT_NEAR(engine.Now(), 1., 1e-9);
	EXPECT_EQ(timeline->updates, 61);
	EXPECT_TRUE(engine.QuitRequested());
	EXPECT_EQ(engine.Store().WriteCount(), 1u);

	ASSERT_TRUE(std::filesystem::exists(file));
	EXPECT_EQ(PixelOfFile(320, 200), (Rgb{0, 255, 0}));
	EXPECT_EQ(PixelOfFile(10, 10), (Rgb{SdlSceneRenderer::kBackground.r, SdlSceneRenderer::kBackground.g,
									   SdlSceneRenderer::kBackground.b}));

	// Once the window has gone, nothing presses developer buttons any more.
	app.reset();
	EXPECT_NE(dynamic_cast<ScriptedDevButtons *>(&DevButtons::Of(engine)), nullptr);
}

TEST_F(SdlAppTest, AScreenshotAtTimeZeroIsTheFirstFrame)
{
	std::unique_ptr<SdlApp> app = Open(0.);
	ASSERT_NE(app, nullptr);
	EXPECT_EQ(app->Run(), 0);
	EXPECT_EQ(engine.FrameCount(), 1);
	EXPECT_EQ(PixelOfFile(320, 200), (Rgb{255, 0, 0}));
}

TEST_F(SdlAppTest, AScreenshotThatCannotBeWrittenFailsTheRun)
{
	file = std::filesystem::temp_directory_path() / "gridiron-no-such-folder" / "shot.png";
	std::unique_ptr<SdlApp> app = Open(0.1);
	ASSERT_NE(app, nullptr);
	EXPECT_EQ(app->Run(), 1);
	EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SdlAppTest, TheDeveloperButtonsAreDrawnOverTheScene)
{
	timeline->offerButtons = true;
	std::unique_ptr<SdlApp> app = Open(0.2);
	ASSERT_NE(app, nullptr);
	EXPECT_EQ(app->Run(), 0);
	// The first developer window opens at the top-left corner; its button is blue, unlike
	// anything in the scene.
	int blue = 0;
	SDL_Surface *picture = LoadPicture(file);
	ASSERT_NE(picture, nullptr);
	for(int y = 10; y < 110; ++y)
		for(int x = 10; x < 210; ++x)
		{
			Rgb c = SurfacePixel(picture, x, y);
			blue += c.b > c.r + 60 ? 1 : 0;
		}
	SDL_FreeSurface(picture);
	EXPECT_GT(blue, 50);
}

TEST_F(SdlAppTest, DeveloperWindowsOfDifferentScreensOpenSideBySide)
{
	timeline->offerButtons = true;
	timeline->windows = 3;
	std::unique_ptr<SdlApp> app = Open(0.2);
	ASSERT_NE(app, nullptr);
	EXPECT_EQ(app->Run(), 0);
	ASSERT_EQ(timeline->areas.size(), 3u);
	for(std::size_t i = 0; i < 3; ++i)
		for(std::size_t j = i + 1; j < 3; ++j)
			EXPECT_FALSE(timeline->areas[i].Overlaps(timeline->areas[j])) << "windows " << i << " and " << j;
}

}  // namespace
}  // namespace engine
