// Screen.cpp
#include "engine/Screen.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

Screen::Screen(int width, int height, float dpi)
{
	SetSize(width, height);
	SetDpi(dpi);
}

Screen &Screen::Of(Engine &engine)
{
	return engine.Service<Screen>();
}

void Screen::SetSize(int newWidth, int newHeight)
{
	const int oldWidth = width;
	const int oldHeight = height;
	width = std::max(newWidth, 1);
	height = std::max(newHeight, 1);
	if(width != oldWidth || height != oldHeight)
		viewWakes.WakeAll();
}

void Screen::SetDpi(float newDpi)
{
	// A NaN fails the comparison and is stored as unknown too.
	dpi = newDpi > 0.f ? newDpi : 0.f;
}

}  // namespace engine
