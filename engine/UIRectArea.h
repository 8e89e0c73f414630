// UIRectArea.h
// An axis-aligned rectangle by its least and greatest corners, in whichever units its user
// works in (a rect's own units, canvas units or screen pixels). Edges count as inside, so a
// press on a button's border hits it; the empty area contains no point at all.
#pragma once

#include "engine/Vec2.h"

#include <algorithm>
#include <optional>

namespace engine {

struct UIRectArea {
	Vec2 min;
	Vec2 max;

	// The area that contains nothing (its corners crossed).
	static constexpr UIRectArea Empty() { return {{1.f, 1.f}, {0.f, 0.f}}; }

	// Shape.
	constexpr float Width() const { return max.x - min.x; }
	constexpr float Height() const { return max.y - min.y; }
	constexpr Vec2 Size() const { return max - min; }
	constexpr Vec2 Centre() const { return (min + max) * 0.5f; }

	// Tests.
	constexpr bool Contains(Vec2 point) const
	{
		return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
	}
	// The common part, or nothing when the two do not meet.
	constexpr std::optional<UIRectArea> Intersect(const UIRectArea &other) const
	{
		UIRectArea common{{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
			{std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
		if(common.min.x > common.max.x || common.min.y > common.max.y)
			return std::nullopt;
		return common;
	}

	constexpr bool operator==(const UIRectArea &other) const = default;
};

}  // namespace engine
