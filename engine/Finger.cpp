// Finger.cpp
#include "engine/Finger.h"

namespace engine {

// Starts all three positions at the press point, so both deltas are zero until the finger moves.
Finger::Finger(int index, Vec2 screenPosition, double downTime, bool startedOverGui)
	: index(index)
	, screenPosition(screenPosition)
	, lastScreenPosition(screenPosition)
	, startScreenPosition(screenPosition)
	, downTime(downTime)
	, startedOverGui(startedOverGui)
	, overGui(startedOverGui)
{}

}  // namespace engine
