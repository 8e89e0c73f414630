// Gesture.h
// What a finger's release makes of the press: a quick release that stayed near its start is
// a tap; a quick release that travelled at least the swipe distance is a swipe; anything
// slower is neither. The distance is set in inches and turned into pixels by the screen's
// density, so that a swipe asks the same movement of the hand on every screen.
#pragma once

#include "engine/Vec2.h"

namespace engine {

class Gesture {
public:
	enum class Kind { None, Tap, Swipe };

	struct Settings {
		// Longest hold, in seconds, of a tap and of a swipe.
		double tapSeconds = 0.25;
		double swipeSeconds = 0.5;
		// Shortest travel of a swipe.
		float swipeInches = 0.4f;
	};

	// The release of a press held `heldSeconds` that moved `travel` pixels, on a screen of `dpi`.
	static Kind Classify(double heldSeconds, Vec2 travel, float dpi, const Settings &settings);
	// The swipe distance in pixels.
	static float SwipePixels(float dpi, const Settings &settings);
};

}  // namespace engine
