// Screen.h
// The screen's metrics: width and height in pixels and the density in dots per inch. One
// lives on each Engine (Screen::Of); the window backend keeps it in step with the window and
// headless tests set it by hand. An unknown density (0, negative or not a number) reports
// 96, never 0, since the UI's drag threshold and the tablet test divide or scale by it.
// Sizes never fall below one pixel, so the ratios derived from them stay finite.
//
// Whoever follows the view (the screen's size, the main camera's size and shape) may sleep on
// ViewWakes(): a change of size wakes it, and so do the cameras (Camera.h).
//
// Screen points are pixels from the bottom-left corner with y up, like the camera's viewport
// (0 to 1 across and up); a window backend whose y runs down flips it on the way in.
#pragma once

#include "engine/WakeList.h"

namespace engine {

class Engine;

class Screen {
public:
	static constexpr int kDefaultWidth = 1920;
	static constexpr int kDefaultHeight = 1200;
	static constexpr float kUnknownDpi = 96.f;

	Screen() = default;
	Screen(int width, int height, float dpi = 0.f);

	// The engine's screen.
	static Screen &Of(Engine &engine);

	// Size in pixels.
	int Width() const { return width; }
	int Height() const { return height; }
	// A change wakes ViewWakes().
	void SetSize(int width, int height);
	// Width over height.
	float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

	// Density.
	float Dpi() const { return dpi > 0.f ? dpi : kUnknownDpi; }
	bool HasKnownDpi() const { return dpi > 0.f; }
	void SetDpi(float dpi);

	WakeList &ViewWakes() { return viewWakes; }

private:
	int width = kDefaultWidth;
	int height = kDefaultHeight;
	// 0 while unknown.
	float dpi = 0.f;
	WakeList viewWakes;
};

}  // namespace engine
