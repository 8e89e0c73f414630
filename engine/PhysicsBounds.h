// PhysicsBounds.h
// An axis-aligned box in world space given by its least and greatest corners, with the two
// tests the physics needs: where a ray enters it and whether two boxes overlap. Boundaries
// count as inside for rays, so a click on a card's edge hits it; for overlap, boxes that only
// touch do not overlap, except that a flat box (zero size on an axis) overlaps on that axis
// whatever it lies within.
#pragma once

#include "engine/Ray.h"
#include "engine/Vec3.h"

#include <optional>

namespace engine {

struct PhysicsBounds {
	Vec3 min;
	Vec3 max;

	// A box from its centre and full size (a negative size is taken by its magnitude).
	static PhysicsBounds FromCentre(Vec3 centre, Vec3 size);

	Vec3 Centre() const { return (min + max) * 0.5f; }
	Vec3 Size() const { return max - min; }

	// Ray entry: the distance along the normalised direction at which the ray enters the box,
	// or nothing when it misses, when the box lies behind the origin, or when the origin is
	// already inside the box (a cast starting inside a collider does not report it).
	std::optional<float> RayEntry(const Ray &ray) const;

	// Overlap on one axis and on all three.
	static bool IntervalsOverlap(float aMin, float aMax, float bMin, float bMax);
	bool Overlaps(const PhysicsBounds &other) const;
};

}  // namespace engine
