// SdlScreenshot.h
// Writes what the renderer has drawn so far as a PNG. Call it after a frame is drawn and
// before it is presented: the picture behind a presented frame is undefined in SDL. The
// file is opaque RGB, since a screen has no transparency to show.
#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace engine {

class SdlScreenshot {
public:
	// False, after a log line, when the pixels cannot be read or the file cannot be written.
	static bool Save(SDL_Renderer *renderer, const std::filesystem::path &file);
};

}  // namespace engine
