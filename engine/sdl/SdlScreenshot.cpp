// SdlScreenshot.cpp
#include "engine/sdl/SdlScreenshot.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace engine {

// Copies the renderer's current output into a 24-bit surface of the same size and encodes that
// surface as a PNG, each step running only when the one before it succeeded. A failure is logged
// with SDL's or SDL_image's own error text and returned as false.
bool SdlScreenshot::Save(SDL_Renderer *renderer, const std::filesystem::path &file)
{
	int width = 0;
	int height = 0;
	if(SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
	{
		Log::Write(std::string("SdlScreenshot.Save() - cannot read the picture size: ") + SDL_GetError());
		return false;
	}
	SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
	if(!surface)
	{
		Log::Write(std::string("SdlScreenshot.Save() - cannot make a surface: ") + SDL_GetError());
		return false;
	}
	bool saved = false;
	if(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0)
		Log::Write(std::string("SdlScreenshot.Save() - cannot read the pixels: ") + SDL_GetError());
	else if(IMG_SavePNG(surface, file.c_str()) != 0)
		Log::Write("SdlScreenshot.Save() - cannot write " + file.string() + ": " + IMG_GetError());
	else
		saved = true;
	// Success and both failures above meet here, so the surface is freed exactly once.
	SDL_FreeSurface(surface);
	return saved;
}

}  // namespace engine
