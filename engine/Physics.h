// Physics.h
// The engine's ray casts against box colliders (one service per Engine, Physics::Of). A cast
// looks at the live colliders of the active scene and of the objects kept across loads,
// triggers included, without a length limit, and reports the nearest box the ray enters;
// of boxes entered at the same distance the first in scene order wins. Hidden objects and
// disabled colliders never collide.
#pragma once

#include "engine/PhysicsLayerMask.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"
#include "engine/Vec3.h"

#include <optional>
#include <vector>

namespace engine {

class BoxCollider;
class Engine;

class Physics {
public:
	explicit Physics(Engine &engine);

	// The engine's physics.
	static Physics &Of(Engine &engine);

	// Ray casts: a given ray, or one from a screen point (pixels) through the main camera
	// (nothing without a main camera).
	std::optional<RaycastHit> Raycast(const Ray &ray, const PhysicsLayerMask &mask = {}) const;
	std::optional<RaycastHit> RaycastFromScreen(Vec3 screenPoint, const PhysicsLayerMask &mask = {}) const;

	// Every live collider, in scene order (the active scene, then the kept objects).
	std::vector<BoxCollider *> LiveColliders() const;

private:
	Engine &engine;
};

}  // namespace engine
