// SequenceTest.cpp
// Sequences on a hand-stepped clock: the timeline of append, join, interval and callback,
// parts that fall due in one frame, complete with callbacks, kill, and the building errors.
#include "engine/Sequence.h"

#include "engine/RoutineHandle.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"
#include "engine/Tweens.h"
#include "tests/engine/TweenTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

constexpr TweenSettings kLinear{.ease = Ease::Linear};

class SequenceTest : public test::TweenTestScene {
protected:
	// x 5 to 105 over 1 s, then, after y 5 to 55 over 0.5 s joined to it and a 0.5 s pause, a
	// callback and x to 205 over 1 s; a callback at the end. Each part writes to the trace.
	std::shared_ptr<Sequence> Build()
	{
		auto sequence = Tweens::CreateSequence(engine);
		sequence->Append(Named("x1", Tweens::MoveLocalX(panel, 105.f, 1., kLinear)))
			.Join(Named("y", Tweens::MoveLocalY(panel, 55.f, 0.5, kLinear)))
			.AppendInterval(0.5)
			.AppendCallback([this] { trace.push_back("middle"); })
			.Append(Named("x2", Tweens::MoveLocalX(panel, 205.f, 1., kLinear)))
			.AppendCallback([this] { trace.push_back("end"); });
		sequence->SetOnComplete([this] { trace.push_back("sequence"); });
		return sequence;
	}
	TweenHandle Named(std::string name, TweenHandle tween)
	{
		tween.OnComplete([this, name] { trace.push_back(name); });
		return tween;
	}
	float X() const { return panel.LocalPosition().x; }
	float Y() const { return panel.LocalPosition().y; }
};

TEST_F(SequenceTest, PartsRunInTimelineOrderOnTheSequencesClock)
{
	std::shared_ptr<Sequence> sequence = Build();
	EXPECT_DOUBLE_EQ(sequence->TotalDuration(), 2.5);
	engine.Step(0.25);
	// The joined tween runs alongside the first.
	EXPECT_FLOAT_EQ(X(), 30.f);
	EXPECT_FLOAT_EQ(Y(), 30.f);
	engine.Step(0.3);
	EXPECT_EQ(trace, (Trace{"y"}));
	EXPECT_EQ(Y(), 55.f);
	engine.Step(0.45);
	EXPECT_EQ(trace, (Trace{"y", "x1"}));
	EXPECT_EQ(X(), 105.f);
	// The pause: nothing moves.
	engine.Step(0.45);
	EXPECT_EQ(X(), 105.f);
	EXPECT_EQ(trace, (Trace{"y", "x1"}));
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"y", "x1", "middle"}));
	// The second move starts where the first one left the panel, when its turn comes.
	EXPECT_FLOAT_EQ(X(), 105.f + 100.f * 0.05f);
	engine.Step(0.5);
	EXPECT_FLOAT_EQ(X(), 105.f + 100.f * 0.55f);
	engine.Step(0.4);
	EXPECT_TRUE(sequence->IsPlaying());
	engine.Step(0.1);
	EXPECT_TRUE(sequence->IsDone());
	EXPECT_EQ(X(), 205.f);
	EXPECT_EQ(trace, (Trace{"y", "x1", "middle", "x2", "end", "sequence"}));
}

// A frame long enough to cover the whole timeline still runs every part, in order.
TEST_F(SequenceTest, OneLongFrameRunsEveryPartInOrder)
{
	std::shared_ptr<Sequence> sequence = Build();
	engine.Step(10.);
	EXPECT_EQ(trace, (Trace{"x1", "y", "middle", "x2", "end", "sequence"}));
	EXPECT_EQ(panel.LocalPosition(), (Vec3{205.f, 55.f, 5.f}));
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftWithCallbacksAndResumesTheAwaiter)
{
	std::shared_ptr<Sequence> sequence = Build();
	bool resumed = false;
	auto body = [&]() -> Task<> {
		co_await TweenHandle(sequence);
		resumed = true;
	};
	host.StartRoutine(body(), "await");
	engine.Step(0.75);
	TweenHandle(sequence).Complete();
	EXPECT_EQ(trace, (Trace{"y", "x1", "middle", "x2", "end", "sequence"}));
	EXPECT_EQ(panel.LocalPosition(), (Vec3{205.f, 55.f, 5.f}));
	engine.Step(0.1);
	EXPECT_TRUE(resumed);
}

TEST_F(SequenceTest, KillStopsTheRunningPartsWithoutCallbacks)
{
	std::shared_ptr<Sequence> sequence = Build();
	bool resumed = false;
	auto body = [&]() -> Task<> {
		co_await TweenHandle(sequence);
		resumed = true;
	};
	host.StartRoutine(body(), "await");
	engine.Step(0.75);
	sequence->Kill();
	engine.Step(5.);
	EXPECT_EQ(trace, (Trace{"y"}));
	EXPECT_FLOAT_EQ(X(), 80.f);
	EXPECT_TRUE(resumed);
	EXPECT_TRUE(sequence->WasKilled());
}

// A part whose target dies is killed; the sequence keeps its timing and its other parts.
TEST_F(SequenceTest, APartOfADestroyedTargetIsKilledAndTheRestRunsOn)
{
	SceneObject &card = MakePanel("Card");
	auto sequence = Tweens::CreateSequence(engine);
	sequence->Append(Named("card", Tweens::MoveLocalX(card, 100.f, 1.)))
		.Append(Named("panel", Tweens::MoveLocalX(panel, 100.f, 1.)));
	sequence->SetOnComplete([this] { trace.push_back("sequence"); });
	engine.Step(0.5);
	card.Destroy();
	engine.Step(1.);
	EXPECT_TRUE(trace.empty());
	engine.Step(0.5);
	EXPECT_EQ(trace, (Trace{"panel", "sequence"}));
}

TEST_F(SequenceTest, BuildingMistakesAreRefused)
{
	auto sequence = Tweens::CreateSequence(engine);
	TweenHandle move = Tweens::MoveLocalX(panel, 1.f, 1.);
	sequence->Append(move);
	auto other = Tweens::CreateSequence(engine);
	EXPECT_THROW(other->Append(move), std::logic_error);
	EXPECT_THROW(other->Append(TweenHandle()), std::logic_error);
	EXPECT_THROW(other->Append(other), std::logic_error);
	EXPECT_THROW(other->Append(Tweens::MoveLocalY(panel, 1.f, 1., {.loops = TweenSettings::kEndless})),
		std::logic_error);
	EXPECT_THROW(other->AppendInterval(-1.), std::invalid_argument);
	engine.Step(0.1);
	EXPECT_THROW(sequence->AppendInterval(1.), std::logic_error);
	// A sequence put into another is closed too.
	auto inner = Tweens::CreateSequence(engine);
	auto outer = Tweens::CreateSequence(engine);
	outer->Append(inner);
	EXPECT_THROW(inner->AppendCallback([] {}), std::logic_error);
}

// An empty sequence ends in its first tween phase, and its awaiter goes on in that frame.
TEST_F(SequenceTest, AnEmptySequenceEndsAtOnce)
{
	auto sequence = Tweens::CreateSequence(engine);
	int completions = 0;
	sequence->SetOnComplete([&] { ++completions; });
	engine.Step(0.01);
	EXPECT_TRUE(sequence->IsDone());
	EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
