// Vec2.h
// A point, size or movement in two components: screen pixels (from the bottom-left corner,
// y up), canvas units, anchors and pivots. Plain values like Vec3; every operation is
// component-wise except the products with a scalar.
#pragma once

#include "engine/Vec3.h"

#include <cmath>

namespace engine {

struct Vec2 {
	float x = 0.f;
	float y = 0.f;

	// Arithmetic.
	constexpr Vec2 operator+(const Vec2 &other) const { return {x + other.x, y + other.y}; }
	constexpr Vec2 operator-(const Vec2 &other) const { return {x - other.x, y - other.y}; }
	constexpr Vec2 operator-() const { return {-x, -y}; }
	constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
	constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
	constexpr Vec2 &operator+=(const Vec2 &other) { return *this = *this + other; }
	constexpr Vec2 &operator-=(const Vec2 &other) { return *this = *this - other; }

	// Length.
	float Length() const { return std::hypot(x, y); }
	constexpr float SquaredLength() const { return x * x + y * y; }

	// To and from the camera's three-component points; z is the depth in front of the camera.
	constexpr Vec3 ToVec3(float z = 0.f) const { return {x, y, z}; }
	static constexpr Vec2 FromVec3(const Vec3 &v) { return {v.x, v.y}; }

	constexpr bool operator==(const Vec2 &other) const = default;
};

constexpr Vec2 operator*(float factor, const Vec2 &v)
{
	return v * factor;
}

// The component-wise product, for anchors applied to sizes.
constexpr Vec2 Scale(const Vec2 &a, const Vec2 &b)
{
	return {a.x * b.x, a.y * b.y};
}

}  // namespace engine
