// SwipeTest.cpp
// Rows wider than the screen: the swipe-bar decision and its 0.9 rounding, the bar's size and
// place, the bumpers and their overlap correction, centring, the fixed scroll place, bringing
// a card into view, showing and hiding a row with its bumpers, and the fling driven by
// scripted fingers (speed from the finger, a fast flick surviving a still frame, a slow one
// stopped by it, taps on the bar, a frame without time), and the reals of its log lines.
#include "table/PlayerHand.h"

#include "core/DeckCard.h"
#include "engine/FingerScript.h"
#include "engine/FingerSelectable.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/QuadRenderer.h"
#include "engine/RigidBody.h"
#include "engine/RoutineHandle.h"
#include "table/HandLayout.h"
#include "table/PlayerHandSwipe.h"
#include "tests/table/HandTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

// The hand's log lines keep the text a default stream gives a real: six significant digits,
// an exponent only for very large or small values.
TEST(HandLayoutFormatTest, RealsAreWrittenAsADefaultStreamWritesThem)
{
	const double values[] = {0., -0., 1., -37.25, 1641., 1026.5, 1. / 3., 123456., 999999.5, 1234567., 0.0001,
		0.00001, 1e20, -2.5e-7, std::numeric_limits<double>::infinity(),
		std::numeric_limits<double>::quiet_NaN()};
	for(double value : values)
	{
		std::ostringstream stream;
		stream << value;
		EXPECT_EQ(HandLayout::FormatReal(value), stream.str());
	}
	EXPECT_EQ(HandLayout::FormatReal(1234567.), "1.23457e+06");
	EXPECT_EQ(HandLayout::FormatReal(-0.5), "-0.5");
}

TEST(SwipeBarDecisionTest, APartSlotOfAtLeastNineTenthsCountsAsWhole)
{
	struct Case {
		double slotsAcross;
		int cards;
		bool bar;
	};
	const Case cases[] = {
		{8.95, 9, false},
		{8.95, 10, true},
		{8.5, 8, false},
		{8.5, 9, true},
		{8.9, 9, false},
		{8.89, 9, true},
		{9., 9, false},
		{9., 10, true},
		{3.2, 0, false},
	};
	for(const Case &c : cases)
		EXPECT_EQ(HandLayout::NeedsSwipeBar(c.slotsAcross * 5., 5., c.cards), c.bar)
			<< c.slotsAcross << " slots, " << c.cards << " cards";
}

class SwipeTest : public HandTestScene {
protected:
	// A scrolling hand on a screen the given number of slots wide.
	PlayerHand &MakeScrollingRow(double slotsAcross = kViewWidth / kSlot)
	{
		PlayerHand &row = MakeRow(rowNames::kPlayer1Hand);
		parts = AddSwipeParts(row);
		row.screenWidth = static_cast<float>(slotsAcross * kSlot);
		return row;
	}
	engine::RigidBody &Body(const PlayerHand &row)
	{
		return *row.GetObject().GetComponent<engine::RigidBody>();
	}
	PlayerHandSwipe &Fling(const PlayerHand &row) { return *row.GetObject().GetComponent<PlayerHandSwipe>(); }
	static void SetWorldX(engine::SceneObject &object, float x)
	{
		engine::Vec3 position = object.WorldPosition();
		position.x = x;
		object.SetWorldPosition(position);
	}
	engine::Vec2 ScreenOf(engine::Vec3 world) const
	{
		engine::Vec3 screen = camera.WorldToScreen(world);
		return {screen.x, screen.y};
	}

	SwipeParts parts;
};

TEST_F(SwipeTest, ARowThatFitsIsCentredAtItsStartAndAWiderOneGetsItsBar)
{
	// 8.95 slots across: nine cards fit.
	PlayerHand &row = MakeScrollingRow(8.95);
	SetWorldX(row.GetObject(), 7.f);
	Deal(row, Range(9));
	EXPECT_FALSE(parts.bar->IsActiveSelf());
	EXPECT_FALSE(parts.left->IsActiveSelf());
	EXPECT_FALSE(parts.right->IsActiveSelf());
	EXPECT_EQ(row.GetObject().WorldPosition(), row.origHandPosition);

	// A tenth does not: the bar is ten slots wide from the left edge of the leftmost slot.
	Deal(row, {10});
	ASSERT_TRUE(parts.bar->IsActiveSelf());
	EXPECT_TRUE(parts.left->IsActiveSelf());
	EXPECT_TRUE(parts.right->IsActiveSelf());
	EXPECT_FLOAT_EQ(parts.bar->LocalScale().x, 10.f * kSlot / 10.f);
	float barLeftEdge = parts.bar->LocalPosition().x - parts.bar->LocalScale().x * 10.f / 2.f;
	float leftmostX = row.GetLeftmostCard().GetObject().LocalPosition().x;
	EXPECT_FLOAT_EQ(barLeftEdge, leftmostX - kSlot / 2.f);
	EXPECT_FLOAT_EQ(parts.bar->LocalPosition().y, 7.3f) << "only x and the x-scale change";
	// The bumpers stand the excess beyond half the screen: 50 - 44.75 = 5.25.
	EXPECT_FLOAT_EQ(parts.left->LocalPosition().x, -(44.75f / 2.f + 5.25f));
	EXPECT_FLOAT_EQ(parts.right->LocalPosition().x, 44.75f / 2.f + 5.25f);
	EXPECT_FLOAT_EQ(row.GetObject().WorldPosition().x, row.origHandPosition.x) << "no bumper touched the row";

	// 8.5 slots across: nine cards already need the bar.
	PlayerHand &narrow = MakeRow("narrowRow");
	SwipeParts narrowParts = AddSwipeParts(narrow);
	narrow.screenWidth = 8.5f * kSlot;
	Deal(narrow, Range(9));
	EXPECT_TRUE(narrowParts.bar->IsActiveSelf());
}

TEST_F(SwipeTest, ARowReachingIntoABumperIsPushedOutByTheOverlap)
{
	engine::LogCapture log;
	// Scrolled 5 units left, ten cards on 8.95 slots: the leftmost card's left edge stands
	// at -22.5 - 2 - 5 = -29.5, the left bumper's right edge at -27.625 + 1.
	PlayerHand &row = MakeScrollingRow(8.95);
	Deal(row, Range(10));
	SetWorldX(row.GetObject(), -5.f);
	row.AdjustSwipeBar();
	EXPECT_NEAR(row.GetObject().WorldPosition().x, -5.f + (29.5f - 26.625f), 1e-4);
	EXPECT_EQ(log.Count("Intersection with left bumper - adjust hand position"), 1);
	EXPECT_EQ(log.Count("Intersection with right bumper - adjust hand position"), 0);

	// With bumpers 12 wide both ends overlap; the right end is measured after the push right.
	for(engine::SceneObject *bumper : {parts.left, parts.right})
		bumper->GetComponent<engine::QuadRenderer>()->width = 12.f;
	SetWorldX(row.GetObject(), 0.f);
	log.Clear();
	row.AdjustSwipeBar();
	// Left: -24.5 against -21.625 pushes 2.875 right; right: 27.375 against 21.625 pulls 5.75.
	EXPECT_NEAR(row.GetObject().WorldPosition().x, 2.875f - 5.75f, 1e-4);
	EXPECT_EQ(log.Count("Intersection with left bumper - adjust hand position"), 1);
	EXPECT_EQ(log.Count("Intersection with right bumper - adjust hand position"), 1);
}

TEST_F(SwipeTest, CentringAndTheFixedScrollPlace)
{
	PlayerHand &row = MakeRow(rowNames::kPlayer1Hand);
	row.CenterHand();
	EXPECT_EQ(row.GetObject().LocalPosition().x, 0.f) << "an empty row stays";
	Deal(row, Range(5));
	engine::RoutineHandle insertion = Start(row.AddCardAtPosition(9, false, true, 3));
	StepUntilDone(insertion);
	// Without a bar the insertion leaves the row at -3 to +2 slots.
	EXPECT_EQ(row.GetObject().LocalPosition().x, 0.f);
	row.CenterHand();
	EXPECT_FLOAT_EQ(row.GetObject().LocalPosition().x, 0.5f * kSlot);

	PlayerHand &scrolling = MakeScrollingRow(8.95);
	Deal(scrolling, Range(10));
	scrolling.Swipe();
	EXPECT_FLOAT_EQ(scrolling.GetObject().LocalPosition().x, -27.625f + 50.f / 2.f);
}

TEST_F(SwipeTest, EnsureCardVisibleBringsAnOuterCardToTheViewsEdge)
{
	engine::LogCapture log;
	PlayerHand &row = MakeScrollingRow();
	Deal(row, Range(10));
	ASSERT_TRUE(parts.bar->IsActiveInHierarchy());
	DeckCard &rightmost = row.GetRightmostCard();
	DeckCard &leftmost = row.GetLeftmostCard();
	const float viewEdge = kViewWidth / 2.f;

	struct Case {
		DeckCard *card;
		float rowX;       // where the row stands before
		float scale;      // the card's own scale (the tutorial enlarges a recommended card)
		float edgeAfter;  // the card's outer edge after
		bool rightEdge;
	};
	// The rightmost card stands at 22.5 + rowX, the leftmost at -22.5 + rowX; the view's edges
	// are at +-22.4. A card whose middle is on screen but an edge is not is brought in as well.
	const Case cases[] = {
		{&rightmost, 0.5f, 1.f, viewEdge, true},
		{&leftmost, -0.5f, 1.f, -viewEdge, false},
		{&rightmost, -1.5f, 1.f, viewEdge, true},
		{&leftmost, 1.5f, 1.f, -viewEdge, false},
		{&rightmost, -2.3f, 1.2f, viewEdge, true},
	};
	for(const Case &c : cases)
	{
		SetWorldX(row.GetObject(), c.rowX);
		c.card->GetObject().SetLocalScale({c.scale, c.scale, 1.f});
		log.Clear();
		engine::RoutineHandle ensure = Start(row.EnsureCardVisible(*c.card));
		EXPECT_TRUE(log.Contains("PlayerHand.EnsureCardVisible() card is NOT VISIBLE")) << c.rowX;
		const float x = c.card->GetObject().WorldPosition().x;
		const float halfWidth = kCardWidth * c.scale / 2.f;
		EXPECT_NEAR(c.rightEdge ? x + halfWidth : x - halfWidth, c.edgeAfter, 1e-4) << c.rowX;
		EXPECT_FALSE(ensure.IsDone());
		Step();
		EXPECT_TRUE(ensure.IsDone()) << "one frame";
		c.card->GetObject().SetLocalScale({1.f, 1.f, 1.f});
	}

	// A card in view stays where it is.
	SetWorldX(row.GetObject(), 0.f);
	DeckCard &middle = row.GetCardAtPosition(5);
	log.Clear();
	(void)Start(row.EnsureCardVisible(middle));
	EXPECT_TRUE(log.Contains("PlayerHand.EnsureCardVisible() card is VISIBLE"));
	EXPECT_EQ(row.GetObject().WorldPosition().x, 0.f);

	// With the bar hidden nothing moves, and the routine still takes its frame.
	parts.bar->SetActive(false);
	SetWorldX(row.GetObject(), 0.5f);
	engine::RoutineHandle hidden = Start(row.EnsureCardVisible(rightmost));
	EXPECT_EQ(row.GetObject().WorldPosition().x, 0.5f);
	EXPECT_FALSE(hidden.IsDone());
	Step();
	EXPECT_TRUE(hidden.IsDone());
}

TEST_F(SwipeTest, TheBumpersFollowTheSwipeBarsOwnFlag)
{
	engine::LogCapture log;
	PlayerHand &row = MakeScrollingRow();
	Deal(row, Range(10));
	row.SetActive(false);
	EXPECT_FALSE(row.GetObject().IsActiveSelf());
	EXPECT_FALSE(parts.bar->IsActiveInHierarchy());
	EXPECT_TRUE(parts.left->IsActiveSelf()) << "the bar's own flag is still set";
	EXPECT_TRUE(parts.right->IsActiveSelf());
	EXPECT_TRUE(log.Contains("Executing PlayerHand.SetActive() active = False"));
	EXPECT_TRUE(log.Contains("Leaving PlayerHand.SetActive()"));

	parts.bar->SetActive(false);
	row.SetActive(true);
	EXPECT_TRUE(row.GetObject().IsActiveSelf());
	EXPECT_FALSE(parts.left->IsActiveSelf());
	EXPECT_FALSE(parts.right->IsActiveSelf());
}

// The trail of a show names the row and the bar's flags in full, however long the name.
TEST_F(SwipeTest, TheShowingTrailNamesTheRowInFull)
{
	PlayerHand &row = MakeScrollingRow();
	Deal(row, Range(10));
	for(const std::string &name : {std::string(rowNames::kPlayer1Hand), std::string(200, 'r')})
	{
		engine::LogCapture log;
		row.GetObject().SetName(name);
		row.SetActive(true);
		const std::vector<std::string> expected = {"Executing PlayerHand.SetActive() active = True",
			"PlayerHand.SetActive() - object = " + name, "PlayerHand.SetActive() - swipeBar active = True",
			"PlayerHand.SetActive() - leftSwipeBumper active = True",
			"PlayerHand.SetActive() - rightSwipeBumper active = True", "Leaving PlayerHand.SetActive()"};
		EXPECT_EQ(log.Lines(), expected) << name.size() << " characters";
	}
}

TEST_F(SwipeTest, AFastFlickSurvivesAStillFrameAndASlowOneStops)
{
	struct Case {
		float step;  // pixels per frame
		bool glidesOn;
	};
	const Case cases[] = {{120.f, true}, {40.f, false}};
	int n = 0;
	for(const Case &c : cases)
	{
		std::string what = std::to_string(static_cast<int>(c.step)) + " px per frame";
		PlayerHand &row = MakeScrollingRow();
		row.GetObject().SetName("row" + std::to_string(n++));
		Deal(row, Range(14));
		ASSERT_TRUE(parts.bar->IsActiveSelf());
		engine::Vec2 start{800.f, 300.f};
		engine::FingerScript script(engine);
		script.Down(1, start).Frame();
		for(int i = 1; i <= 3; ++i)
			script.Move(1, {start.x + c.step * static_cast<float>(i), start.y}).Frame();
		// A frame without movement, then the release.
		script.Frame().Up(1);
		Step();
		EXPECT_EQ(Body(row).Velocity().x, 0.f) << "the press itself moves nothing";
		for(int i = 0; i < 3; ++i)
		{
			Step();
			// The speed is the movement over the frame time times the time factor.
			EXPECT_NEAR(Body(row).Velocity().x, c.step / (kFrame * 100.), 1e-3) << what;
		}
		Step();
		EXPECT_EQ(Body(row).Velocity().x == 0.f, !c.glidesOn) << what;
		Step();
		EXPECT_TRUE(script.IsDone());
		if(c.glidesOn)
		{
			float x = row.GetObject().WorldPosition().x;
			Step(2);
			EXPECT_GT(row.GetObject().WorldPosition().x, x) << "the row glides on after the release";
		}
		row.GetObject().SetActive(false);
		for(engine::SceneObject *part : {parts.left, parts.right})
			part->SetActive(false);
	}
}

TEST_F(SwipeTest, ATapOnTheSwipeBarStopsTheRowAndATapElsewhereDoesNot)
{
	PlayerHand &row = MakeScrollingRow();
	Deal(row, Range(14));
	PlayerHandSwipe &fling = Fling(row);
	struct Case {
		const char *what;
		bool onBar;
		bool enabled;
		bool stops;
	};
	const Case cases[] = {
		{"a tap on a card", false, true, false},
		{"a tap on the bar", true, true, true},
		{"a tap on the bar while the fling is off", true, false, false},
	};
	for(const Case &c : cases)
	{
		SetWorldX(row.GetObject(), 0.f);
		// As after a fast flick, so that the press itself does not stop the row.
		fling.prevDelta = {150.f, 0.f};
		fling.SetEnabled(c.enabled);
		Body(row).SetVelocity({3.f, 0.f, 0.f});
		engine::Vec3 point =
			c.onBar ? parts.bar->WorldPosition() : row.GetCardAtPosition(7).GetObject().WorldPosition();
		engine::FingerScript script(engine);
		script.Tap(1, ScreenOf(point));
		Step(3);
		ASSERT_TRUE(script.IsDone());
		EXPECT_EQ(Body(row).Velocity().x == 0.f, c.stops) << c.what;
	}
}

// With a mouse: a press on the swipe bar and a drag to the left fling the row left, and each
// notch of the wheel flings it (down towards the later cards, up back), but only while the
// row's bar is shown: neither the wheel nor a drag moves a row that fits.
TEST_F(SwipeTest, TheMouseScrollsTheRowByItsBarAndByTheWheel)
{
	PlayerHand &row = MakeScrollingRow();
	Deal(row, Range(14));
	ASSERT_TRUE(parts.bar->IsActiveSelf());
	engine::Input &input = engine::Input::Of(engine);

	const float before = row.GetObject().WorldPosition().x;
	const engine::Vec2 onBar = ScreenOf(parts.bar->WorldPosition());
	engine::FingerScript mouse(engine);
	mouse.Down(engine::Input::kMouseFinger, onBar).Frame();
	for(int i = 1; i <= 4; ++i)
		mouse.Move(engine::Input::kMouseFinger, {onBar.x - 30.f * static_cast<float>(i), onBar.y}).Frame();
	mouse.Up(engine::Input::kMouseFinger);
	Step(7);
	ASSERT_TRUE(mouse.IsDone());
	EXPECT_LT(row.GetObject().WorldPosition().x, before) << "dragged left by its bar";

	struct Case {
		engine::Vec2 notches;
		float speed;  // the row's speed after the turn
	};
	const PlayerHandSwipe &fling = Fling(row);
	for(Case c : {Case{{0.f, -1.f}, -fling.wheelSpeed}, Case{{0.f, 2.f}, 2.f * fling.wheelSpeed},
			Case{{1.f, 0.f}, -fling.wheelSpeed}})
	{
		Body(row).SetVelocity({});
		input.ReportWheel(c.notches);
		Step();
		EXPECT_NEAR(Body(row).Velocity().x, c.speed, 1e-3) << c.notches.x << ", " << c.notches.y;
		Step();
		EXPECT_EQ(input.WheelDelta(), engine::Vec2{}) << "a turn counts in one frame";
	}
	const float x = row.GetObject().WorldPosition().x;
	Body(row).SetVelocity({});
	input.ReportWheel({0.f, -1.f});
	Step(3);
	EXPECT_LT(row.GetObject().WorldPosition().x, x) << "the wheel moves the row";

	parts.bar->SetActive(false);
	Body(row).SetVelocity({});
	input.ReportWheel({0.f, -1.f});
	Step();
	EXPECT_EQ(Body(row).Velocity().x, 0.f) << "a row that fits its screen does not scroll";

	// Nor by a finger crossing the table, as a card dragged from another row does.
	const float still = row.GetObject().WorldPosition().x;
	engine::FingerScript across(engine);
	across.Drag(engine::Input::kMouseFinger, {300.f, 500.f}, {1300.f, 500.f}, 5);
	Step(10);
	ASSERT_TRUE(across.IsDone());
	EXPECT_EQ(Body(row).Velocity().x, 0.f);
	EXPECT_EQ(row.GetObject().WorldPosition().x, still) << "a row that fits its screen stays put";
}

TEST_F(SwipeTest, TheFlingNeedsTimeAndItsSelectable)
{
	PlayerHand &row = MakeScrollingRow();
	Deal(row, Range(14));
	Body(row).SetVelocity({5.f, 0.f, 0.f});
	engine::FingerScript script(engine);
	script.Down(1, {800.f, 300.f}).Frame().Move(1, {900.f, 300.f}).Frame().Up(1);
	Step();
	EXPECT_EQ(Body(row).Velocity().x, 0.f) << "a still press after no flick stops the row";
	Body(row).SetVelocity({5.f, 0.f, 0.f});
	engine.Step(0.);
	EXPECT_TRUE(std::isfinite(Body(row).Velocity().x));
	EXPECT_EQ(Body(row).Velocity().x, 5.f) << "a frame without time changes no speed";
	Step(2);

	// With a selectable required, fingers count only while it is selected.
	engine::SceneObject &handle = Scene().CreateObject("handle");
	Fling(row).SetRequiredSelectable(&handle.AddComponent<engine::FingerSelectable>());
	engine::FingerScript unselected(engine);
	unselected.Down(2, {800.f, 300.f}).Frame().Move(2, {1000.f, 300.f}).Frame().Up(2);
	Body(row).SetVelocity({5.f, 0.f, 0.f});
	Step(3);
	EXPECT_GT(Body(row).Velocity().x, 0.f);
}

}  // namespace
}  // namespace gridiron::test
