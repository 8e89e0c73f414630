// SdlRendererChoice.h
// Makes the window's SDL renderer. SDL's own order puts OpenGL first, which is right on a GPU;
// where the only GL on offer is a software rasteriser (Mesa's llvmpipe, softpipe or swrast:
// under Xvfb, in a container, on a machine without a graphics driver), SDL's software renderer
// draws the same picture without GL's start (its context and first draw took 110-370 ms under
// Xvfb), the ~40 MB that llvmpipe allocates, or its rasterising threads. Two looks decide:
//   - on Linux, no GPU device node that a GL driver opens: GL could only be a software
//     rasteriser, so GL is not even loaded;
//   - otherwise GL is made, and its GL_RENDERER names a software rasteriser: it is replaced.
// A renderer asked for by name (SDL_RENDER_DRIVER) is left to SDL. Which renderer and why is
// one line of the log.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SdlRendererChoice {
public:
	struct Made {
		// Null when no renderer could be made.
		SDL_Renderer *renderer = nullptr;
		// The log line saying which renderer and why.
		std::string why;
	};

	// Vsync is asked for where the renderer has it.
	static Made Make(SDL_Window *window, bool vsync);

	// True when the folder of device nodes holds none of a GPU that a Linux GL driver opens
	// (DRM's dri/, NVIDIA's, Mali's, Adreno's, Vivante's, PowerVR's).
	static bool NoGpuDevice(const std::filesystem::path &devices);
	// True for the GL_RENDERER string of a software rasteriser.
	static bool IsSoftwareRasteriser(std::string_view glRenderer);
};

}  // namespace engine
