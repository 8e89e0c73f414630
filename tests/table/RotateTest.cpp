// RotateTest.cpp
// The spinning component: 100 degrees a second about the vertical axis from the angles the
// object had when it started, keeping its tilt, without wrapping.
#include "table/Rotate.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

namespace gridiron::test {
namespace {

TEST(RotateTest, SpinsAboutTheVerticalAxisKeepingItsTiltAndNeverWraps)
{
	engine::Engine engine;
	engine.SetThrowOnUnhandledFailure(true);
	engine::SceneObject &object = engine.Scenes().ActiveScene().CreateObject("Coin");
	object.SetLocalEuler({30.f, 10.f, -5.f});
	Rotate &rotate = object.AddComponent<Rotate>();

	engine.Step(0.5);
	EXPECT_EQ(object.LocalEuler(), (engine::Vec3{30.f, 60.f, -5.f}));
	for(int i = 0; i < 7; ++i)
		engine.Step(0.5);
	EXPECT_EQ(rotate.angle, (engine::Vec3{30.f, 410.f, -5.f}));
	EXPECT_EQ(object.LocalEuler(), rotate.angle);
}

}  // namespace
}  // namespace gridiron::test
