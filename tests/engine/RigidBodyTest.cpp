// RigidBodyTest.cpp
// The hand's fling body: it glides along x slowed by its drag, stops flush at a solid
// bumper with its velocity gone, passes triggers and hidden or off-line stops, and holds
// still while kinematic.
#include "engine/RigidBody.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class RigidBodyTest : public testing::Test {
protected:
	RigidBodyTest()
		: row(engine.Scenes().ActiveScene().CreateObject("Row"))
		, body(row.AddComponent<RigidBody>())
	{
		engine.SetThrowOnUnhandledFailure(true);
		// Two cards of width 2 at local x -1 and 1: the row spans x -2 to 2.
		for(float x : {-1.f, 1.f})
		{
			SceneObject &card = row.CreateChild("Card");
			card.SetLocalPosition({x, 0.f, 0.f});
			card.AddComponent<BoxCollider>(Vec3{}, Vec3{2.f, 3.f, 1.f});
		}
	}

	// A solid stop 1 wide, with its left edge (or right edge, for x < 0) at edgeX.
	SceneObject &Bumper(std::string name, float edgeX, float y = 0.f)
	{
		SceneObject &bumper = engine.Scenes().ActiveScene().CreateObject(std::move(name));
		bumper.SetLocalPosition({edgeX + (edgeX > 0.f ? 0.5f : -0.5f), y, 0.f});
		bumper.AddComponent<BoxCollider>(Vec3{}, Vec3{1.f, 10.f, 1.f});
		return bumper;
	}

	void Frames(int count, double dt = 0.1)
	{
		for(int i = 0; i < count; ++i)
			engine.Step(dt);
	}

	Engine engine;
	SceneObject &row;
	RigidBody &body;
};

TEST_F(RigidBodyTest, GlidesAlongXSlowedByItsDrag)
{
	body.drag = 2.f;
	body.SetVelocity({10.f, 3.f, 3.f});
	// Each 0.1 s frame divides the velocity by 1 + 2 * 0.1, then moves by velocity * 0.1.
	float expectedX = 0.f;
	float expectedV = 10.f;
	for(int frame = 0; frame < 5; ++frame)
	{
		Frames(1);
		expectedV /= 1.2f;
		expectedX += expectedV * 0.1f;
		EXPECT_FLOAT_EQ(body.Velocity().x, expectedV) << "frame " << frame;
		EXPECT_FLOAT_EQ(row.WorldPosition().x, expectedX) << "frame " << frame;
	}
	// Only x moves.
	EXPECT_EQ(row.WorldPosition().y, 0.f);
	EXPECT_EQ(row.WorldPosition().z, 0.f);
	// Without drag the speed is kept.
	body.drag = 0.f;
	body.SetVelocity({-4.f, 0.f, 0.f});
	float before = row.WorldPosition().x;
	Frames(2);
	EXPECT_FLOAT_EQ(body.Velocity().x, -4.f);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, before - 0.8f);
}

TEST_F(RigidBodyTest, StopsFlushAtABumperEitherWay)
{
	Bumper("RightBumper", 3.f);
	Bumper("LeftBumper", -3.5f);
	body.SetVelocity({4.f, 0.f, 0.f});
	// 0.4 per frame; the gap is 1: two frames move freely, the third stops at the contact.
	Frames(2);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, 0.8f);
	EXPECT_FLOAT_EQ(body.Velocity().x, 4.f);
	Frames(1);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, 1.f);
	EXPECT_EQ(body.Velocity().x, 0.f);
	// A push into the bumper while touching it does not move the row.
	body.SetVelocity({4.f, 0.f, 0.f});
	Frames(1);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, 1.f);
	EXPECT_EQ(body.Velocity().x, 0.f);

	// A fast fling to the left stops at the other bumper, whose right edge is at -3.5.
	body.SetVelocity({-100.f, 0.f, 0.f});
	Frames(1);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, -1.5f);
	EXPECT_EQ(body.Velocity().x, 0.f);
}

TEST_F(RigidBodyTest, TriggersHiddenStopsAndStopsOffItsLineDoNotHoldIt)
{
	Bumper("Trigger", 3.f).GetComponent<BoxCollider>()->isTrigger = true;
	Bumper("Hidden", 3.f).SetActive(false);
	// 10 high at y 20: spans 15 to 25, well above the cards' 3-high band.
	Bumper("Above", 3.f, 20.f);
	SceneObject &disabled = Bumper("Disabled", 3.f);
	disabled.GetComponent<BoxCollider>()->SetEnabled(false);
	body.SetVelocity({10.f, 0.f, 0.f});
	Frames(1);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, 1.f);
	EXPECT_FLOAT_EQ(body.Velocity().x, 10.f);
}

TEST_F(RigidBodyTest, AStopItAlreadyOverlapsLetsItLeave)
{
	Bumper("Overlapping", 1.5f);
	body.SetVelocity({-5.f, 0.f, 0.f});
	Frames(1);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, -0.5f);
}

TEST_F(RigidBodyTest, KinematicHoldsStill)
{
	body.SetVelocity({5.f, 0.f, 0.f});
	Frames(1);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, 0.5f);

	// Made kinematic (a deal runs): the glide ends, and a velocity set meanwhile moves nothing.
	body.SetKinematic(true);
	EXPECT_EQ(body.Velocity().x, 0.f);
	Frames(3);
	body.SetVelocity({5.f, 0.f, 0.f});
	Frames(3);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, 0.5f);
	EXPECT_FLOAT_EQ(body.Velocity().x, 5.f);

	// Released, the body takes up the velocity it was last given.
	body.SetKinematic(false);
	Frames(1);
	EXPECT_FLOAT_EQ(row.WorldPosition().x, 1.f);
}

}  // namespace
}  // namespace engine
