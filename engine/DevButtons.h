// DevButtons.h
// Immediate-mode buttons for the developer test screens: a screen calls Button() every frame
// for each button it offers, between BeginWindow() and EndWindow(), and acts on a true
// answer. The window backend puts them in a Dear ImGui window; headless runs script the
// presses (ScriptedDevButtons), which is also what an engine without a backend gets.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Engine;

class DevButtons {
public:
	virtual ~DevButtons() = default;

	// The engine's buttons: the installed implementation, or a ScriptedDevButtons with
	// nothing to press when none was installed.
	static DevButtons &Of(Engine &engine);
	static void Install(Engine &engine, std::unique_ptr<DevButtons> buttons);

	// A window of buttons; every BeginWindow() is matched by one EndWindow().
	virtual void BeginWindow(std::string_view title) = 0;
	virtual void EndWindow() = 0;

	// Offers one button this frame; true when it was pressed.
	virtual bool Button(std::string_view label) = 0;
};

}  // namespace engine
