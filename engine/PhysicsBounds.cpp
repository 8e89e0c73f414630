// PhysicsBounds.cpp
#include "engine/PhysicsBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Works axis by axis: a ray is cut by three pairs of planes, and an overlap compares three pairs
// of intervals. FromCentre() keeps min no greater than max, which the interval comparisons rely
// on. RayEntry() normalises the direction itself, so its result is a distance whatever the
// direction's length.
PhysicsBounds PhysicsBounds::FromCentre(Vec3 centre, Vec3 size)
{
	Vec3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
	return {centre - half, centre + half};
}

std::optional<float> PhysicsBounds::RayEntry(const Ray &ray) const
{
	const Vec3 &d = ray.direction;
	float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
	// Negated so that a NaN length is refused along with 0.
	if(!(length > 0.f) || !std::isfinite(length))
		return std::nullopt;
	const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
	const float direction[3] = {d.x / length, d.y / length, d.z / length};
	const float low[3] = {min.x, min.y, min.z};
	const float high[3] = {max.x, max.y, max.z};

	// Slabs: the ray is inside the box between the latest entry and the earliest exit.
	float enter = -std::numeric_limits<float>::infinity();
	float exit = std::numeric_limits<float>::infinity();
	for(int axis = 0; axis < 3; ++axis)
	{
		// A ray parallel to these planes would divide by zero; it either misses outright or leaves
		// the range as it is.
		if(direction[axis] == 0.f)
		{
			if(origin[axis] < low[axis] || origin[axis] > high[axis])
				return std::nullopt;
			continue;
		}
		float t1 = (low[axis] - origin[axis]) / direction[axis];
		float t2 = (high[axis] - origin[axis]) / direction[axis];
		// A negative direction meets the high face first: from 10 towards a box from 2 to 4, t1 is
		// 8 and t2 is 6, so it enters at 6.
		enter = std::max(enter, std::min(t1, t2));
		exit = std::min(exit, std::max(t1, t2));
	}
	// A negative entry means the origin is already inside or past the box.
	if(enter > exit || enter < 0.f)
		return std::nullopt;
	return enter;
}

bool PhysicsBounds::IntervalsOverlap(float aMin, float aMax, float bMin, float bMax)
{
	// A flat interval counts its ends: 2 to 2 overlaps 2 to 5, while 0 to 2 only touches it and
	// does not.
	if(aMin == aMax || bMin == bMax)
		return aMin <= bMax && bMin <= aMax;
	return aMin < bMax && bMin < aMax;
}

bool PhysicsBounds::Overlaps(const PhysicsBounds &other) const
{
	return IntervalsOverlap(min.x, max.x, other.min.x, other.max.x)
		   && IntervalsOverlap(min.y, max.y, other.min.y, other.max.y)
		   && IntervalsOverlap(min.z, max.z, other.min.z, other.max.z);
}

}  // namespace engine
