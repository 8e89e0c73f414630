// UiTestScene.h
// The small UI scene the UI, event-system and input tests share: a 1920 x 1200 screen, an
// event system, one canvas at the reference resolution, and makers of panels and buttons
// placed by their canvas rectangle. Fingers are scripted; time is stepped by hand.
#pragma once

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/FingerScript.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/UIRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

class UiTestScene : public testing::Test {
protected:
	UiTestScene()
	{
		engine.SetThrowOnUnhandledFailure(true);
		Screen::Of(engine).SetSize(1920, 1200);
		SceneObject &systemObject = Root("EventSystem");
		events = &systemObject.AddComponent<EventSystem>();
		canvas = &MakeCanvas("Canvas", 0);
	}

	SceneObject &Root(std::string name)
	{
		return engine.Scenes().ActiveScene().CreateObject(std::move(name));
	}

	// A root canvas with a scaler at the reference resolution.
	Canvas &MakeCanvas(std::string name, int sortOrder)
	{
		SceneObject &object = Root(std::move(name));
		Canvas &made = object.AddComponent<Canvas>();
		made.sortOrder = sortOrder;
		object.AddComponent<CanvasScaler>();
		return made;
	}

	// A rectangle anchored and pivoted at its parent's bottom-left corner, so that its
	// position is its canvas position when the parents are too.
	SceneObject &Panel(SceneObject &parent, std::string name, float x, float y, float width, float height)
	{
		SceneObject &object = parent.CreateChild(std::move(name));
		object.AddComponent<UIRect>().Set({0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {width, height});
		object.SetLocalPosition({x, y, 0.f});
		return object;
	}
	SceneObject &ImagePanel(
		SceneObject &parent, std::string name, float x, float y, float width, float height)
	{
		SceneObject &object = Panel(parent, std::move(name), x, y, width, height);
		object.AddComponent<Image>();
		return object;
	}

	// A button with an image that records its name in `clicks` when clicked.
	Button &MakeButton(
		SceneObject &parent, std::string name, float x, float y, float width = 200.f, float height = 100.f)
	{
		SceneObject &object = ImagePanel(parent, name, x, y, width, height);
		Button &button = object.AddComponent<Button>();
		button.AddClickHandler([this, name] { clicks.push_back(name); });
		return button;
	}

	SceneObject &CanvasObject() { return canvas->GetObject(); }

	void Frames(int count)
	{
		for(int i = 0; i < count; ++i)
			engine.Step(kFrame);
	}
	// Runs frames until the script has been fed, and one more for what it started.
	void RunScript()
	{
		for(int guard = 0; guard < 1000 && !script.IsDone(); ++guard)
			engine.Step(kFrame);
		engine.Step(kFrame);
	}

	static constexpr double kFrame = 1. / 60.;

	Engine engine;
	FingerScript script{engine};
	EventSystem *events = nullptr;
	Canvas *canvas = nullptr;
	std::vector<std::string> clicks;
};

}  // namespace engine::test
