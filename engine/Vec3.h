// Vec3.h
// A position, scale or set of Euler angles in three components. Plain values: every
// operation is component-wise except the products with a scalar.
#pragma once

namespace engine {

struct Vec3 {
	float x = 0.f;
	float y = 0.f;
	float z = 0.f;

	// Arithmetic.
	constexpr Vec3 operator+(const Vec3 &other) const { return {x + other.x, y + other.y, z + other.z}; }
	constexpr Vec3 operator-(const Vec3 &other) const { return {x - other.x, y - other.y, z - other.z}; }
	constexpr Vec3 operator-() const { return {-x, -y, -z}; }
	constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
	constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
	constexpr Vec3 &operator+=(const Vec3 &other) { return *this = *this + other; }
	constexpr Vec3 &operator-=(const Vec3 &other) { return *this = *this - other; }

	// Exact comparison; animations that must land on a value set it exactly.
	constexpr bool operator==(const Vec3 &other) const = default;
};

constexpr Vec3 operator*(float factor, const Vec3 &v)
{
	return v * factor;
}

// The component-wise product, as used for nested scales.
constexpr Vec3 Scale(const Vec3 &a, const Vec3 &b)
{
	return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// The point at fraction t of the way from a to b (t is not clamped, so overshooting easings work).
constexpr Vec3 Lerp(const Vec3 &a, const Vec3 &b, float t)
{
	return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace engine
