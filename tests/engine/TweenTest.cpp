// TweenTest.cpp
// Value tweens on a hand-stepped clock: the end values and timings of every builder, the
// relative and from forms, loops, delay, complete and kill with their awaiters, the target's
// death and hiding, one clock value per frame, and a panel's slide-in, pause and slide-out.
#include "engine/Tweens.h"

#include "engine/LogCapture.h"
#include "engine/RoutineHandle.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"
#include "engine/TweenRunner.h"
#include "engine/Wait.h"
#include "tests/engine/TweenTestScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using test::Alpha;
using test::TweenHost;

class TweenTest : public test::TweenTestScene {
protected:
	float X() const { return panel.LocalPosition().x; }
};

constexpr TweenSettings kLinear{.ease = Ease::Linear};

// Every builder: nearly there at 0.95 s of a 1 s tween, done with the exact value after 1.05 s.
TEST_F(TweenTest, EachKindEndsExactlyOnItsTargetAtItsDuration)
{
	struct Case {
		const char *name;
		std::function<TweenHandle(SceneObject &)> build;
		std::function<Vec3(const SceneObject &)> read;
		Vec3 expected;
	};
	auto local = [](const SceneObject &o) { return o.LocalPosition(); };
	auto world = [](const SceneObject &o) { return o.WorldPosition(); };
	auto scale = [](const SceneObject &o) { return o.LocalScale(); };
	auto alpha = [](const SceneObject &o) { return Vec3{o.GetComponent<Alpha>()->Get(), 0.f, 0.f}; };
	// The panel starts at local (5, 5, 5), which is world (20, 30, 10) under the root.
	const Case cases[] = {
		{"local x", [](SceneObject &o) { return Tweens::MoveLocalX(o, 100.f, 1., kLinear); }, local,
			{100.f, 5.f, 5.f}},
		{"local y", [](SceneObject &o) { return Tweens::MoveLocalY(o, -7.f, 1., kLinear); }, local,
			{5.f, -7.f, 5.f}},
		{"local z", [](SceneObject &o) { return Tweens::MoveLocalZ(o, 0.3f, 1., kLinear); }, local,
			{5.f, 5.f, 0.3f}},
		{"local point",
			[](SceneObject &o) {
				return Tweens::MoveLocal(o, {1.f, 2.f, 3.f}, 1., kLinear);
			},
			local, {1.f, 2.f, 3.f}},
		{"world x", [](SceneObject &o) { return Tweens::MoveWorldX(o, 50.f, 1., kLinear); }, world,
			{50.f, 30.f, 10.f}},
		{"world y", [](SceneObject &o) { return Tweens::MoveWorldY(o, 0.f, 1., kLinear); }, world,
			{20.f, 0.f, 10.f}},
		{"world z", [](SceneObject &o) { return Tweens::MoveWorldZ(o, 4.f, 1., kLinear); }, world,
			{20.f, 30.f, 4.f}},
		{"world point",
			[](SceneObject &o) {
				return Tweens::MoveWorld(o, {0.f, 0.f, 0.f}, 1., kLinear);
			},
			local, {-5.f, -10.f, 0.f}},
		{"uniform scale", [](SceneObject &o) { return Tweens::Scale(o, 1.2f, 1., kLinear); }, scale,
			{1.2f, 1.2f, 1.2f}},
		{"vector scale",
			[](SceneObject &o) {
				return Tweens::Scale(o, {0.f, 2.f, 3.f}, 1., kLinear);
			},
			scale, {0.f, 2.f, 3.f}},
		{"rotation",
			[](SceneObject &o) {
				return Tweens::Rotate(o, {30.f, 90.f, 180.f}, 1., kLinear);
			},
			[](const SceneObject &o) { return o.LocalEuler(); }, {30.f, 90.f, 180.f}},
		{"fade",
			[](SceneObject &o) {
				return Tweens::Fade(*o.GetComponent<Alpha>(), &Alpha::Get, &Alpha::Set, 0.3f, 1., kLinear);
			},
			alpha, {0.3f, 0.f, 0.f}},
	};
	for(const Case &test : cases)
	{
		SCOPED_TRACE(test.name);
		SceneObject &object = MakePanel(test.name);
		Vec3 start = test.read(object);
		TweenHandle tween = test.build(object);
		EXPECT_EQ(test.read(object), start);
		engine.Step(0.95);
		EXPECT_TRUE(tween.IsPlaying());
		Vec3 nearly = test.read(object);
		Vec3 expectedNearly = Lerp(start, test.expected, 0.95f);
		EXPECT_NEAR(nearly.x, expectedNearly.x, 1e-3f);
		EXPECT_NEAR(nearly.y, expectedNearly.y, 1e-3f);
		EXPECT_NEAR(nearly.z, expectedNearly.z, 1e-3f);
		engine.Step(0.1);
		EXPECT_TRUE(tween.IsDone());
		EXPECT_FALSE(tween.IsPlaying());
		EXPECT_FALSE(tween.WasKilled());
		EXPECT_EQ(test.read(object), test.expected);
	}
	EXPECT_EQ(TweenRunner::For(engine).ActiveCount(), 0u);
}

// Ten frames of 0.1 s make one second, though their sum falls a little short in floating point.
TEST_F(TweenTest, FramesThatAddUpToTheDurationCompleteIt)
{
	TweenHandle tween = Tweens::MoveLocalX(panel, 0.1f, 1.);
	StepFrames(9, 0.1);
	EXPECT_TRUE(tween.IsPlaying());
	EXPECT_NE(X(), 0.1f);
	engine.Step(0.1);
	EXPECT_LT(engine.Now(), 1.);
	EXPECT_TRUE(tween.IsDone());
	EXPECT_EQ(X(), 0.1f);
}

TEST_F(TweenTest, TheDefaultCurveIsOutQuad)
{
	Tweens::MoveLocalX(panel, 105.f, 1.);
	engine.Step(0.5);
	EXPECT_FLOAT_EQ(X(), 5.f + 100.f * 0.75f);
}

TEST_F(TweenTest, FromAndRelativeFormsFixTheirEndsWhenBuilt)
{
	// A relative from-move (a slide in from the left): it jumps away at once and comes back.
	TweenHandle slideIn = Tweens::MoveLocalX(panel, -1040.f, 1., {.relative = true, .from = true});
	EXPECT_EQ(X(), 5.f - 1040.f);
	engine.Step(1.);
	EXPECT_EQ(X(), 5.f);

	// A from-scale (a grow): from 0 to the scale the panel has.
	panel.SetLocalScale({2.f, 3.f, 4.f});
	Tweens::Scale(panel, 0.f, 0.5, {.from = true});
	EXPECT_EQ(panel.LocalScale(), (Vec3{0.f, 0.f, 0.f}));
	engine.Step(0.5);
	EXPECT_EQ(panel.LocalScale(), (Vec3{2.f, 3.f, 4.f}));

	// A from-fade: from 0 up to the alpha there is.
	Alpha &alpha = *panel.GetComponent<Alpha>();
	alpha.Set(0.8f);
	Tweens::Fade(alpha, &Alpha::Get, &Alpha::Set, 0.f, 0.5, {.from = true});
	EXPECT_EQ(alpha.Get(), 0.f);
	engine.Step(0.5);
	EXPECT_EQ(alpha.Get(), 0.8f);

	// Relative: added to the value at build time, even if it changes before the first frame.
	TweenHandle relative = Tweens::MoveLocalY(panel, 50.f, 1., {.ease = Ease::Linear, .relative = true});
	panel.SetLocalPosition({5.f, 25.f, 5.f});
	engine.Step(0.5);
	EXPECT_FLOAT_EQ(panel.LocalPosition().y, 40.f);
	engine.Step(0.5);
	EXPECT_EQ(panel.LocalPosition().y, 55.f);

	// Absolute: from wherever it stands when it begins (y 150 to 200 is only 50 units).
	panel.SetLocalPosition({5.f, 150.f, 5.f});
	Tweens::MoveLocalY(panel, 200.f, 1., kLinear);
	engine.Step(0.5);
	EXPECT_FLOAT_EQ(panel.LocalPosition().y, 175.f);
	engine.Step(0.5);
	EXPECT_EQ(panel.LocalPosition().y, 200.f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndOnTheLastPassesEnd)
{
	struct Case {
		const char *name;
		int loops;
		LoopType type;
		// x at 0.25, 1.25 and 2.25 s of a linear 1 s move from 0 to 100 per pass.
		float quarter, second, third;
		bool done;
		float end;
	};
	const Case cases[] = {
		{"restart twice", 2, LoopType::Restart, 25.f, 25.f, 100.f, true, 100.f},
		{"yoyo twice", 2, LoopType::Yoyo, 25.f, 75.f, 0.f, true, 0.f},
		{"yoyo three times", 3, LoopType::Yoyo, 25.f, 75.f, 25.f, false, 100.f},
		{"restart endlessly", TweenSettings::kEndless, LoopType::Restart, 25.f, 25.f, 25.f, false, 100.f},
		{"yoyo endlessly", TweenSettings::kEndless, LoopType::Yoyo, 25.f, 75.f, 25.f, false, 100.f},
	};
	for(const Case &test : cases)
	{
		SCOPED_TRACE(test.name);
		panel.SetLocalPosition({0.f, 0.f, 0.f});
		int completions = 0;
		TweenHandle tween = Tweens::MoveLocalX(
			panel, 100.f, 1., {.ease = Ease::Linear, .loops = test.loops, .loopType = test.type});
		tween.OnComplete([&] { ++completions; });
		engine.Step(0.25);
		EXPECT_FLOAT_EQ(X(), test.quarter);
		engine.Step(1.);
		EXPECT_FLOAT_EQ(X(), test.second);
		engine.Step(1.);
		EXPECT_EQ(tween.IsDone(), test.done);
		EXPECT_FLOAT_EQ(X(), test.third);
		// Exactly on the end of the last pass when done; completing an endless one lands on the target.
		StepFrames(10, 1.);
		EXPECT_EQ(tween.IsPlaying(), test.loops == TweenSettings::kEndless);
		tween.Complete();
		EXPECT_EQ(X(), test.end);
		EXPECT_EQ(completions, 1);
	}
}

// Two yoyo passes of 0.5 s each take 1 s in all, out and back.
TEST_F(TweenTest, AYoyoOutAndBackTakesBothPasses)
{
	TweenHandle clash =
		Tweens::MoveLocalY(panel, -40.f, 0.5, {.loops = 2, .loopType = LoopType::Yoyo, .relative = true});
	engine.Step(0.5);
	EXPECT_EQ(panel.LocalPosition().y, -35.f);
	engine.Step(0.45);
	EXPECT_TRUE(clash.IsPlaying());
	engine.Step(0.1);
	EXPECT_TRUE(clash.IsDone());
	EXPECT_EQ(panel.LocalPosition().y, 5.f);
}

TEST_F(TweenTest, ADelayHoldsThePlainStartUntilItHasPassed)
{
	TweenHandle tween = Tweens::MoveLocalX(panel, 105.f, 1., {.ease = Ease::Linear, .delay = 0.5});
	engine.Step(0.4);
	// The start is read when the first pass begins, so a move during the delay counts.
	EXPECT_EQ(X(), 5.f);
	panel.SetLocalPosition({55.f, 5.f, 5.f});
	engine.Step(0.6);
	EXPECT_FLOAT_EQ(X(), 55.f + 50.f * 0.5f);
	engine.Step(0.45);
	EXPECT_TRUE(tween.IsPlaying());
	engine.Step(0.1);
	EXPECT_EQ(X(), 105.f);
}

TEST_F(TweenTest, RotationsTurnTheShortestWayAndEndOnTheGivenAngles)
{
	struct Case {
		float from, to, halfway;
	};
	const Case cases[] = {
		{350.f, 10.f, 360.f},
		{10.f, 350.f, 0.f},
		{0.f, 180.f, 90.f},
		{-90.f, 540.f, -135.f},
		{0.f, 90.f, 45.f},
	};
	for(const Case &test : cases)
	{
		SCOPED_TRACE(testing::Message() << test.from << " to " << test.to);
		panel.SetLocalEuler({30.f, 0.f, test.from});
		Tweens::Rotate(panel, {30.f, 0.f, test.to}, 1., kLinear);
		engine.Step(0.5);
		EXPECT_FLOAT_EQ(panel.LocalEuler().z, test.halfway);
		EXPECT_EQ(panel.LocalEuler().x, 30.f);
		engine.Step(0.5);
		EXPECT_EQ(panel.LocalEuler(), (Vec3{30.f, 0.f, test.to}));
	}
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithCallbacksAndKillStopsWithout)
{
	std::vector<std::int64_t> resumed;
	auto awaiting = [&](TweenHandle tween) -> Task<> {
		co_await tween;
		resumed.push_back(engine.FrameCount());
	};

	int completions = 0;
	TweenHandle completed = Tweens::MoveLocalX(panel, 105.f, 1., kLinear);
	completed.OnComplete([&] { ++completions; });
	host.StartRoutine(awaiting(completed), "completed");
	engine.Step(0.5);
	completed.Complete();
	EXPECT_EQ(X(), 105.f);
	EXPECT_EQ(completions, 1);
	completed.Complete();
	completed.Kill();
	EXPECT_EQ(completions, 1);
	EXPECT_FALSE(completed.WasKilled());

	TweenHandle killed = Tweens::MoveLocalY(panel, 105.f, 1., kLinear);
	killed.OnComplete([&] { ++completions; });
	host.StartRoutine(awaiting(killed), "killed");
	engine.Step(0.5);
	killed.Kill();
	EXPECT_TRUE(killed.IsDone());
	EXPECT_TRUE(killed.WasKilled());
	engine.Step(0.5);
	EXPECT_FLOAT_EQ(panel.LocalPosition().y, 55.f);
	EXPECT_EQ(completions, 1);

	// Both awaiters went on in the frame after the call that ended their tween.
	EXPECT_EQ(resumed, (std::vector<std::int64_t>{2, 3}));

	// A finished tween does not suspend its awaiter; nor does an empty handle.
	host.StartRoutine(awaiting(completed), "finished");
	host.StartRoutine(awaiting(TweenHandle()), "empty");
	EXPECT_EQ(resumed, (std::vector<std::int64_t>{2, 3, 3, 3}));
}

// The awaiter goes on in the routine phase of the frame whose tween phase ended the tween.
TEST_F(TweenTest, AnAwaiterResumesInTheFrameTheTweenEnds)
{
	std::vector<std::int64_t> resumed;
	float seen = 0.f;
	auto body = [&]() -> Task<> {
		co_await Tweens::MoveLocalX(panel, 105.f, 1.);
		seen = X();
		resumed.push_back(engine.FrameCount());
		co_await Tweens::MoveLocalX(panel, 0.f, 0.);
		resumed.push_back(engine.FrameCount());
	};
	RoutineHandle handle = host.StartRoutine(body(), "await");
	StepFrames(3, 0.3);
	EXPECT_TRUE(resumed.empty());
	engine.Step(0.3);
	EXPECT_EQ(seen, 105.f);
	// A tween of no time ends in the next tween phase.
	engine.Step(0.3);
	EXPECT_EQ(resumed, (std::vector<std::int64_t>{4, 5}));
	EXPECT_TRUE(handle.IsDone());
	EXPECT_EQ(X(), 0.f);
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenAndResumesTheAwaiter)
{
	SceneObject &card = MakePanel("Card");
	Alpha &alpha = *card.GetComponent<Alpha>();
	int completions = 0;
	TweenHandle move = Tweens::MoveLocalX(card, 100.f, 1.);
	TweenHandle fade = Tweens::Fade(alpha, &Alpha::Get, &Alpha::Set, 0.f, 1.);
	move.OnComplete([&] { ++completions; });
	bool resumed = false;
	auto body = [&]() -> Task<> {
		co_await move;
		resumed = true;
	};
	host.StartRoutine(body(), "await");
	engine.Step(0.25);
	card.Destroy();
	engine.Step(0.25);
	// Destroyed in this frame: its object tween stops at once, the awaiter goes on.
	EXPECT_TRUE(move.WasKilled());
	EXPECT_TRUE(resumed);
	EXPECT_EQ(completions, 0);
	// A component's tween stops once it is freed, at the end of that frame.
	engine.Step(0.25);
	EXPECT_TRUE(fade.WasKilled());
	move.Complete();
	StepFrames(4, 0.25);
	EXPECT_EQ(completions, 0);
	EXPECT_EQ(TweenRunner::For(engine).ActiveCount(), 0u);
}

TEST_F(TweenTest, TweensRunOnWhenTheTargetIsHiddenOrTheAwaiterStopped)
{
	SceneObject &owner = engine.Scenes().ActiveScene().CreateObject("Owner");
	TweenHost &ownerHost = owner.AddComponent<TweenHost>();
	TweenHandle tween;
	auto body = [&]() -> Task<> {
		tween = Tweens::MoveLocalX(panel, 105.f, 1.);
		co_await tween;
	};
	RoutineHandle handle = ownerHost.StartRoutine(body(), "owner");
	engine.Step(0.5);
	panel.SetActive(false);
	owner.SetActive(false);
	EXPECT_TRUE(handle.IsDone());
	engine.Step(0.25);
	EXPECT_TRUE(tween.IsPlaying());
	engine.Step(0.25);
	EXPECT_TRUE(tween.IsDone());
	EXPECT_EQ(X(), 105.f);
}

// A tween built in a frame's update phase and one built in its routine phase move in step.
TEST_F(TweenTest, EveryTweenOfAFrameSeesTheSameTime)
{
	class Builder : public Component {
	public:
		std::function<void()> onUpdate;

	protected:
		void Update(float) override
		{
			if(onUpdate)
				std::exchange(onUpdate, nullptr)();
		}
	};
	SceneObject &early = MakePanel("Early");
	Builder &builder = engine.Scenes().ActiveScene().CreateObject("Builder").AddComponent<Builder>();
	engine.Step(0.1);
	builder.onUpdate = [&] { Tweens::MoveLocalX(early, 105.f, 1., kLinear); };
	auto body = [&]() -> Task<> {
		co_await NextFrame();
		Tweens::MoveLocalX(panel, 105.f, 1., kLinear);
	};
	host.StartRoutine(body(), "late");
	engine.Step(0.1);
	EXPECT_EQ(early.LocalPosition().x, 5.f);
	for(double dt : {0.013, 0.25, 0.4, 0.1})
	{
		engine.Step(dt);
		EXPECT_EQ(early.LocalPosition().x, X());
	}
	EXPECT_FLOAT_EQ(X(), 5.f + 100.f * 0.763f);
}

TEST_F(TweenTest, AFailingTweenIsReportedAndKilledWhileTheOthersGoOn)
{
	TweenHandle failing = Tweens::MoveLocalX(panel, 1.f, 0.5);
	failing.OnComplete([] { throw std::runtime_error("callback broke"); });
	SceneObject &other = MakePanel("Other");
	TweenHandle fine = Tweens::MoveLocalX(other, 1.f, 0.5);
	LogCapture log;
	EXPECT_THROW(engine.Step(0.5), std::runtime_error);
	EXPECT_EQ(
		log.Lines(), (std::vector<std::string>{"TweenRunner.Advance() - a tween failed: callback broke"}));
	EXPECT_TRUE(failing.IsDone());
	EXPECT_TRUE(fine.IsDone());
	EXPECT_EQ(other.LocalPosition().x, 1.f);
}

TEST_F(TweenTest, BadSettingsAreRefusedWhenBuilt)
{
	EXPECT_THROW(Tweens::MoveLocalX(panel, 1.f, -1.), std::invalid_argument);
	EXPECT_THROW(Tweens::MoveLocalX(panel, 1.f, 1., {.loops = 0}), std::invalid_argument);
	EXPECT_THROW(
		Tweens::MoveLocalX(panel, 1.f, 0., {.loops = TweenSettings::kEndless}), std::invalid_argument);
	EXPECT_THROW(Tweens::Float(
					 engine, nullptr, [] { return 0.f; }, [](float) {}, 1.f, 1.),
		std::invalid_argument);
	EXPECT_EQ(TweenRunner::For(engine).ActiveCount(), 0u);
}

// The slide-in, pause and slide-out of a team notice with the default durations lasts 2.5 s.
TEST_F(TweenTest, ANoticeSlidesInPausesAndSlidesOutInTwoAndAHalfSeconds)
{
	// A screen 1080 pixels wide and a panel 600 units wide: 200 + 540 + 300.
	const float offset = 1040.f;
	const Vec3 resting = panel.LocalPosition();
	auto notice = [&]() -> Task<> {
		co_await Tweens::MoveLocalX(panel, -offset, 1., {.relative = true, .from = true});
		co_await Seconds(0.5);
		Vec3 originalLocation = panel.LocalPosition();
		co_await Tweens::MoveLocalX(panel, offset, 1., {.ease = Ease::InBack, .relative = true});
		panel.SetActive(false);
		panel.SetLocalPosition(originalLocation);
	};
	RoutineHandle handle = host.StartRoutine(notice(), "notice");
	EXPECT_EQ(X(), resting.x - offset);
	StepFrames(60, 1. / 60.);
	EXPECT_EQ(X(), resting.x);
	StepFrames(89, 1. / 60.);
	EXPECT_FALSE(handle.IsDone());
	EXPECT_GT(X(), resting.x + offset / 2.f);
	engine.Step(1. / 60.);
	EXPECT_TRUE(handle.IsDone());
	EXPECT_EQ(engine.FrameCount(), 150);
	EXPECT_FALSE(panel.IsActiveSelf());
	EXPECT_EQ(panel.LocalPosition(), resting);
}

TEST(TweenRunnerTest, EachEngineHasItsOwnRunnerThatGoesWithIt)
{
	for(int round = 0; round < 2; ++round)
	{
		Engine engine;
		SceneObject &object = engine.Scenes().ActiveScene().CreateObject("Object");
		TweenHandle tween = Tweens::MoveLocalX(object, 1.f, 1.);
		EXPECT_EQ(TweenRunner::For(engine).ActiveCount(), 1u);
		EXPECT_EQ(&TweenRunner::For(engine).GetEngine(), &engine);
		engine.Step(0.5);
		// The engine goes with a tween still running and a handle still held.
		EXPECT_TRUE(tween.IsPlaying());
	}
}

}  // namespace
}  // namespace engine
