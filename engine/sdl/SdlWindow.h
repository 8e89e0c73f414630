// SdlWindow.h
// The game's window and its SDL renderer (SdlRendererChoice picks which). Opening starts
// SDL's video, SDL2_ttf and SDL2_image; the window is resizable and high-DPI aware,
// everything is drawn in pixels of the drawable area, and SyncScreen() keeps the engine's
// Screen at that size and at the display's density (SDL_GetDisplayDPI; unknown stays
// unknown, which the Screen reports as 96). SDL's offscreen video driver
// (SDL_VIDEODRIVER=offscreen) opens it without a display.
#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Engine;

class SdlWindow {
public:
	struct Options {
		std::string title = "gridiron";
		// In window points.
		int width = 1280;
		int height = 800;
		// Off for fixed-step runs such as screenshots, which should not wait for the display.
		bool vsync = true;
		// Made smaller, keeping its shape, where the first display has no room for that size.
		bool fitToDisplay = false;
	};

	struct OpenResult {
		// Null when the window could not be opened.
		std::unique_ptr<SdlWindow> window;
		// The line written to the debug log when opening failed; empty on success.
		std::string error;
	};

	static OpenResult Open(Engine &engine, const Options &options);
	~SdlWindow();
	SdlWindow(const SdlWindow &) = delete;
	SdlWindow &operator=(const SdlWindow &) = delete;

	SDL_Window *Window() const { return window; }
	SDL_Renderer *Renderer() const { return renderer; }

	// The drawable area in pixels, and pixels per window point (above 1 on high-DPI screens);
	// mouse and window events come in points.
	int PixelWidth() const { return pixelWidth; }
	int PixelHeight() const { return pixelHeight; }
	float PixelsPerPointX() const { return pixelsPerPointX; }
	float PixelsPerPointY() const { return pixelsPerPointY; }

	// Re-reads the size and density into the engine's Screen; called on every size change.
	void SyncScreen();

private:
	SdlWindow(Engine &engine, SDL_Window *window, SDL_Renderer *renderer);

	Engine &engine;
	SDL_Window *window;
	SDL_Renderer *renderer;
	int pixelWidth = 1;
	int pixelHeight = 1;
	float pixelsPerPointX = 1.f;
	float pixelsPerPointY = 1.f;
};

}  // namespace engine
