// WindowFit.cpp
#include "engine/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Shrinks an asked size by one factor for both sides and never enlarges it: 1600x1200 on a usable
// 1000x1000 has room for 950x950, so the scale 0.59375 gives 950x712.
WindowFit::Size WindowFit::Fit(Size asked, Size usable)
{
	if(asked.width <= 0 || asked.height <= 0 || usable.width <= 0 || usable.height <= 0)
		return asked;
	const double roomWidth = usable.width * (1. - kFrameMargin);
	const double roomHeight = usable.height * (1. - kFrameMargin);
	const double scale = std::min({1., roomWidth / asked.width, roomHeight / asked.height});
	if(scale >= 1.)
		return asked;
	// Rounding down keeps both sides within the room; the minimum of 1 keeps a very thin shape
	// from losing a side.
	return {std::max(1, static_cast<int>(std::floor(asked.width * scale))),
		std::max(1, static_cast<int>(std::floor(asked.height * scale)))};
}

}  // namespace engine
