// CameraControlTest.cpp
// Framing the table camera by the screen's shape when it wakes: a taller view on nearly
// square screens, bars above and below between 1.34 and 1.6, nothing on wider screens; the
// rows that start afterwards see a view at least as wide as the table's 1.6, and follow
// every later change of the view; and the screen classes.
#include "table/CameraControl.h"

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "table/PlayerHand.h"
#include "tests/table/HandTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gridiron::test {
namespace {

class CameraControlTest : public HandTestScene {};

TEST_F(CameraControlTest, TheCameraIsFramedByTheScreensAspectBeforeTheRowsStart)
{
	struct Case {
		int width;
		int height;
		float size;  // orthographic size after framing, from 14
		engine::Camera::ViewportRect viewport;
		float rowScreenWidth;
	};
	const Case cases[] = {
		// 1.33: the view grows by 1.6 / 1.333 so that the 1.6 width fits.
		{1600, 1200, 14.f * 1.6f / (1600.f / 1200.f), {}, 44.8f},
		// 1.5: a 1.6 picture 1.5 / 1.6 of the screen high, with equal bars.
		{1800, 1200, 14.f, {0.f, (1.f - 1.5f / 1.6f) / 2.f, 1.f, 1.5f / 1.6f}, 44.8f},
		// 1.6 and 2.0: as they are.
		{1920, 1200, 14.f, {}, 44.8f},
		{2400, 1200, 14.f, {}, 56.f},
	};
	int n = 0;
	for(const Case &c : cases)
	{
		std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
		engine::Screen::Of(engine).SetSize(c.width, c.height);
		camera.SetOrthographicSize(kCameraSize);
		camera.SetViewport({});
		// The row is made first and starts in the next frame; the camera is framed as it wakes.
		PlayerHand &row = Scene().CreateObject("row" + std::to_string(n++)).AddComponent<PlayerHand>();
		row.cardTemplate = cardTemplate;
		cameraObject.AddComponent<CameraControl>();
		EXPECT_NEAR(camera.OrthographicSize(), c.size, 1e-4) << what;
		EXPECT_NEAR(camera.Viewport().x, c.viewport.x, 1e-6) << what;
		EXPECT_NEAR(camera.Viewport().y, c.viewport.y, 1e-6) << what;
		EXPECT_NEAR(camera.Viewport().width, c.viewport.width, 1e-6) << what;
		EXPECT_NEAR(camera.Viewport().height, c.viewport.height, 1e-6) << what;
		Step();
		EXPECT_NEAR(row.screenWidth, c.rowScreenWidth, 1e-3) << what;
	}
}

// Whatever follows the camera's picture (the scoreboard hangs from its top) may run before the
// camera in the frame of a resize: asking for the framed camera frames it for the screen as
// it is, and again from what the scene gave it when the window goes back.
TEST_F(CameraControlTest, TheFramedMainCameraFollowsAResizeBeforeTheCamerasOwnStep)
{
	engine::Screen::Of(engine).SetSize(1920, 1200);
	camera.SetOrthographicSize(kCameraSize);
	EXPECT_EQ(CameraControl::FramedMain(engine), &camera) << "a camera with no framing of its own";
	cameraObject.AddComponent<CameraControl>();
	engine::Screen::Of(engine).SetSize(1800, 1200);
	ASSERT_EQ(CameraControl::FramedMain(engine), &camera);
	EXPECT_NEAR(camera.Viewport().y, (1.f - 1.5f / 1.6f) / 2.f, 1e-6);
	EXPECT_NEAR(camera.Viewport().height, 1.5f / 1.6f, 1e-6);
	engine::Screen::Of(engine).SetSize(1600, 1200);
	CameraControl::FramedMain(engine);
	EXPECT_EQ(camera.Viewport(), engine::Camera::ViewportRect{});
	EXPECT_NEAR(camera.OrthographicSize(), kCameraSize * 1.6f / (1600.f / 1200.f), 1e-4);
	engine::Screen::Of(engine).SetSize(1920, 1200);
	CameraControl::FramedMain(engine);
	EXPECT_EQ(camera.Viewport(), engine::Camera::ViewportRect{});
	EXPECT_NEAR(camera.OrthographicSize(), kCameraSize, 1e-4);
}

// A row sleeps between changes of the view, yet follows each in the frame that brings it: a
// resize that the camera's own step frames in that frame (before the row's), a size or
// viewport set by hand, and, with two cameras shown, the main one handed to the other.
TEST_F(CameraControlTest, ARowFollowsEachChangeOfTheViewInTheFrameThatBringsIt)
{
	engine::Screen &screen = engine::Screen::Of(engine);
	screen.SetSize(1920, 1200);
	cameraObject.AddComponent<CameraControl>();
	PlayerHand &row = MakeRow(rowNames::kPlayer1Hand);
	Step();
	ASSERT_TRUE(row.IsAsleep());
	const auto expectFollows = [&](const std::string &what) {
		const engine::Camera &main = *engine::Camera::Main(engine);
		EXPECT_NEAR(row.screenHeight, main.ViewHeight(), 1e-4) << what;
		EXPECT_NEAR(row.screenWidth, main.ViewWidth(), 1e-4) << what;
		EXPECT_NEAR(row.GetObject().LocalPosition().y, -(main.ViewHeight() - kCardHeight) / 2.f, 1e-4)
			<< what;
	};
	struct Change {
		const char *what;
		std::function<void()> make;
	};
	const Change changes[] = {
		{"a nearly square screen, framed taller", [&] { screen.SetSize(1600, 1200); }},
		{"a wide screen", [&] { screen.SetSize(2400, 1200); }},
		{"back to 1.6", [&] { screen.SetSize(1920, 1200); }},
		{"a size set by hand", [&] { camera.SetOrthographicSize(10.f); }},
		{"a viewport set by hand",
			[&] {
				camera.SetViewport({0.f, 0.f, 0.5f, 1.f});
			}},
	};
	for(const Change &change : changes)
	{
		const float heightBefore = row.screenHeight;
		const float widthBefore = row.screenWidth;
		change.make();
		Step();
		expectFollows(change.what);
		EXPECT_TRUE(row.screenHeight != heightBefore || row.screenWidth != widthBefore) << change.what;
		EXPECT_TRUE(row.IsAsleep()) << change.what;
	}

	// Disabling a camera wakes nobody: with a second one shown the row keeps looking.
	engine::Camera &second = Scene().CreateObject("Second Camera").AddComponent<engine::Camera>();
	second.SetOrthographicSize(20.f);
	Step();
	EXPECT_FALSE(row.IsAsleep());
	camera.SetEnabled(false);
	Step();
	ASSERT_EQ(engine::Camera::Main(engine), &second);
	expectFollows("the second camera taking over");
}

TEST(CameraScreenClassTest, ScreensAreClassedByShapeAndSize)
{
	struct Case {
		int width;
		int height;
		float dpi;
		bool iPad;
		bool longPhone;
		bool tablet;
	};
	const Case cases[] = {
		{2048, 1536, 264.f, true, false, true},   // 9.7 inches, 1.33
		{2732, 2048, 264.f, true, false, true},   // 12.9 inches
		{2436, 1125, 458.f, false, true, false},  // 5.9 inches, 2.17
		{1334, 750, 326.f, false, true, false},   // 4.7 inches, 1.78
		{1920, 1200, 0.f, false, true, true},     // unknown density: 96, 23.6 inches
		{1800, 1200, 300.f, false, false, true},  // 7.2 inches, 1.5
		{1340, 1000, 400.f, true, false, false},  // 1.34, 4.2 inches
	};
	for(const Case &c : cases)
	{
		engine::Screen screen(c.width, c.height, c.dpi);
		std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
		EXPECT_EQ(CameraControl::IsIPad(screen), c.iPad) << what;
		EXPECT_EQ(CameraControl::IsLongPhone(screen), c.longPhone) << what;
		EXPECT_EQ(CameraControl::IsTablet(screen), c.tablet) << what;
	}
}

}  // namespace
}  // namespace gridiron::test
