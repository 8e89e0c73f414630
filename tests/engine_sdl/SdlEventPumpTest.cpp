// SdlEventPumpTest.cpp
// SDL's events into the engine: the mouse as finger 0 and touch fingers by the lowest free
// index, in screen pixels with y up, and closing the window as a quit.
#include "engine/sdl/SdlEventPump.h"

#include "engine/Engine.h"
#include "engine/Finger.h"
#include "engine/Input.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

namespace engine {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
	// Zeroing the event leaves its `which` at 0 rather than SDL_TOUCH_MOUSEID, so it reads as a
	// real mouse and not as one SDL synthesised from a touch.
	SDL_Event event{};
	event.type = type;
	event.button.button = button;
	event.button.x = x;
	event.button.y = y;
	return event;
}

SDL_Event MouseMotion(int x, int y)
{
	SDL_Event event{};
	event.type = SDL_MOUSEMOTION;
	event.motion.x = x;
	event.motion.y = y;
	return event;
}

// Unlike the mouse events, x and y here are fractions of the window from 0 to 1, measured from the
// top-left corner as SDL reports touches.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y)
{
	SDL_Event event{};
	event.type = type;
	event.tfinger.fingerId = id;
	event.tfinger.x = x;
	event.tfinger.y = y;
	return event;
}

class SdlEventPumpTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		UseHeadlessDrivers();
		// The expected positions below all follow from this 640 x 400 size; changing it means
		// working them out again.
		window = SdlWindow::Open(engine, {"input test", 640, 400, false}).window;
		ASSERT_NE(window, nullptr);
		pump = std::make_unique<SdlEventPump>(engine, *window, nullptr);
	}

	Finger *FingerAt(int index) { return Input::Of(engine).FindFinger(index); }

	// Members are destroyed in reverse order, so the pump goes before the window and the engine it
	// was built with.
	Engine engine;
	std::unique_ptr<SdlWindow> window;
	std::unique_ptr<SdlEventPump> pump;
};

TEST_F(SdlEventPumpTest, TheLeftMouseButtonIsFingerZeroInScreenPixelsFromTheBottom)
{
	// Moves without a press and other buttons make no finger.
	pump->Handle(MouseMotion(10, 10));
	pump->Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
	engine.Step(0.1);
	EXPECT_EQ(FingerAt(Input::kMouseFinger), nullptr);

	pump->Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
	engine.Step(0.1);
	Finger *mouse = FingerAt(Input::kMouseFinger);
	ASSERT_NE(mouse, nullptr);
	// SDL counts y down from the top, so 50 becomes 400 - 50 = 350.
	EXPECT_EQ(mouse->ScreenPosition(), (Vec2{100.f, 350.f}));

	pump->Handle(MouseMotion(120, 60));
	engine.Step(0.1);
	EXPECT_EQ(mouse->ScreenPosition(), (Vec2{120.f, 340.f}));
	// Moving down the window from 50 to 60 gives a negative y delta, 340 - 350 = -10.
	EXPECT_EQ(mouse->ScreenDelta(), (Vec2{20.f, -10.f}));

	// Releasing the right button must not lift the finger that the left one holds.
	pump->Handle(MouseButton(SDL_MOUSEBUTTONUP, 130, 60, SDL_BUTTON_RIGHT));
	engine.Step(0.1);
	EXPECT_TRUE(mouse->IsHeld());
	pump->Handle(MouseButton(SDL_MOUSEBUTTONUP, 130, 60));
	engine.Step(0.1);
	EXPECT_TRUE(mouse->IsUp());
	EXPECT_EQ(mouse->ScreenPosition(), (Vec2{130.f, 340.f}));
	engine.Step(0.1);
	// The finger reports its release for one step and is gone in the next, so it is looked up
	// again here instead of through the old pointer.
	EXPECT_EQ(FingerAt(Input::kMouseFinger), nullptr);
}

TEST_F(SdlEventPumpTest, TouchFingersTakeTheLowestFreeIndexFromOne)
{
	pump->Handle(Touch(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
	pump->Handle(Touch(SDL_FINGERDOWN, 88, 0.5f, 0.25f));
	engine.Step(0.1);
	ASSERT_NE(FingerAt(1), nullptr);
	ASSERT_NE(FingerAt(2), nullptr);
	// 0.25 * 640 = 160 across and (1 - 0.5) * 400 = 200 up.
	EXPECT_EQ(FingerAt(1)->ScreenPosition(), (Vec2{160.f, 200.f}));
	EXPECT_EQ(FingerAt(2)->ScreenPosition(), (Vec2{320.f, 300.f}));

	pump->Handle(Touch(SDL_FINGERMOTION, 88, 0.75f, 0.25f));
	pump->Handle(Touch(SDL_FINGERUP, 77, 0.25f, 0.5f));
	// A repeated down, and a move or release of a finger SDL never put down, change nothing.
	pump->Handle(Touch(SDL_FINGERDOWN, 88, 0.f, 0.f));
	pump->Handle(Touch(SDL_FINGERUP, 5, 0.f, 0.f));
	engine.Step(0.1);
	// Finger 88 keeps index 2 although index 1 is released in the same step, and its position is
	// from the motion, 0.75 * 640 = 480, not from the repeated down at 0, 0.
	EXPECT_EQ(FingerAt(2)->ScreenPosition(), (Vec2{480.f, 300.f}));
	EXPECT_TRUE(FingerAt(1)->IsUp());
	engine.Step(0.1);
	EXPECT_EQ(FingerAt(1), nullptr);

	// Index 1 is free again, so the new finger takes it rather than 3; its 1, 1 is the
	// bottom-right corner, hence y 0.
	pump->Handle(Touch(SDL_FINGERDOWN, 99, 1.f, 1.f));
	engine.Step(0.1);
	ASSERT_NE(FingerAt(1), nullptr);
	EXPECT_EQ(FingerAt(1)->ScreenPosition(), (Vec2{640.f, 0.f}));
	EXPECT_EQ(FingerAt(3), nullptr);
}

TEST_F(SdlEventPumpTest, ClosingTheWindowQuitsOnceEvenWhenInputIsNotFed)
{
	int quits = 0;
	engine.SetQuitHook([&] { ++quits; });
	SDL_Event event{};
	event.type = SDL_QUIT;
	// With false the press is dropped rather than held back, as the step at the end finds no
	// finger, while the quit events still get through.
	pump->Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), false);
	pump->Handle(event, false);
	pump->Handle(event, false);
	EXPECT_TRUE(engine.QuitRequested());
	EXPECT_EQ(quits, 1);
	engine.Step(0.1);
	EXPECT_EQ(FingerAt(Input::kMouseFinger), nullptr);
}

}  // namespace
}  // namespace engine
