// Ease.h
// The easing curves of the value-animation library: each maps the fraction of a tween's
// time that has passed (0 to 1) to the fraction of the way its value has gone. The back
// curves overshoot (below 0 or above 1 on the way); every curve starts at exactly 0 and ends
// at exactly 1. Out-quad is the library's default.
#pragma once

namespace engine {

enum class Ease { Linear, OutQuad, InBack, OutBack, InExpo, OutExpo, InOutFlash };

// The curve's value at fraction t; t is clamped to [0, 1].
float ApplyEase(Ease ease, float t);

}  // namespace engine
