// Ease.cpp
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// How far the back curves pull away from the range: about a tenth of the way.
constexpr float kBackPull = 1.70158f;

}  // namespace

float ApplyEase(Ease ease, float t)
{
	t = std::clamp(t, 0.f, 1.f);
	// The ends are exact for every curve, whatever rounding the formulas do.
	if(t == 0.f || t == 1.f)
		return t;
	switch(ease)
	{
	case Ease::Linear:
		return t;
	case Ease::OutQuad:
		return 1.f - (1.f - t) * (1.f - t);
	case Ease::InBack:
		return t * t * ((kBackPull + 1.f) * t - kBackPull);
	case Ease::OutBack:
	{
		float u = t - 1.f;
		return 1.f + u * u * ((kBackPull + 1.f) * u + kBackPull);
	}
	case Ease::InExpo:
		return std::exp2(10.f * t - 10.f);
	case Ease::OutExpo:
		return 1.f - std::exp2(-10.f * t);
	case Ease::InOutFlash:
	{
		// One blink: up to full at a third, dark again at two thirds, full at the end; flat
		// at both ends and at every turn.
		float s = std::sin(1.5f * std::numbers::pi_v<float> * t);
		return s * s;
	}
	}
	return t;
}

}  // namespace engine
