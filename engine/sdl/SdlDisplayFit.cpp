// SdlDisplayFit.cpp
#include "engine/sdl/SdlDisplayFit.h"

#include "engine/Log.h"
#include "engine/WindowFit.h"

#include <SDL.h>

#include <string>

namespace engine {

// Asks SDL for the usable area of display 0, lets WindowFit work out the size from it, and logs
// only when the result differs from the asked size.
std::pair<int, int> SdlDisplayFit::Fit(int width, int height)
{
	WindowFit::Size usable;
	if(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
	{
		SDL_Rect bounds{};
		if(SDL_GetDisplayUsableBounds(0, &bounds) == 0)
			usable = {bounds.w, bounds.h};
		// Paired with a successful init, also when the bounds query failed. SDL counts inits, so
		// video that was already running stays up.
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
	}
	const WindowFit::Size fitted = WindowFit::Fit({width, height}, usable);
	if(!(fitted == WindowFit::Size{width, height}))
		Log::Write("SdlDisplayFit - the display's usable area is " + std::to_string(usable.width) + " x "
				   + std::to_string(usable.height) + "; the window opens at " + std::to_string(fitted.width)
				   + " x " + std::to_string(fitted.height));
	return {fitted.width, fitted.height};
}

}  // namespace engine
