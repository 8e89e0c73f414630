// BoxCollider.h
// A box that ray casts hit and rigid bodies bump into. It is given in the object's own space
// (a centre and a size) and taken axis-aligned in world space from the object's world
// position and world scale; rotation does not turn it. Solid colliders stop rigid bodies;
// triggers (isTrigger) only take ray hits. A collider on a hidden object, or a disabled one,
// takes part in nothing.
#pragma once

#include "engine/Component.h"
#include "engine/PhysicsBounds.h"
#include "engine/Vec3.h"

#include <memory>

namespace engine {

class BoxCollider final : public Component {
public:
	BoxCollider() = default;
	BoxCollider(Vec3 centre, Vec3 size, bool isTrigger = false);

	// The box in world space.
	PhysicsBounds WorldBounds() const;
	// Whether it is on a shown object and enabled.
	bool IsLive() const;
	bool IsSolid() const { return !isTrigger; }

	std::unique_ptr<Component> Clone() const override;

	// In the object's space: the box's centre and full size.
	Vec3 centre;
	Vec3 size{1.f, 1.f, 1.f};
	// Hit by rays but passed through by rigid bodies.
	bool isTrigger = false;
};

}  // namespace engine
