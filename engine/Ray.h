// Ray.h
// A half-line for ray casts: an origin and a direction (any length; casts measure distance
// along the normalised direction).
#pragma once

#include "engine/Vec3.h"

namespace engine {

struct Ray {
	Vec3 origin;
	Vec3 direction{0.f, 0.f, 1.f};

	// The point at parameter t, in units of the direction's own length.
	constexpr Vec3 PointAt(float t) const { return origin + direction * t; }
};

}  // namespace engine
