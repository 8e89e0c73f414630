// SdlRendererChoice.cpp
#include "engine/sdl/SdlRendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace engine {

namespace {

// Creates the window's renderer and returns it with a log line that gives the reason. Make() tries
// in turn the driver named by SDL's hint, software where Linux shows no GPU device, and SDL's own
// choice, which gives way to software when its GL turns out to be a software rasteriser. The
// device check comes first because it needs no GL loaded, while the GL name can be read only from
// a live context. When nothing could be made the renderer is null.
constexpr unsigned kGlRenderer = 0x1F01;

// Vsync first where asked; a driver that has none still draws.
SDL_Renderer *SdlsChoice(SDL_Window *window, bool vsync)
{
	SDL_Renderer *renderer = vsync ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
	return renderer ? renderer : SDL_CreateRenderer(window, -1, 0);
}

SDL_Renderer *Software(SDL_Window *window)
{
	// Else SDL backs the window's surface with a GL texture on X11, loading GL after all.
	SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
	return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::string NameOf(SDL_Renderer *renderer)
{
	SDL_RendererInfo info{};
	// A null renderer is named "none", so Make() can build its line after a failure too.
	return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "none";
}

// The GL_RENDERER of a GL renderer's context (current while it is the only one); empty for others.
std::string GlRendererOf(SDL_Renderer *renderer)
{
	// A prefix test, which lets both "opengl" and "opengles2" through.
	if(NameOf(renderer).rfind("opengl", 0) != 0)
		return {};
	using GetString = const unsigned char *(*)(unsigned);
	auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
	const unsigned char *name = getString ? getString(kGlRenderer) : nullptr;
	// glGetString may answer null, from which a std::string must not be built.
	return name ? reinterpret_cast<const char *>(name) : "";
}

bool Contains(std::string_view text, std::string_view part)
{
	return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
		// tolower is undefined for negative values, which a plain char can hold.
		return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
	}) != text.end();
}

}  // namespace

SdlRendererChoice::Made SdlRendererChoice::Make(SDL_Window *window, bool vsync)
{
	const std::string prefix = "SdlWindow.Open() - renderer ";
	// An empty hint counts as unset. A driver asked for by name is kept without the rasteriser
	// check below.
	if(const char *asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked)
	{
		SDL_Renderer *renderer = SdlsChoice(window, vsync);
		return {renderer, prefix + NameOf(renderer) + ", as SDL_RENDER_DRIVER asks"};
	}
#if defined(__linux__) && !defined(__ANDROID__)
	if(NoGpuDevice("/dev"))
		if(SDL_Renderer *renderer = Software(window))
			return {renderer,
				prefix + "software: no GPU device in /dev, so GL could only be a software rasteriser"};
#endif
	SDL_Renderer *renderer = SdlsChoice(window, vsync);
	const std::string gl = GlRendererOf(renderer);
	if(IsSoftwareRasteriser(gl))
	{
		// SDL allows one renderer per window, so this one must go before the software one is made.
		SDL_DestroyRenderer(renderer);
		if(SDL_Renderer *software = Software(window))
			return {software, prefix + "software: the GL here is a software rasteriser (" + gl + ")"};
		// Software failed as well, so the destroyed renderer is made anew.
		renderer = SdlsChoice(window, vsync);
	}
	return {renderer, prefix + NameOf(renderer) + (gl.empty() ? "" : " on " + gl)};
}

bool SdlRendererChoice::NoGpuDevice(const std::filesystem::path &devices)
{
	std::error_code error;
	// A missing dri folder sets error and leaves the decision to the node names below.
	if(!std::filesystem::is_empty(devices / "dri", error) && !error)
		return false;
	static constexpr std::array<std::string_view, 5> kGpuNodes{"nvidia", "mali", "kgsl", "galcore", "pvr"};
	for(std::filesystem::directory_iterator entry(devices, error), end; !error && entry != end;
		entry.increment(error))
	{
		const std::string name = entry->path().filename().string();
		// Matched by prefix, so numbered nodes such as nvidia0 count.
		if(std::any_of(kGpuNodes.begin(), kGpuNodes.end(),
			   [&name](std::string_view node) { return name.rfind(node, 0) == 0; }))
			return false;
	}
	return true;
}

bool SdlRendererChoice::IsSoftwareRasteriser(std::string_view glRenderer)
{
	// Case does not matter to Contains(). The empty name of a renderer that is not GL matches none
	// of these, so that renderer is kept.
	static constexpr std::array<std::string_view, 5> kRasterisers{
		"llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic"};
	return std::any_of(kRasterisers.begin(), kRasterisers.end(),
		[glRenderer](std::string_view rasteriser) { return Contains(glRenderer, rasteriser); });
}

}  // namespace engine
