// Gesture.cpp
#include "engine/Gesture.h"

namespace engine {

// Checks travel against a pixel threshold, then the hold time. With default settings at 160 dpi
// the threshold is 64 pixels: 70 pixels in 0.3 s is a swipe, 30 pixels in 0.3 s is neither.
Gesture::Kind Gesture::Classify(double heldSeconds, Vec2 travel, float dpi, const Settings &settings)
{
	bool far = travel.Length() >= SwipePixels(dpi, settings);
	if(!far && heldSeconds <= settings.tapSeconds)
		return Kind::Tap;
	if(far && heldSeconds <= settings.swipeSeconds)
		return Kind::Swipe;
	return Kind::None;
}

float Gesture::SwipePixels(float dpi, const Settings &settings)
{
	return settings.swipeInches * dpi;
}

}  // namespace engine
