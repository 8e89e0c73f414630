// SdlDisplayFit.h
// The window size for the display the game opens on (WindowFit over SDL's usable bounds of
// the first display). Starts SDL's video for the question and leaves it as it found it.
#pragma once

#include <utility>

namespace engine {

class SdlDisplayFit {
public:
	// The asked width and height, made smaller to fit the display when they do not.
	static std::pair<int, int> Fit(int width, int height);
};

}  // namespace engine
