// SdlWindow.cpp
#include "engine/sdl/SdlWindow.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/WindowFit.h"
#include "engine/sdl/SdlRendererChoice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

// Starts the subsystems a window needs; each call is balanced by StopSubsystems().
bool StartSubsystems(std::string &error)
{
	// Each failure below stops whatever was started before it, so the caller owes a
	// StopSubsystems() only after a true result.
	if(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
	{
		error = std::string("SdlWindow.Open() - cannot start SDL video: ") + SDL_GetError();
		return false;
	}
	if(TTF_Init() != 0)
	{
		error = std::string("SdlWindow.Open() - cannot start SDL2_ttf: ") + TTF_GetError();
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
		return false;
	}
	// IMG_Init returns the set of formats that are ready, not an error code, so the PNG bit itself
	// is tested.
	if((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
	{
		error = std::string("SdlWindow.Open() - cannot start SDL2_image: ") + IMG_GetError();
		TTF_Quit();
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
		return false;
	}
	return true;
}

// The asked size, or the largest of its shape that the first display's usable area holds.
WindowFit::Size FitToDisplay(WindowFit::Size asked)
{
	WindowFit::Size usable;
	SDL_Rect bounds{};
	if(SDL_GetDisplayUsableBounds(0, &bounds) == 0)
		usable = {bounds.w, bounds.h};
	const WindowFit::Size fitted = WindowFit::Fit(asked, usable);
	if(!(fitted == asked))
		Log::Write("SdlWindow.Open() - the display's usable area is " + std::to_string(usable.width) + " x "
				   + std::to_string(usable.height) + "; the window opens at " + std::to_string(fitted.width)
				   + " x " + std::to_string(fitted.height));
	return fitted;
}

void StopSubsystems()
{
	// Runs in the reverse order of StartSubsystems().
	IMG_Quit();
	TTF_Quit();
	SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace

SdlWindow::OpenResult SdlWindow::Open(Engine &engine, const Options &options)
{
	OpenResult result;
	// Mouse and touch each feed the input on their own; neither may pretend to be the other.
	SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
	SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
	// SDL reads this hint when a texture is created, so it is set before anything can make one.
	SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
	if(!StartSubsystems(result.error))
	{
		Log::Write(result.error);
		return result;
	}
	// Asked here, with the video the window uses: quitting and starting SDL's video again
	// leaves the X11 driver unavailable, and SDL would then fall back to no window at all.
	const WindowFit::Size size = options.fitToDisplay ? FitToDisplay({options.width, options.height})
													  : WindowFit::Size{options.width, options.height};
	SDL_Window *window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
		SDL_WINDOWPOS_CENTERED, size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
	if(!window)
	{
		result.error = std::string("SdlWindow.Open() - cannot open the window: ") + SDL_GetError();
		Log::Write(result.error);
		StopSubsystems();
		return result;
	}
	const SdlRendererChoice::Made made = SdlRendererChoice::Make(window, options.vsync);
	SDL_Renderer *renderer = made.renderer;
	if(!renderer)
	{
		// The error text is copied before the clean-up below, whose SDL calls could replace it.
		result.error = std::string("SdlWindow.Open() - cannot make a renderer: ") + SDL_GetError();
		Log::Write(result.error);
		SDL_DestroyWindow(window);
		StopSubsystems();
		return result;
	}
	Log::Write(made.why);
	// Affects filled shapes and lines only; textures carry a blend mode of their own.
	SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
	// The constructor is private, which rules out std::make_unique. From here the object owns the
	// window, the renderer and the started subsystems, and its destructor releases all three.
	result.window.reset(new SdlWindow(engine, window, renderer));
	return result;
}

SdlWindow::SdlWindow(Engine &engine, SDL_Window *window, SDL_Renderer *renderer)
	: engine(engine)
	, window(window)
	, renderer(renderer)
{
	// Gives the engine's Screen its size before Open() hands the window out.
	SyncScreen();
}

SdlWindow::~SdlWindow()
{
	// The renderer goes before the window it draws to, and the subsystems last. Its textures go
	// with it, so whatever holds some must be gone by now.
	SDL_DestroyRenderer(renderer);
	SDL_DestroyWindow(window);
	StopSubsystems();
}

void SdlWindow::SyncScreen()
{
	int pointWidth = 0;
	int pointHeight = 0;
	SDL_GetWindowSize(window, &pointWidth, &pointHeight);
	// Without an output size, points are taken for pixels, which makes both ratios below 1.
	if(SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight) != 0)
	{
		pixelWidth = pointWidth;
		pixelHeight = pointHeight;
	}
	// Keeps a size of zero from reaching the Screen.
	pixelWidth = std::max(pixelWidth, 1);
	pixelHeight = std::max(pixelHeight, 1);
	// A window 1280 points wide with 2560 pixels gives 2, the factor that turns a mouse position
	// in points into pixels. The zero check avoids a division by zero.
	pixelsPerPointX = pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1.f;
	pixelsPerPointY =
		pointHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(pointHeight) : 1.f;

	Screen &screen = Screen::Of(engine);
	screen.SetSize(pixelWidth, pixelHeight);
	float dpi = 0.f;
	// The first value SDL_GetDisplayDPI fills is the diagonal density. Zero is passed on when the
	// display or its density is unknown, and is set again after a failed call so that no partial
	// value gets through.
	int display = SDL_GetWindowDisplayIndex(window);
	if(display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0)
		dpi = 0.f;
	screen.SetDpi(dpi);
}

}  // namespace engine
