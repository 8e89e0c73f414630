// UiSceneTest.cpp
// The UI components as scene content: every field reads from a scene file, buttons and
// sliders call the handlers the scene binds, and a cloned row's button calls its own copy.
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/ComponentRegistry.h"
#include "engine/DragToMove.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/FingerScript.h"
#include "engine/FingerSelectable.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/UIRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

// Counts the presses of the buttons bound to it.
class UiScenePresses : public Component {
public:
	// Serves both the OK button's onClick and the volume slider's onValueChanged, so the one count
	// adds up clicks and value changes. It takes no argument, so the slider's new value does not
	// arrive here.
	void OkButtonPressed() { ++presses; }
	// Copies the whole component, the current count included. A clone starts from zero only if its
	// source has not been pressed yet, which holds for the row template below.
	std::unique_ptr<Component> Clone() const override { return std::make_unique<UiScenePresses>(*this); }

	// Kept per instance rather than static, so that the test can tell which copy of a cloned row
	// was called.
	int presses = 0;
};

// Constructed at namespace scope, before the tests run, so the loader can look the type up by
// name. Both strings must match the "type", "component" and "handler" entries in the scene text.
const ComponentRegistry::Registration<UiScenePresses> kUiScenePresses(
	"UiScenePresses", [](auto &type) { type.Handler("OkButtonPressed", &UiScenePresses::OkButtonPressed); });

TEST(UiSceneTest, UiComponentsLoadFromSceneFilesAndCallTheirBoundHandlers)
{
	// In a raw literal the \n of the title stays a backslash and an n; the JSON parser turns it
	// into a line break, which gives the title its three lines.
	const std::string text = R"({
		"objects": [
			{"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"pixelDragThreshold": 26}}]},
			{"name": "Card", "components": [{"type": "FingerSelectable"},
				{"type": "DragToMove", "fields": {"requiredSelectable": ".", "ignoreStartedOverGui": false,
				                                  "requiredFingerCount": 1}}]},
			{"name": "UI", "components": [{"type": "Canvas", "fields": {"sortOrder": 3}},
				{"type": "CanvasScaler", "fields": {"referenceResolution": [1920, 1200], "matchWidthOrHeight": 1}},
				{"type": "UiScenePresses"}],
			 "children": [
				{"name": "Dialog", "position": [0, 100, 0],
				 "components": [{"type": "UIRect", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
				                                              "pivot": [0.5, 0], "sizeDelta": [800, 400]}},
				                {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": true,
				                                                   "blocksRaycasts": true}},
				                {"type": "Image", "fields": {"color": [10, 20, 30, 255], "sprite": "panel.png",
				                                             "materialAlpha": 0.5, "raycastTarget": true}}],
				 "children": [
					{"name": "Title", "components": [{"type": "UIRect"},
						{"type": "Text", "fields": {"text": "Play\nDefensive\nAudible", "font": "DejaVuSans.ttf",
						                            "fontSize": 40, "alignment": "MiddleCenter",
						                            "color": [255, 255, 255, 255], "raycastTarget": false}}]},
					{"name": "OK", "components": [
						{"type": "UIRect", "fields": {"sizeDelta": [200, 100]}},
						{"type": "RawImage", "fields": {"texture": "button.png"}},
						{"type": "Button", "fields": {"interactable": true, "onClick": [
							{"object": "/UI", "component": "UiScenePresses", "handler": "OkButtonPressed"}]}}]},
					{"name": "Volume", "position": [0, -150, 0], "components": [
						{"type": "UIRect", "fields": {"sizeDelta": [400, 40]}},
						{"type": "Image"},
						{"type": "Slider", "fields": {"fillRect": "./Fill", "onValueChanged": [
							{"object": "/UI", "component": "UiScenePresses", "handler": "OkButtonPressed"}]}}],
					 "children": [{"name": "Fill", "components": [{"type": "UIRect"}]}]},
					{"name": "List", "components": [{"type": "UIRect"},
						{"type": "ScrollView", "fields": {"content": "./Content", "vertical": false,
						                                  "horizontal": true}}],
					 "children": [{"name": "Content", "components": [{"type": "UIRect"}]}]}
				 ]}
			 ]}
		],
		"templates": [
			{"name": "Row", "components": [{"type": "UIRect"}, {"type": "Image"}, {"type": "UiScenePresses"},
				{"type": "Button", "fields": {"onClick": [
					{"object": "/Templates/Row", "component": "UiScenePresses", "handler": "OkButtonPressed"}]}}]}
		]
	})";
	Engine engine;
	engine.SetThrowOnUnhandledFailure(true);
	// Equal to the scaler's reference resolution, so the scale is 1 and the canvas units in the
	// scene text are also the screen pixels used for the areas and taps below.
	Screen::Of(engine).SetSize(1920, 1200);
	std::unique_ptr<Scene> loaded = SceneLoader(GRIDIRON_SOURCE_DIR).LoadText(engine, "Ui", text, "Ui.json");
	// Taken before the factory moves the pointer out of loaded; afterwards loaded is null and this
	// is the test's only way to the scene.
	Scene *scene = loaded.get();
	// Captures loaded by reference and gives it away, so the factory can deliver the scene for one
	// load only.
	engine.Scenes().SetSceneFactory([&loaded](Engine &, const std::string &) { return std::move(loaded); });
	engine.Scenes().LoadScene("Ui");
	engine.Step(0.);

	SceneObject &ui = *scene->Find("UI");
	EXPECT_EQ(ui.GetComponent<Canvas>()->sortOrder, 3);
	EXPECT_EQ(ui.GetComponent<CanvasScaler>()->matchWidthOrHeight, 1.f);
	EXPECT_EQ(EventSystem::Current(engine)->pixelDragThreshold, 26);
	const DragToMove &drag = *scene->Find("Card")->GetComponent<DragToMove>();
	// The path "." names the drag's own object, so the reference must resolve to the selectable
	// beside it on the card.
	EXPECT_EQ(drag.RequiredSelectable(), scene->Find("Card")->GetComponent<FingerSelectable>());
	EXPECT_FALSE(drag.ignoreStartedOverGui);
	EXPECT_EQ(drag.requiredFingerCount, 1);
	SceneObject &dialog = *scene->Find("Dialog");
	const UIRect &dialogRect = *dialog.GetComponent<UIRect>();
	EXPECT_EQ(dialogRect.pivot, (Vec2{0.5f, 0.f}));
	EXPECT_EQ(dialogRect.sizeDelta, (Vec2{800.f, 400.f}));
	// The pivot lies 100 above the canvas centre (960, 600), at (960, 700). With pivot (0.5, 0),
	// the 800 x 400 size reaches 400 to each side and 400 upwards.
	EXPECT_EQ(*dialogRect.ScreenArea(), (UIRectArea{{560.f, 700.f}, {1360.f, 1100.f}}));
	const Image &panel = *dialog.GetComponent<Image>();
	EXPECT_EQ(panel.color, (Color{10, 20, 30, 255}));
	EXPECT_EQ(panel.sprite, "panel.png");
	// An opaque colour, times the material's 0.5, times the group's 0.5.
	EXPECT_FLOAT_EQ(panel.RenderedAlpha(), 0.25f);
	const Text &title = *scene->Find("Title")->GetComponent<Text>();
	EXPECT_EQ(title.Lines().size(), 3u);
	EXPECT_EQ(title.font, "DejaVuSans.ttf");
	EXPECT_EQ(title.fontSize, 40);
	EXPECT_EQ(title.alignment, Text::Alignment::MiddleCenter);
	EXPECT_FALSE(title.raycastTarget);
	EXPECT_EQ(scene->Find("OK")->GetComponent<RawImage>()->texture, "button.png");
	const ScrollView &list = *scene->Find("List")->GetComponent<ScrollView>();
	EXPECT_EQ(list.content.Get(), scene->Find("Content")->GetComponent<UIRect>());
	EXPECT_TRUE(list.horizontal);

	// The OK button sits at the dialog's centre (960, 900); the slider's press sets a value.
	FingerScript script(engine);
	// The slider's centre is 150 below the dialog's, at (960, 750), and its width of 400 spans x
	// from 760 to 1160. A tap at 1060 is 300 along, which is 0.75.
	script.Tap(0, {960.f, 900.f}).Frame().Tap(0, {1060.f, 750.f});
	for(int i = 0; i < 5; ++i)
		engine.Step(1. / 60.);
	UiScenePresses &presses = *ui.GetComponent<UiScenePresses>();
	// One from the OK button and one from the slider's change.
	EXPECT_EQ(presses.presses, 2);
	const Slider &volume = *scene->Find("Volume")->GetComponent<Slider>();
	EXPECT_FLOAT_EQ(volume.Value(), 0.75f);
	EXPECT_FLOAT_EQ(volume.fillRect->anchorMax.x, 0.75f);

	// Each clone of the row calls its own copy of the bound component.
	SceneObject &rowTemplate = *SceneLoader::FindTemplate(*scene, "Row");
	SceneObject &first = rowTemplate.Clone(&dialog);
	SceneObject &second = rowTemplate.Clone(&dialog);
	first.SetActive(true);
	second.SetActive(true);
	// Pressed directly, without a finger, so the result does not depend on where the two
	// overlapping rows lie.
	EXPECT_TRUE(second.GetComponent<Button>()->Press());
	EXPECT_EQ(second.GetComponent<UiScenePresses>()->presses, 1);
	EXPECT_EQ(first.GetComponent<UiScenePresses>()->presses, 0);
	// The binding is written as the absolute path /Templates/Row. Had cloning kept that target,
	// the press would have been counted here and not on the second row.
	EXPECT_EQ(rowTemplate.GetComponent<UiScenePresses>()->presses, 0);
}

}  // namespace
}  // namespace engine
