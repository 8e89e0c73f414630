// EventSystemTest.cpp
// Pointer events on the UI: which element a press finds (topmost by canvas order, then by
// hierarchy; hidden panels, pass-through groups and clipped content take none), clicks and
// the interactable flags, the drag threshold that tells a click from a drag, and the press,
// release and drag handlers.
#include "engine/EventSystem.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystemHandler.h"
#include "engine/Finger.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "tests/engine/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// Records the pointer events it takes as "name:Kind".
class PointerRecorder : public Component, public EventSystemHandler {
public:
	PointerRecorder(Strings &trace, std::vector<Kind> kinds)
		: trace(trace)
		, kinds(std::move(kinds))
	{}

	bool Handles(Kind kind) const override
	{
		for(Kind taken : kinds)
			if(taken == kind)
				return true;
		return false;
	}
	void OnPointerDown(const EventSystemPointer &) override { Record("Down"); }
	void OnPointerUp(const EventSystemPointer &) override { Record("Up"); }
	void OnPointerClick(const EventSystemPointer &) override { Record("Click"); }
	void OnBeginDrag(const EventSystemPointer &) override { Record("BeginDrag"); }
	void OnDrag(const EventSystemPointer &) override { Record("Drag"); }
	void OnEndDrag(const EventSystemPointer &) override { Record("EndDrag"); }

private:
	void Record(const char *kind) { trace.push_back(GetObject().GetName() + ":" + kind); }

	Strings &trace;
	std::vector<Kind> kinds;
};

class EventSystemTest : public test::UiTestScene {
protected:
	// A press and release at a point, one frame apart.
	void Click(Vec2 point)
	{
		script.Tap(Input::kMouseFinger, point);
		RunScript();
	}
	std::string HitName(Vec2 point)
	{
		SceneObject *hit = EventSystem::RaycastUi(engine, point);
		return hit ? hit->GetName() : "nothing";
	}
};

TEST_F(EventSystemTest, AClickRunsTheHandlersOfAnInteractableButtonOnly)
{
	Button &ok = MakeButton(CanvasObject(), "OK", 100.f, 100.f);
	Button &off = MakeButton(CanvasObject(), "Off", 500.f, 100.f);
	off.interactable = false;
	SceneObject &group = Panel(CanvasObject(), "Group", 0.f, 500.f, 1920.f, 300.f);
	group.AddComponent<CanvasGroup>().interactable = false;
	MakeButton(group, "InGroup", 100.f, 100.f);

	Click({150.f, 150.f});
	Click({550.f, 150.f});
	Click({150.f, 650.f});
	Click({1000.f, 150.f});
	EXPECT_EQ(clicks, (Strings{"OK"}));
	EXPECT_TRUE(ok.IsInteractable());
	EXPECT_FALSE(off.IsInteractable());

	// Press() is the same click for code: it honours the flag.
	EXPECT_FALSE(off.Press());
	off.interactable = true;
	EXPECT_TRUE(off.Press());
	EXPECT_EQ(clicks, (Strings{"OK", "Off"}));
}

TEST_F(EventSystemTest, TheTopmostElementTakesThePress)
{
	// Later siblings lie over earlier ones and over their parents; a higher canvas over all.
	MakeButton(CanvasObject(), "Back", 100.f, 100.f, 400.f, 400.f);
	Button &front = MakeButton(CanvasObject(), "Front", 200.f, 200.f, 400.f, 400.f);
	MakeButton(front.GetObject(), "FrontChild", 0.f, 0.f, 100.f, 100.f);
	Canvas &dialogs = MakeCanvas("Dialogs", 5);
	MakeButton(dialogs.GetObject(), "Dialog", 1000.f, 100.f, 400.f, 400.f);
	// Drawn below the main canvas though made later.
	Canvas &backdrop = MakeCanvas("Backdrop", -1);
	MakeButton(backdrop.GetObject(), "Backdrop", 0.f, 0.f, 1920.f, 1200.f);
	MakeButton(CanvasObject(), "UnderDialog", 1100.f, 200.f);

	EXPECT_EQ(HitName({150.f, 150.f}), "Back");
	EXPECT_EQ(HitName({350.f, 350.f}), "Front");
	EXPECT_EQ(HitName({250.f, 250.f}), "FrontChild");
	EXPECT_EQ(HitName({1150.f, 250.f}), "Dialog");
	EXPECT_EQ(HitName({1800.f, 1100.f}), "Backdrop");

	Click({350.f, 350.f});
	Click({1150.f, 250.f});
	EXPECT_EQ(clicks, (Strings{"Front", "Dialog"}));
}

TEST_F(EventSystemTest, HiddenPanelsAndPassThroughGroupsTakeNoPress)
{
	MakeButton(CanvasObject(), "Below", 100.f, 100.f, 600.f, 600.f);
	SceneObject &hidden = ImagePanel(CanvasObject(), "HiddenPanel", 0.f, 0.f, 800.f, 800.f);
	MakeButton(hidden, "HiddenButton", 100.f, 100.f);
	hidden.SetActive(false);
	SceneObject &glass = ImagePanel(CanvasObject(), "Glass", 0.f, 0.f, 800.f, 800.f);
	glass.AddComponent<CanvasGroup>().blocksRaycasts = false;
	// Not a raycast target, and a graphic switched off: neither catches the press.
	SceneObject &label = Panel(CanvasObject(), "Label", 0.f, 0.f, 800.f, 800.f);
	label.AddComponent<Text>().raycastTarget = false;
	ImagePanel(CanvasObject(), "Disabled", 0.f, 0.f, 800.f, 800.f).GetComponent<Image>()->SetEnabled(false);

	Click({150.f, 150.f});
	EXPECT_EQ(clicks, (Strings{"Below"}));

	// Shown again, the panel covers the button below and its own button takes the click.
	hidden.SetActive(true);
	Click({150.f, 150.f});
	EXPECT_EQ(clicks, (Strings{"Below", "HiddenButton"}));
	// A hidden canvas takes nothing at all.
	CanvasObject().SetActive(false);
	EXPECT_EQ(HitName({150.f, 150.f}), "nothing");
}

TEST_F(EventSystemTest, ATransparentImageStillCatchesTheClickAndAChildTextPassesItUp)
{
	MakeButton(CanvasObject(), "Below", 100.f, 100.f);
	// A fully transparent full-screen background with a click handler of its own.
	SceneObject &background = ImagePanel(CanvasObject(), "InvisibleBG", 0.f, 0.f, 1920.f, 1200.f);
	background.GetComponent<Image>()->color = {255, 255, 255, 0};
	Strings trace;
	background.AddComponent<PointerRecorder>(trace, std::vector{EventSystemHandler::Kind::Click});
	// A label over a button: the press finds the label, the click goes up to the button.
	Button &labelled = MakeButton(CanvasObject(), "Labelled", 1000.f, 100.f);
	Panel(labelled.GetObject(), "Caption", 0.f, 0.f, 200.f, 100.f).AddComponent<Text>().text = "OK";

	Click({150.f, 150.f});
	Click({1050.f, 150.f});
	EXPECT_EQ(trace, (Strings{"InvisibleBG:Click"}));
	EXPECT_EQ(clicks, (Strings{"Labelled"}));
	EXPECT_EQ(HitName({1050.f, 150.f}), "Caption");
}

TEST_F(EventSystemTest, APressThatMovesPastTheDragThresholdIsADragNotAClick)
{
	MakeButton(CanvasObject(), "OK", 100.f, 100.f, 400.f, 400.f);
	struct Case {
		int threshold;
		Vec2 moveTo;
		bool clicked;
	};
	// Pressed at (200, 200); the release is where the move ended.
	const Case cases[] = {
		{10, {209.f, 200.f}, true},
		{10, {210.f, 200.f}, false},
		{10, {206.f, 208.f}, false},  // 10 pixels on the diagonal
		{26, {225.f, 200.f}, true},
		{26, {226.f, 200.f}, false},
		{0, {200.f, 200.f}, true},
		{0, {201.f, 200.f}, false},
	};
	for(const Case &test : cases)
	{
		clicks.clear();
		events->pixelDragThreshold = test.threshold;
		script.Down(0, {200.f, 200.f}).Frame().Move(0, test.moveTo).Frame().Up(0);
		RunScript();
		EXPECT_EQ(!clicks.empty(), test.clicked)
			<< "threshold " << test.threshold << ", to (" << test.moveTo.x << ", " << test.moveTo.y << ")";
	}

	// Once a drag, always a drag: coming back to the press point does not make it a click.
	clicks.clear();
	events->pixelDragThreshold = 10;
	script.Down(0, {200.f, 200.f})
		.Frame()
		.Move(0, {300.f, 200.f})
		.Frame()
		.Move(0, {200.f, 200.f})
		.Frame()
		.Up(0);
	RunScript();
	EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedElement)
{
	MakeButton(CanvasObject(), "A", 100.f, 100.f);
	MakeButton(CanvasObject(), "B", 400.f, 100.f);
	events->pixelDragThreshold = 5000;
	// Pressed on A, released on B, then on empty canvas, then back on A.
	script.Down(0, {150.f, 150.f}).Frame().Up(0, {450.f, 150.f}).Frame();
	script.Down(0, {150.f, 150.f}).Frame().Up(0, {1500.f, 150.f}).Frame();
	script.Down(0, {150.f, 150.f}).Frame().Move(0, {1500.f, 150.f}).Frame().Up(0, {160.f, 160.f});
	RunScript();
	EXPECT_EQ(clicks, (Strings{"A"}));
}

TEST_F(EventSystemTest, PressReleaseAndDragGoToTheObjectsThePressFound)
{
	using Kind = EventSystemHandler::Kind;
	Strings trace;
	SceneObject &outer = ImagePanel(CanvasObject(), "Outer", 0.f, 0.f, 1000.f, 1000.f);
	outer.AddComponent<PointerRecorder>(trace, std::vector{Kind::BeginDrag, Kind::Drag, Kind::EndDrag});
	SceneObject &inner = ImagePanel(outer, "Inner", 100.f, 100.f, 300.f, 300.f);
	inner.AddComponent<PointerRecorder>(trace, std::vector{Kind::Down, Kind::Up, Kind::Click});
	// A disabled handler is skipped: the event goes on to the next object up.
	SceneObject &leaf = ImagePanel(inner, "Leaf", 0.f, 0.f, 100.f, 100.f);
	leaf.AddComponent<PointerRecorder>(trace, std::vector{Kind::Down, Kind::Up}).SetEnabled(false);

	events->pixelDragThreshold = 10;
	script.Down(0, {150.f, 150.f}).Frame().Move(0, {155.f, 150.f}).Frame().Move(0, {700.f, 150.f});
	script.Frame().Move(0, {800.f, 150.f}).Frame().Up(0);
	RunScript();
	// Released far outside the inner panel, it still hears the release; no click after a drag.
	EXPECT_EQ(trace,
		(Strings{"Inner:Down", "Outer:BeginDrag", "Outer:Drag", "Outer:Drag", "Inner:Up", "Outer:EndDrag"}));

	trace.clear();
	script.Tap(0, {150.f, 150.f});
	RunScript();
	EXPECT_EQ(trace, (Strings{"Inner:Down", "Inner:Up", "Inner:Click"}));
}

TEST_F(EventSystemTest, AScrollViewClipsItsContentAndScrollsByDragInsteadOfClicking)
{
	// A 400-unit-high viewport over 1000 units of content holding buttons 300 units apart.
	SceneObject &viewport = ImagePanel(CanvasObject(), "Viewport", 100.f, 100.f, 600.f, 400.f);
	ScrollView &scroll = viewport.AddComponent<ScrollView>();
	SceneObject &content = viewport.CreateChild("Content");
	scroll.content = &content.AddComponent<UIRect>();
	scroll.content->SetStretched();
	scroll.SetContentHeight(1000.f);
	for(int i = 0; i < 3; ++i)
	{
		// Measured down from the content's top edge: rows at 0-100, 300-400, 600-700.
		Button &row = MakeButton(content, "Row" + std::to_string(i), 0.f, 0.f, 600.f, 100.f);
		row.GetObject().GetComponent<UIRect>()->Set({0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {600.f, 100.f});
		row.GetObject().SetLocalPosition({0.f, -300.f * static_cast<float>(i), 0.f});
	}
	Frames(1);
	// At the top: row 0 at 400-500 on the canvas, row 1 at 100-200, row 2 clipped away below.
	EXPECT_EQ(HitName({300.f, 450.f}), "Row0");
	EXPECT_EQ(HitName({300.f, 150.f}), "Row1");
	EXPECT_EQ(HitName({300.f, -150.f}), "nothing");

	// Dragging up by 300 pixels shows the rows lower down: half of the 600-unit range.
	events->pixelDragThreshold = 10;
	script.Down(0, {300.f, 150.f})
		.Frame()
		.Move(0, {300.f, 300.f})
		.Frame()
		.Move(0, {300.f, 450.f})
		.Frame()
		.Up(0);
	RunScript();
	EXPECT_TRUE(clicks.empty());
	EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);
	EXPECT_EQ(HitName({300.f, 450.f}), "Row1");
	EXPECT_EQ(HitName({300.f, 150.f}), "Row2");
	// Row 0 now lies above the viewport: clipped, so the canvas behind takes nothing there.
	EXPECT_EQ(HitName({300.f, 750.f}), "nothing");

	Click({300.f, 150.f});
	EXPECT_EQ(clicks, (Strings{"Row2"}));
}

TEST_F(EventSystemTest, TheFingerKnowsWhetherItStartedOverUi)
{
	MakeButton(CanvasObject(), "OK", 100.f, 100.f);
	script.Down(0, {150.f, 150.f}).Down(1, {1500.f, 900.f}).Frame().Move(0, {1500.f, 150.f});
	RunScript();
	const Finger *mouse = Input::Of(engine).FindFinger(0);
	const Finger *touch = Input::Of(engine).FindFinger(1);
	ASSERT_NE(mouse, nullptr);
	ASSERT_NE(touch, nullptr);
	EXPECT_TRUE(mouse->StartedOverGui());
	EXPECT_FALSE(mouse->IsOverGui());
	EXPECT_FALSE(touch->StartedOverGui());
	EXPECT_TRUE(EventSystem::IsOverUi(engine, {150.f, 150.f}));
	EXPECT_FALSE(EventSystem::IsOverUi(engine, {1500.f, 150.f}));
}

TEST_F(EventSystemTest, WithoutAnEventSystemNothingIsClickedButUiIsStillFound)
{
	MakeButton(CanvasObject(), "OK", 100.f, 100.f);
	events->GetObject().SetActive(false);
	EXPECT_EQ(EventSystem::Current(engine), nullptr);
	Click({150.f, 150.f});
	EXPECT_TRUE(clicks.empty());
	EXPECT_TRUE(Input::Of(engine).FindFinger(0) == nullptr);
	EXPECT_TRUE(EventSystem::IsOverUi(engine, {150.f, 150.f}));
}

}  // namespace
}  // namespace engine
