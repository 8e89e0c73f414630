// CameraTest.cpp
// The orthographic camera and the screen it draws on: the view's shape follows the screen,
// world, viewport and screen points convert back and forth at several aspects and viewport
// rectangles, screen rays start on the near plane and run into the scene, and the main
// camera is the set one or else the first shown one.
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(ScreenTest, UnknownDensityReports96AndSizesStayPositive)
{
	Screen screen;
	EXPECT_EQ(screen.Width(), Screen::kDefaultWidth);
	EXPECT_EQ(screen.Height(), Screen::kDefaultHeight);
	for(float unknown : {0.f, -20.f, std::numeric_limits<float>::quiet_NaN()})
	{
		screen.SetDpi(unknown);
		EXPECT_EQ(screen.Dpi(), 96.f) << unknown;
		EXPECT_FALSE(screen.HasKnownDpi());
	}
	screen.SetDpi(326.f);
	EXPECT_EQ(screen.Dpi(), 326.f);
	EXPECT_TRUE(screen.HasKnownDpi());

	// A minimised window reports 0 x 0; the ratios must stay finite.
	screen.SetSize(0, -5);
	EXPECT_EQ(screen.Width(), 1);
	EXPECT_EQ(screen.Height(), 1);
	EXPECT_TRUE(std::isfinite(screen.Aspect()));

	EXPECT_EQ(Screen(800, 600).Dpi(), 96.f);
	Engine engine;
	EXPECT_EQ(&Screen::Of(engine), &Screen::Of(engine));
}

class CameraTest : public testing::Test {
protected:
	CameraTest()
		: eye(engine.Scenes().ActiveScene().CreateObject("Camera"))
		, camera(eye.AddComponent<Camera>())
	{
		eye.SetLocalPosition({3.f, -2.f, -50.f});
		camera.SetOrthographicSize(6.f);
	}

	Engine engine;
	SceneObject &eye;
	Camera &camera;
};

TEST_F(CameraTest, WorldViewportAndScreenRoundTripAtSeveralShapes)
{
	struct Shape {
		int width, height;
		Camera::ViewportRect viewport;
		float aspect;
	};
	// 1440 x 960 is 1.5 wide, framed with bars: a 1.6 picture 1.5 / 1.6 of the screen high.
	const float r = 1.5f / 1.6f;
	const Shape shapes[] = {
		{1920, 1200, {}, 1.6f},
		{1024, 768, {}, 1024.f / 768.f},
		{2400, 1080, {}, 2400.f / 1080.f},
		{1440, 960, {0.f, (1.f - r) / 2.f, 1.f, r}, 1.6f},
		{1000, 1000, {0.25f, 0.f, 0.5f, 1.f}, 0.5f},
	};
	const Vec3 points[] = {{3.f, -2.f, 10.f}, {0.f, 0.f, 0.f}, {-7.5f, 4.25f, 3.f}, {12.f, -9.f, -20.f}};
	for(const Shape &shape : shapes)
	{
		Screen::Of(engine).SetSize(shape.width, shape.height);
		camera.SetViewport(shape.viewport);
		EXPECT_NEAR(camera.Aspect(), shape.aspect, 1e-5f) << shape.width << "x" << shape.height;
		EXPECT_FLOAT_EQ(camera.ViewWidth(), 12.f * camera.Aspect());

		// The view's corners are the viewport's corners, whatever the rectangle.
		Vec3 lowLeft = camera.ViewportToWorld({0.f, 0.f, 0.f});
		EXPECT_NEAR(lowLeft.x, 3.f - camera.ViewWidth() / 2.f, 1e-4f);
		EXPECT_NEAR(lowLeft.y, -2.f - 6.f, 1e-4f);
		Vec3 screenCorner = camera.ViewportToScreen({1.f, 1.f, 0.f});
		EXPECT_NEAR(screenCorner.x, (shape.viewport.x + shape.viewport.width) * shape.width, 1e-2f);
		EXPECT_NEAR(screenCorner.y, (shape.viewport.y + shape.viewport.height) * shape.height, 1e-2f);

		for(const Vec3 &world : points)
		{
			Vec3 viewport = camera.WorldToViewport(world);
			EXPECT_NEAR(viewport.z, world.z + 50.f, 1e-4f);
			Vec3 back = camera.ViewportToWorld(viewport);
			EXPECT_NEAR(back.x, world.x, 1e-4f);
			EXPECT_NEAR(back.y, world.y, 1e-4f);

			// A ray through the point's screen position passes through the point.
			Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(world));
			EXPECT_NEAR(ray.origin.x, world.x, 1e-3f);
			EXPECT_NEAR(ray.origin.y, world.y, 1e-3f);
			EXPECT_FLOAT_EQ(ray.origin.z, -50.f + camera.nearClipPlane);
			EXPECT_EQ(ray.direction, (Vec3{0.f, 0.f, 1.f}));
		}
	}
}

TEST_F(CameraTest, ViewportPointsOfKnownPlaces)
{
	Screen::Of(engine).SetSize(1600, 1000);
	// The view is 19.2 x 12 around (3, -2).
	struct Case {
		Vec3 world;
		float vx, vy;
	};
	const Case cases[] = {
		{{3.f, -2.f, 0.f}, 0.5f, 0.5f},
		{{3.f + 9.6f, -2.f + 6.f, 0.f}, 1.f, 1.f},
		{{3.f - 9.6f, -2.f, 0.f}, 0.f, 0.5f},
		{{3.f + 19.2f, -2.f, 0.f}, 1.5f, 0.5f},
	};
	for(const Case &c : cases)
	{
		Vec3 viewport = camera.WorldToViewport(c.world);
		EXPECT_NEAR(viewport.x, c.vx, 1e-5f);
		EXPECT_NEAR(viewport.y, c.vy, 1e-5f);
	}
	// The screen's centre is the camera's place; screen y runs up.
	Vec3 centre = camera.ScreenToWorld({800.f, 1000.f, 0.f});
	EXPECT_NEAR(centre.x, 3.f, 1e-5f);
	EXPECT_NEAR(centre.y, 4.f, 1e-5f);
	// A larger orthographic size shows more: the same point lands nearer the centre.
	camera.SetOrthographicSize(12.f);
	EXPECT_NEAR(camera.WorldToViewport({3.f + 9.6f, -2.f, 0.f}).x, 0.75f, 1e-5f);
}

TEST_F(CameraTest, TheMainCameraIsTheSetOneOrTheFirstShown)
{
	Scene &scene = engine.Scenes().ActiveScene();
	Camera &second = scene.CreateObject("Second").AddComponent<Camera>();
	EXPECT_EQ(Camera::Main(engine), &camera);

	Camera::SetMain(engine, &second);
	EXPECT_EQ(Camera::Main(engine), &second);

	// Once the set camera is gone, the first shown one serves again.
	second.GetObject().Destroy();
	engine.Step(0.);
	EXPECT_EQ(Camera::Main(engine), &camera);

	eye.SetActive(false);
	EXPECT_EQ(Camera::Main(engine), nullptr);
	Camera &kept = scene.CreateObject("Kept").AddComponent<Camera>();
	engine.Scenes().KeepAcrossLoads(kept.GetObject());
	EXPECT_EQ(Camera::Main(engine), &kept);
	// The camera found is asked again after any change of what is shown or enabled.
	kept.SetEnabled(false);
	EXPECT_EQ(Camera::Main(engine), nullptr);
	eye.SetActive(true);
	EXPECT_EQ(Camera::Main(engine), &camera);
	// Within a subtree the walk goes on below a disabled camera to the first enabled one.
	camera.SetEnabled(false);
	Camera &below = eye.CreateChild("Below").AddComponent<Camera>();
	EXPECT_EQ(Camera::Main(engine), &below);
}

}  // namespace
}  // namespace engine
