// UIPromptAnimationsTest.cpp
// The nine panel animations on a hand-stepped clock: the slide offset (the 1080-pixel screen
// and 600-unit panel give 1040), each animation's curve, length and end state, the reset after
// every out-animation even when the routine belongs to the panel it hides, the log lines of
// the left slides, and the optional sounds.
#include "table/UIPromptAnimations.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Ease.h"
#include "engine/LogCapture.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/UIRect.h"
#include "table/SoundAudio.h"
#include "tests/table/PanelTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Operation = engine::Task<> (UIPromptAnimations::*)();

class UIPromptAnimationsTest : public PanelTestScene {
protected:
	UIPromptAnimationsTest()
		: controller(Root("GameControl").AddComponent<engine::CanvasGroup>())
		, animations(MakePanel(*canvasObject, "Panel", 600.f, kRest))
		, panel(animations.GetObject())
	{
		panel.GetComponent<engine::CanvasGroup>()->alpha = 0.8f;
		panel.SetLocalScale(1.5f);
		// Every length different, so that a mix-up shows.
		animations.fadeInDuration = 0.25f;
		animations.fadeOutDuration = 0.375f;
		animations.growShrinkDuration = 0.75f;
	}

	engine::RoutineHandle Start(Operation operation, bool ownedByPanel)
	{
		engine::Component &owner = ownedByPanel ? static_cast<engine::Component &>(animations) : controller;
		return owner.StartRoutine((animations.*operation)());
	}

	static constexpr engine::Vec3 kRest{100.f, 150.f, 0.f};

	engine::Component &controller;
	UIPromptAnimations &animations;
	engine::SceneObject &panel;
};

TEST_F(UIPromptAnimationsTest, TheSlideOffsetAddsPixelsAndUnitsUnconverted)
{
	struct Case {
		float buffer;
		int screenWidth;
		float panelWidth;
		float offset;
	};
	const std::vector<Case> cases = {{200.f, 1080, 600.f, 1040.f}, {200.f, 1920, 800.f, 1560.f},
		{0.f, 1, 0.f, 0.5f}, {50.f, 1280, 1280.f, 1330.f}};
	for(const Case &c : cases)
		EXPECT_FLOAT_EQ(
			UIPromptAnimations::HorizontalSlideOffset(c.buffer, c.screenWidth, c.panelWidth), c.offset)
			<< c.screenWidth << " px, " << c.panelWidth << " units";

	// The live value reads the screen and the panel's rectangle afresh each time.
	EXPECT_FLOAT_EQ(animations.HorizontalSlideOffset(), 1040.f);
	engine::Screen::Of(engine).SetSize(1920, 1080);
	EXPECT_FLOAT_EQ(animations.HorizontalSlideOffset(), 1460.f);
}

// The formula mixes pixels and canvas units, so whether a panel starts and ends off screen
// depends on the window: on the table's canvas (1920 x 1200 units, balanced between width and
// height) a centred panel does so in windows from about 1520 pixels wide, at 16:10, 4:3 and
// 2:1 alike; in a 1280 x 800 window it starts with 120 units still in view.
TEST_F(UIPromptAnimationsTest, OnTheTablesCanvasPanelsStartAndEndOffScreenInWindowsOfTheReferenceSize)
{
	engine::SceneObject &table = Root("TableCanvas");
	table.AddComponent<engine::Canvas>();
	table.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
	UIPromptAnimations &notice = MakePanel(table, "Notice", 820.f, {0.f, 120.f, 0.f});
	engine::SceneObject &object = notice.GetObject();
	struct Case {
		int width;
		int height;
		bool offScreen;
	};
	const std::vector<Case> cases = {{1920, 1200, true}, {1600, 1200, true}, {2400, 1200, true},
		{1520 + 2, 950, true}, {1280, 800, false}};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
		engine::Screen::Of(engine).SetSize(c.width, c.height);
		engine::RoutineHandle in = notice.StartRoutine(notice.SlideInLeft());
		EXPECT_EQ(engine::UIRect::ScreenAreaOf(object)->max.x <= 0.f, c.offScreen);
		SecondsUntilDone(in);
		object.SetLocalPosition({notice.HorizontalSlideOffset(), 120.f, 0.f});
		EXPECT_EQ(engine::UIRect::ScreenAreaOf(object)->min.x >= static_cast<float>(c.width), c.offScreen);
		object.SetLocalPosition({0.f, 120.f, 0.f});
	}
}

// Each animation: the property it moves, where that starts and ends, on which curve and for how
// long, and the state it leaves. Run both from another object's routine and from a routine of
// the panel itself, whose hiding must not cut off the reset.
TEST_F(UIPromptAnimationsTest, EachAnimationMovesOnItsCurveForItsLengthAndLeavesItsEndState)
{
	struct Case {
		std::string name;
		Operation operation;
		std::function<float(const engine::SceneObject &)> read;
		float from;
		float to;
		engine::Ease ease;
		double duration;
		bool shownAtEnd;
		float endValue;
	};
	auto x = [](const engine::SceneObject &o) { return o.LocalPosition().x; };
	auto y = [](const engine::SceneObject &o) { return o.LocalPosition().y; };
	auto alpha = [](const engine::SceneObject &o) { return o.GetComponent<engine::CanvasGroup>()->alpha; };
	auto scale = [](const engine::SceneObject &o) { return o.LocalScale().x; };
	using engine::Ease;
	const std::vector<Case> cases = {
		{"SlideInLeft", &UIPromptAnimations::SlideInLeft, x, 100.f - 1040.f, 100.f, Ease::OutQuad, 1., true,
			100.f},
		{"SlideInTop", &UIPromptAnimations::SlideInTop, y, 350.f, 150.f, Ease::OutQuad, 1., true, 150.f},
		{"SlideOutRight", &UIPromptAnimations::SlideOutRight, x, 100.f, 1140.f, Ease::InBack, 1., false,
			100.f},
		{"SlideOutLeft", &UIPromptAnimations::SlideOutLeft, x, 100.f, -940.f, Ease::InBack, 1., false, 100.f},
		// An absolute target: from 150 only 50 units up.
		{"SlideOutTop", &UIPromptAnimations::SlideOutTop, y, 150.f, 200.f, Ease::OutQuad, 1., false, 150.f},
		{"FadeIn", &UIPromptAnimations::FadeIn, alpha, 0.f, 0.8f, Ease::OutQuad, 0.25, true, 0.8f},
		{"FadeOut", &UIPromptAnimations::FadeOut, alpha, 0.8f, 0.f, Ease::OutQuad, 0.375, false, 1.f},
		{"GrowIn", &UIPromptAnimations::GrowIn, scale, 0.f, 1.5f, Ease::OutQuad, 0.75, true, 1.5f},
		// Half a second whatever growShrinkDuration says.
		{"ShrinkOut", &UIPromptAnimations::ShrinkOut, scale, 1.5f, 0.f, Ease::OutQuad, 0.5, false, 1.f},
	};
	for(bool ownedByPanel : {false, true})
		for(const Case &c : cases)
		{
			SCOPED_TRACE(c.name + (ownedByPanel ? " in the panel's own routine" : " in another routine"));
			panel.SetActive(true);
			engine::RoutineHandle routine = Start(c.operation, ownedByPanel);
			EXPECT_FLOAT_EQ(c.read(panel), c.from);
			RunFor(c.duration / 2.);
			EXPECT_NEAR(c.read(panel), c.from + (c.to - c.from) * engine::ApplyEase(c.ease, 0.5f), 1e-3f);
			RunFor(c.duration / 2. - kFrame);
			EXPECT_FALSE(routine.IsDone());
			engine.Step(kFrame);
			EXPECT_TRUE(routine.IsDone());
			EXPECT_FALSE(routine.Failed());
			EXPECT_EQ(panel.IsActiveSelf(), c.shownAtEnd);
			EXPECT_FLOAT_EQ(c.read(panel), c.endValue);
			// Everything else is as the panel rests.
			EXPECT_EQ(panel.LocalPosition(), kRest);
			if(c.name != "ShrinkOut" && c.name != "GrowIn")
				EXPECT_EQ(panel.LocalScale(), (engine::Vec3{1.5f, 1.5f, 1.5f}));
			else
				EXPECT_EQ(panel.LocalScale().z, c.endValue);
			panel.GetComponent<engine::CanvasGroup>()->alpha = 0.8f;
			panel.SetLocalScale(1.5f);
		}
}

TEST_F(UIPromptAnimationsTest, AnOutSlideRestoresWhereItFoundThePanelSoTheInSlideReturnsThere)
{
	panel.SetLocalPosition({-30.f, 40.f, 0.f});
	engine::RoutineHandle out = Start(&UIPromptAnimations::SlideOutRight, true);
	EXPECT_EQ(SecondsUntilDone(out), 1.);
	EXPECT_FALSE(panel.IsActiveSelf());
	EXPECT_EQ(animations.originalLocation, (engine::Vec3{-30.f, 40.f, 0.f}));
	EXPECT_EQ(panel.LocalPosition(), (engine::Vec3{-30.f, 40.f, 0.f}));

	panel.SetActive(true);
	engine::RoutineHandle in = Start(&UIPromptAnimations::SlideInLeft, false);
	EXPECT_FLOAT_EQ(panel.LocalPosition().x, -30.f - 1040.f);
	EXPECT_EQ(SecondsUntilDone(in), 1.);
	EXPECT_EQ(panel.LocalPosition(), (engine::Vec3{-30.f, 40.f, 0.f}));
}

TEST_F(UIPromptAnimationsTest, OnlyTheLeftSlidesWriteTheirOffset)
{
	const std::vector<Operation> all = {&UIPromptAnimations::SlideInLeft, &UIPromptAnimations::SlideInTop,
		&UIPromptAnimations::SlideOutRight, &UIPromptAnimations::SlideOutLeft,
		&UIPromptAnimations::SlideOutTop, &UIPromptAnimations::FadeIn, &UIPromptAnimations::FadeOut,
		&UIPromptAnimations::GrowIn, &UIPromptAnimations::ShrinkOut};
	engine::LogCapture log;
	for(Operation operation : all)
	{
		panel.SetActive(true);
		SecondsUntilDone(Start(operation, false));
	}
	EXPECT_EQ(log.Lines(), (std::vector<std::string>{"UIPromptAnimations.SlideInLeft() - offset = 1040",
							   "UIPromptAnimations.SlideOutLeft() - offset = 1040"}));
}

TEST_F(UIPromptAnimationsTest, SoundsPlayAtTheStartOfSlidesInAndFadesOnlyWhenThePanelPlaysThem)
{
	SoundAudio &player = MakeSoundPlayer();
	animations.soundAudio = player;
	animations.fadeOutSound = SoundAudio::Sounds::Whistle;
	struct Case {
		Operation operation;
		std::string clip;  // empty: silent
	};
	const std::vector<Case> cases = {{&UIPromptAnimations::SlideInLeft, "QuickWooshIn.wav"},
		{&UIPromptAnimations::SlideInTop, "QuickWooshIn.wav"}, {&UIPromptAnimations::SlideOutRight, ""},
		{&UIPromptAnimations::SlideOutLeft, ""}, {&UIPromptAnimations::SlideOutTop, ""},
		{&UIPromptAnimations::FadeIn, "Shimmer.wav"}, {&UIPromptAnimations::FadeOut, "Whistle.wav"},
		{&UIPromptAnimations::GrowIn, ""}, {&UIPromptAnimations::ShrinkOut, ""}};
	for(bool playSound : {false, true})
		for(const Case &c : cases)
		{
			animations.playSound = playSound;
			panel.SetActive(true);
			audio->ClearEvents();
			engine::RoutineHandle routine = Start(c.operation, false);
			std::vector<engine::RecordingAudioBackend::Event> plays = audio->Plays();
			if(playSound && !c.clip.empty())
			{
				ASSERT_EQ(plays.size(), 1u);
				EXPECT_EQ(plays[0].clip, c.clip);
				// Started at once; the animation does not wait for it.
				EXPECT_FALSE(routine.IsDone());
			}
			else
				EXPECT_TRUE(plays.empty()) << c.clip;
			SecondsUntilDone(routine);
		}

	// An empty player reference is silence too.
	animations.playSound = true;
	animations.soundAudio = nullptr;
	audio->ClearEvents();
	SecondsUntilDone(Start(&UIPromptAnimations::SlideInLeft, false));
	EXPECT_TRUE(audio->Plays().empty());
}

TEST_F(UIPromptAnimationsTest, APanelDestroyedMidwayEndsTheRoutineWithoutTouchingIt)
{
	engine::RoutineHandle routine = Start(&UIPromptAnimations::SlideOutRight, false);
	RunFor(0.5);
	panel.Destroy();
	RunFor(2 * kFrame);
	EXPECT_TRUE(routine.IsDone());
	EXPECT_FALSE(routine.Failed());
}

}  // namespace
}  // namespace gridiron::test
