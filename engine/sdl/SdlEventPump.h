// SdlEventPump.h
// Takes SDL's events between frames: closing the window asks the engine to quit (its
// orderly path, which flushes the preference store), size and display changes re-read the
// window's metrics, and the mouse's left button and the touch fingers feed the Input
// service: the mouse is finger 0, each touch finger takes the lowest free index from 1 while
// it is down. Points go from SDL's window points (y down) to screen pixels (y up). Events
// that an ImGui window takes never reach the game's input.
#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class Engine;
class ImGuiLayer;
class SdlWindow;
struct Vec2;

class SdlEventPump {
public:
	// imgui may be null.
	SdlEventPump(Engine &engine, SdlWindow &window, ImGuiLayer *imgui);

	// Takes every waiting event. With feedInput off (fixed-step runs) only quitting is heeded,
	// so that nothing outside changes a screenshot.
	void Poll(bool feedInput = true);
	// One event, as Poll() would take it.
	void Handle(const SDL_Event &event, bool feedInput = true);

private:
	void HandleTouch(const SDL_Event &event);
	Vec2 FromWindowPoints(int x, int y) const;
	Vec2 FromNormalised(float x, float y) const;

	Engine &engine;
	SdlWindow &window;
	ImGuiLayer *imgui;
	bool mouseDown = false;
	// Touch fingers down, by SDL's id, and the input index each took.
	std::map<std::int64_t, int> touches;
};

}  // namespace engine
