// ObjectAnimatorTest.cpp
// The flight component on a hand-stepped clock: one leg of moveSpeed seconds per point and a
// frame after the last, doAfter after every leg, the start recorded for putting the card back,
// the empty flight, and a scale list that runs out.
#include "core/ObjectAnimator.h"

#include "engine/Engine.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "tests/core/DeckTestScene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

// A quarter is exact in binary floating point, so four steps add up to exactly one second and the
// frame counts below don't depend on rounding.
constexpr double kQuarter = 0.25;

class ObjectAnimatorTest : public testing::Test {
protected:
	ObjectAnimatorTest()
		: card(engine.Scenes().ActiveScene().CreateObject("card"))
		, animator(card.AddComponent<ObjectAnimator>())
	{
		// A failure that escapes a routine is thrown to the test instead of passing unnoticed.
		engine.SetThrowOnUnhandledFailure(true);
		card.SetLocalPosition({1.f, 2.f, 3.f});
		card.SetLocalScale(2.f);
	}

	int StepUntilDone(const engine::RoutineHandle &handle)
	{
		// The limit ends the loop for a flight that never finishes; the count of 100 then fails
		// the caller's comparison.
		int frames = 0;
		while(!handle.IsDone() && frames < 100)
		{
			engine.Step(kQuarter);
			++frames;
		}
		return frames;
	}

	// Has to be declared before the two references, because members are initialised in this order
	// and both come from the engine's active scene.
	engine::Engine engine;
	engine::SceneObject &card;
	ObjectAnimator &animator;
};

TEST_F(ObjectAnimatorTest, AFlightRunsOneLegPerPointThenAFrame)
{
	int legs = 0;
	std::vector<engine::Vec3> path{{1.f, 2.f, -20.f}, {7.f, 8.f, 0.f}};
	engine::RoutineHandle flight = animator.StartRoutine(animator.MoveTo(path, [&] { ++legs; }));
	// Four quarter-second steps make up the first leg at the default moveSpeed.
	for(int i = 0; i < 4; ++i)
		engine.Step(kQuarter);
	EXPECT_EQ(card.WorldPosition(), path[0]);
	EXPECT_EQ(legs, 1);
	// Four frames for the second leg and one more after the last point.
	EXPECT_EQ(StepUntilDone(flight), 5);
	EXPECT_EQ(card.WorldPosition(), path[1]);
	EXPECT_EQ(legs, 2);
	EXPECT_EQ(animator.startPosition, (engine::Vec3{1.f, 2.f, 3.f}));
	EXPECT_EQ(animator.targetPosition, path[1]);
	EXPECT_EQ(animator.startScale, (engine::Vec3{2.f, 2.f, 2.f}));
	EXPECT_EQ(animator.targetScale, (engine::Vec3{2.f, 2.f, 2.f}));
	EXPECT_EQ(card.LocalScale(), (engine::Vec3{2.f, 2.f, 2.f})) << "the scale is never animated";

	// The start is recorded once for the whole flight, so the card returns to where it was before
	// the first leg and not to path[0].
	animator.Revert();
	EXPECT_EQ(card.WorldPosition(), (engine::Vec3{1.f, 2.f, 3.f}));
}

TEST_F(ObjectAnimatorTest, MoveSpeedSetsTheLegAndTheSinglePointFormRecordsItsScale)
{
	animator.moveSpeed = 0.5f;
	engine::RoutineHandle flight =
		animator.StartRoutine(animator.MoveTo(engine::Vec3{4.f, 4.f, 4.f}, engine::Vec3{3.f, 3.f, 3.f}));
	// Half a second is two steps, plus the closing frame.
	EXPECT_EQ(StepUntilDone(flight), 3);
	EXPECT_EQ(card.WorldPosition(), (engine::Vec3{4.f, 4.f, 4.f}));
	EXPECT_EQ(animator.targetScale, (engine::Vec3{3.f, 3.f, 3.f}));
}

TEST_F(ObjectAnimatorTest, AnEmptyFlightWaitsOneFrameWithoutDoAfter)
{
	int legs = 0;
	// A marker value: an empty flight must not record a new start.
	animator.startPosition = {9.f, 9.f, 9.f};
	engine::RoutineHandle flight =
		animator.StartRoutine(animator.MoveTo(std::vector<engine::Vec3>{}, [&] { ++legs; }));
	EXPECT_EQ(StepUntilDone(flight), 1);
	EXPECT_EQ(legs, 0);
	EXPECT_EQ(animator.startPosition, (engine::Vec3{9.f, 9.f, 9.f}));
}

engine::Task<> CatchOutOfRange(ObjectAnimator &animator, std::vector<engine::Vec3> points,
	std::vector<engine::Vec3> scales, bool &caught)
{
	try
	{
		// The lists are held by value in this coroutine's frame, so they outlive the caller's
		// temporaries. The exception from the flight arrives at this co_await; uncaught, it would
		// end the routine as a failure.
		co_await animator.MoveTo(std::move(points), std::move(scales));
	}
	catch(const std::out_of_range &)
	{
		caught = true;
	}
}

TEST_F(ObjectAnimatorTest, TooFewScalesFailAtTheMissingOne)
{
	bool caught = false;
	std::vector<engine::Vec3> points{{5.f, 0.f, 0.f}, {6.f, 0.f, 0.f}};
	// Two points but one scale: the first leg completes, and the second fails when its scale is
	// looked up, leaving the card at the first point.
	engine::RoutineHandle flight =
		animator.StartRoutine(CatchOutOfRange(animator, points, {{1.f, 1.f, 1.f}}, caught));
	StepUntilDone(flight);
	EXPECT_TRUE(caught);
	EXPECT_EQ(card.WorldPosition(), points[0]) << "the first leg was flown";
}

}  // namespace
}  // namespace gridiron::test
