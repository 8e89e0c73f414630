// SdlTestSupport.h
// What the SDL backend's tests share: SDL's offscreen video and dummy audio drivers, so no
// test needs a display or a sound card, and pixel probes of what the renderer drew.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace engine {

// Set before SDL starts: the drivers are chosen when a subsystem is initialised. The
// software renderer on the driver's own framebuffer keeps the GL stack out: its pixels are
// the same on every machine, and mesa's EGL leaks what the leak checker would report.
inline void UseHeadlessDrivers()
{
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	setenv("SDL_AUDIODRIVER", "dummy", 1);
	setenv("SDL_RENDER_DRIVER", "software", 1);
	setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

struct Rgb {
	int r = 0;
	int g = 0;
	int b = 0;

	friend bool operator==(const Rgb &, const Rgb &) = default;
	friend std::ostream &operator<<(std::ostream &out, const Rgb &c)
	{
		return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
	}
};

// The pixel at x, y (from the top-left corner, as SDL counts) of what has been drawn.
inline Rgb ReadPixel(SDL_Renderer *renderer, int x, int y)
{
	Uint8 pixel[3] = {0, 0, 0};
	SDL_Rect rect{x, y, 1, 1};
	SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGB24, pixel, 3);
	return {pixel[0], pixel[1], pixel[2]};
}

// A PNG file as RGB24 pixels, or nullptr; the caller frees it.
inline SDL_Surface *LoadPicture(const std::string &file)
{
	SDL_Surface *loaded = IMG_Load(file.c_str());
	if(!loaded)
		return nullptr;
	SDL_Surface *rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
	SDL_FreeSurface(loaded);
	return rgb;
}

// The pixel at x, y of an RGB24 surface.
inline Rgb SurfacePixel(const SDL_Surface *rgb, int x, int y)
{
	const Uint8 *pixel = static_cast<const Uint8 *>(rgb->pixels) + y * rgb->pitch + x * 3;
	return {pixel[0], pixel[1], pixel[2]};
}

// Whether two colours differ by at most tolerance in every channel (blending rounds).
inline bool Near(const Rgb &a, const Rgb &b, int tolerance = 3)
{
	return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance
		   && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace engine
