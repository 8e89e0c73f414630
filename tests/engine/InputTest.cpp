// InputTest.cpp
// The touch input from scripted fingers: finger state and movement per frame, taps and
// swipes, the selection of objects by a finger's ray, and the drag-to-move component with
// its settings and its selection reports.
#include "engine/Input.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/DragToMove.h"
#include "engine/Finger.h"
#include "engine/FingerSelectable.h"
#include "engine/Gesture.h"
#include "tests/engine/UiTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Strings = std::vector<std::string>;

void ExpectNear(Vec3 actual, Vec3 expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-4f);
	EXPECT_NEAR(actual.y, expected.y, 1e-4f);
	EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(GestureTest, AReleaseIsATapASwipeOrNeither)
{
	struct Case {
		double held;
		Vec2 travel;
		float dpi;
		Gesture::Kind kind;
	};
	// The defaults: taps within 0.25 s, swipes within 0.5 s over 0.4 inch.
	const Case cases[] = {
		{0.1, {0.f, 0.f}, 96.f, Gesture::Kind::Tap},
		{0.25, {20.f, 0.f}, 96.f, Gesture::Kind::Tap},
		{0.26, {0.f, 0.f}, 96.f, Gesture::Kind::None},
		{0.2, {38.4f, 0.f}, 96.f, Gesture::Kind::Swipe},
		{0.2, {0.f, -40.f}, 96.f, Gesture::Kind::Swipe},
		{0.5, {-100.f, 0.f}, 96.f, Gesture::Kind::Swipe},
		{0.6, {-100.f, 0.f}, 96.f, Gesture::Kind::None},
		// The same movement on a dense screen is too short for a swipe.
		{0.2, {100.f, 0.f}, 326.f, Gesture::Kind::Tap},
		{0.2, {131.f, 0.f}, 326.f, Gesture::Kind::Swipe},
	};
	for(const Case &test : cases)
	{
		EXPECT_EQ(Gesture::Classify(test.held, test.travel, test.dpi, {}), test.kind)
			<< test.held << " s, (" << test.travel.x << ", " << test.travel.y << ") at " << test.dpi;
	}
}

class InputTest : public test::UiTestScene {
protected:
	InputTest()
	{
		// 16 x 10 world units on 1600 x 1000 pixels: 100 pixels a unit, (0, 0) at the centre.
		Screen::Of(engine).SetSize(1600, 1000);
		SceneObject &eye = Root("Camera");
		eye.SetLocalPosition({0.f, 0.f, -100.f});
		eye.AddComponent<Camera>().SetOrthographicSize(5.f);
		input.SubscribeTap([this](Finger &finger) { Record("tap", finger); });
		input.SubscribeSwipe([this](Finger &finger) { Record("swipe", finger); });
	}

	// A 2 x 3 card at world (x, y) with a collider and a selectable.
	SceneObject &Card(std::string name, float x, float y)
	{
		SceneObject &card = Root(std::move(name));
		card.SetLocalPosition({x, y, 0.f});
		card.AddComponent<BoxCollider>(Vec3{}, Vec3{2.f, 3.f, 0.f});
		card.AddComponent<FingerSelectable>();
		return card;
	}

	void Record(const char *what, const Finger &finger)
	{
		Vec2 travel = finger.SwipeScreenDelta();
		gestures.push_back(std::string(what) + " " + std::to_string(finger.Index()) + " ("
						   + std::to_string(static_cast<int>(travel.x)) + ", "
						   + std::to_string(static_cast<int>(travel.y)) + ")");
	}

	Input &input = Input::Of(engine);
	Strings gestures;
};

TEST_F(InputTest, FingersReportTheirMovementSinceTheLastFrame)
{
	// The mouse and a touch at once; the touch moves twice within one frame.
	script.Down(0, {100.f, 100.f}).Down(1, {500.f, 500.f}).Frame();
	script.Move(0, {130.f, 90.f}).Move(1, {510.f, 500.f}).Move(1, {530.f, 540.f}).Frame();
	script.Frame();
	script.Up(0);
	std::vector<Vec2> mouseDeltas, meanDeltas;
	for(int frame = 0; frame < 4; ++frame)
	{
		engine.Step(kFrame);
		Finger *mouse = input.FindFinger(Input::kMouseFinger);
		ASSERT_NE(mouse, nullptr);
		mouseDeltas.push_back(mouse->ScreenDelta());
		meanDeltas.push_back(Input::ScreenDelta(input.GetFingers()));
		EXPECT_EQ(mouse->IsDown(), frame == 0);
		if(frame == 3)
		{
			EXPECT_TRUE(mouse->IsUp());
			EXPECT_EQ(input.GetFingers().size(), 1u);
			EXPECT_EQ(mouse->StartScreenPosition(), (Vec2{100.f, 100.f}));
			EXPECT_NEAR(mouse->Age(), 3. * kFrame, 1e-9);
		}
	}
	EXPECT_EQ(mouseDeltas, (std::vector<Vec2>{{0.f, 0.f}, {30.f, -10.f}, {0.f, 0.f}, {0.f, 0.f}}));
	EXPECT_EQ(meanDeltas, (std::vector<Vec2>{{0.f, 0.f}, {30.f, 15.f}, {0.f, 0.f}, {0.f, 0.f}}));
	// The released finger is gone in the next frame; the held one stays.
	engine.Step(kFrame);
	EXPECT_EQ(input.FindFinger(0), nullptr);
	ASSERT_NE(input.FindFinger(1), nullptr);
	EXPECT_EQ(input.FindFinger(1)->ScreenPosition(), (Vec2{530.f, 540.f}));

	// The required count lets fingers through only when exactly that many are down.
	EXPECT_EQ(input.GetFingers(false, 1).size(), 1u);
	EXPECT_TRUE(input.GetFingers(false, 2).empty());
	// A move of a finger that is not down, and a release of one, change nothing.
	script.Move(5, {1.f, 1.f}).Up(6);
	RunScript();
	EXPECT_EQ(input.Fingers().size(), 1u);
}

TEST_F(InputTest, TapsAndSwipesAreRecognisedFromScriptedFingers)
{
	script.Tap(0, {400.f, 400.f});
	// A quick flick of 200 pixels to the left by a touch.
	script.Frame().Drag(1, {800.f, 500.f}, {600.f, 500.f}, 4);
	// Held for a second without moving: neither.
	script.Frame().Down(0, {100.f, 100.f}).Frames(60).Up(0);
	// A slow drag over a long way: neither.
	script.Frame().Drag(0, {100.f, 100.f}, {700.f, 100.f}, 60);
	RunScript();
	EXPECT_EQ(gestures, (Strings{"tap 0 (0, 0)", "swipe 1 (-200, 0)"}));

	// Listeners that unsubscribe hear nothing more.
	gestures.clear();
	int id = input.SubscribeTap([this](Finger &finger) { Record("second tap", finger); });
	script.Tap(1, {10.f, 10.f});
	RunScript();
	input.Unsubscribe(id);
	script.Tap(1, {10.f, 10.f});
	RunScript();
	EXPECT_EQ(gestures, (Strings{"tap 1 (0, 0)", "second tap 1 (0, 0)", "tap 1 (0, 0)"}));
}

TEST_F(InputTest, TheSwipeDistanceFollowsTheDensityAndAnUnknownOneIs96)
{
	// A density never set, or reported as 0, counts as 96 dpi: 38.4 pixels make a swipe.
	Screen::Of(engine).SetDpi(0.f);
	EXPECT_FLOAT_EQ(Screen::Of(engine).Dpi(), 96.f);
	script.Drag(0, {800.f, 500.f}, {840.f, 500.f}, 2);
	Screen &screen = Screen::Of(engine);
	RunScript();
	screen.SetDpi(400.f);
	script.Drag(0, {800.f, 500.f}, {840.f, 500.f}, 2);
	RunScript();
	EXPECT_EQ(gestures, (Strings{"swipe 0 (40, 0)", "tap 0 (40, 0)"}));
}

TEST_F(InputTest, APressSelectsTheObjectItsRayHitsUntilTheFingerComesUp)
{
	FingerSelectable &left = *Card("Left", -3.f, 0.f).GetComponent<FingerSelectable>();
	FingerSelectable &right = *Card("Right", 3.f, 0.f).GetComponent<FingerSelectable>();
	// A child collider selects its parent's selectable.
	SceneObject &badge = left.GetObject().CreateChild("Badge");
	badge.SetLocalPosition({0.f, 2.f, -1.f});
	badge.AddComponent<BoxCollider>(Vec3{}, Vec3{1.f, 1.f, 0.f});
	Strings trace;
	left.AddSelectHandler(
		[&trace](Finger &finger) { trace.push_back("select " + std::to_string(finger.Index())); });
	left.AddDeselectHandler([&trace] { trace.push_back("deselect"); });

	script.Down(0, {500.f, 500.f}).Down(1, {1100.f, 500.f});
	RunScript();
	EXPECT_TRUE(left.IsSelected());
	EXPECT_TRUE(right.IsSelected());
	EXPECT_EQ(left.SelectingFinger()->Index(), 0);
	EXPECT_EQ(right.SelectingFinger()->Index(), 1);
	script.Up(0);
	RunScript();
	EXPECT_FALSE(left.IsSelected());
	EXPECT_TRUE(right.IsSelected());
	// Hiding a selected object ends its selection.
	right.GetObject().SetActive(false);
	EXPECT_FALSE(right.IsSelected());

	script.Tap(0, {500.f, 700.f}).Frame().Tap(0, {800.f, 900.f});
	RunScript();
	EXPECT_EQ(trace, (Strings{"select 0", "deselect", "select 0", "deselect"}));

	// A press that starts over UI selects nothing below it.
	MakeButton(CanvasObject(), "Cover", 0.f, 0.f, 1920.f, 1200.f);
	script.Down(0, {500.f, 500.f});
	RunScript();
	EXPECT_FALSE(left.IsSelected());
	EXPECT_EQ(trace.size(), 4u);
}

// Reports its selection's start and end, and refuses it when told to, like a card that
// may not be picked up.
class RecordingDrag : public DragToMove {
public:
	RecordingDrag(Strings &trace, bool refuse)
		: trace(trace)
		, refuse(refuse)
	{}

	void OnSelect(Finger &finger) override
	{
		trace.push_back(GetObject().GetName() + " select " + std::to_string(finger.Index()));
		if(refuse)
			RequiredSelectable()->Deselect();
	}
	void OnDeselect() override { trace.push_back(GetObject().GetName() + " deselect"); }

private:
	Strings &trace;
	bool refuse;
};

TEST_F(InputTest, DragToMoveCarriesTheSelectedObjectWithItsFinger)
{
	Strings trace;
	SceneObject &card = Card("Card", 0.f, 0.f);
	card.AddComponent<RecordingDrag>(trace, false);
	SceneObject &locked = Card("Locked", 4.f, 0.f);
	locked.AddComponent<RecordingDrag>(trace, true);
	// Without a selectable of its own it moves with any finger that did not start over UI.
	SceneObject &row = Root("Row");
	row.SetLocalPosition({0.f, -4.f, 0.f});
	row.AddComponent<DragToMove>();
	MakeButton(CanvasObject(), "Corner", 0.f, 0.f, 100.f, 100.f);
	Frames(1);

	// Card: picked up at the centre, moved 150 px right and 50 px up over two frames.
	script.Down(0, {800.f, 500.f})
		.Frame()
		.Move(0, {900.f, 500.f})
		.Frame()
		.Move(0, {950.f, 550.f})
		.Frame()
		.Up(0);
	RunScript();
	ExpectNear(card.WorldPosition(), Vec3{1.5f, 0.5f, 0.f});
	// The row moved with the same finger, which did not start over UI.
	ExpectNear(row.WorldPosition(), Vec3{1.5f, -3.5f, 0.f});

	// The refused pick-up reports its end at once and never moves.
	script.Down(0, {1200.f, 500.f}).Frame().Move(0, {1300.f, 500.f}).Frame().Up(0);
	RunScript();
	ExpectNear(locked.WorldPosition(), Vec3{4.f, 0.f, 0.f});
	EXPECT_EQ(trace, (Strings{"Card select 0", "Card deselect", "Locked select 0", "Locked deselect"}));

	// A finger that starts over UI moves nothing that ignores such fingers; with the setting
	// off, it does.
	Vec3 before = row.WorldPosition();
	script.Down(0, {50.f, 50.f}).Frame().Move(0, {150.f, 50.f}).Frame().Up(0);
	RunScript();
	ExpectNear(row.WorldPosition(), before);
	row.GetComponent<DragToMove>()->ignoreStartedOverGui = false;
	script.Down(0, {50.f, 50.f}).Frame().Move(0, {150.f, 50.f}).Frame().Up(0);
	RunScript();
	ExpectNear(row.WorldPosition(), before + Vec3{1.f, 0.f, 0.f});

	// Two fingers are required: one moves nothing; two move it by their mean movement.
	DragToMove &rowDrag = *row.GetComponent<DragToMove>();
	rowDrag.requiredFingerCount = 2;
	before = row.WorldPosition();
	script.Down(1, {200.f, 900.f}).Frame().Move(1, {300.f, 900.f}).Frame();
	script.Down(2, {1400.f, 900.f})
		.Frame()
		.Move(1, {400.f, 900.f})
		.Move(2, {1500.f, 1000.f})
		.Frame()
		.Up(1)
		.Up(2);
	RunScript();
	ExpectNear(row.WorldPosition(), before + Vec3{1.f, 0.5f, 0.f});

	// A disabled drag hears no selection and does not move.
	card.GetComponent<RecordingDrag>()->SetEnabled(false);
	trace.clear();
	script.Down(0, {950.f, 550.f}).Frame().Move(0, {1000.f, 550.f}).Frame().Up(0);
	RunScript();
	EXPECT_TRUE(trace.empty());
	ExpectNear(card.WorldPosition(), Vec3{1.5f, 0.5f, 0.f});
}

TEST_F(InputTest, AThrowingListenerIsReportedAndTheInputGoesOn)
{
	input.SubscribeTap([](Finger &) { throw std::runtime_error("broken listener"); });
	input.SubscribeTap([this](Finger &finger) { Record("after", finger); });
	FingerSelectable &selectable = *Card("Card", 0.f, 0.f).GetComponent<FingerSelectable>();
	script.Down(0, {800.f, 500.f});
	RunScript();
	ASSERT_TRUE(selectable.IsSelected());
	script.Up(0);
	// The failure reaches the engine, which throws it at the end of the frame.
	EXPECT_THROW(engine.Step(kFrame), std::runtime_error);
	// The listeners on either side of the throwing one heard the tap.
	EXPECT_EQ(gestures, (Strings{"tap 0 (0, 0)", "after 0 (0, 0)"}));
	EXPECT_FALSE(selectable.IsSelected());
}

}  // namespace
}  // namespace engine
