// RaycastHit.h
// The first collider a ray cast met: the collider, its object, the point where the ray enters
// its box and the distance from the ray's origin (world units). The pointers stay valid until
// the end of the frame; keep a Ref to hold on to the object longer.
#pragma once

#include "engine/Vec3.h"

namespace engine {

class BoxCollider;
class SceneObject;

struct RaycastHit {
	SceneObject *object = nullptr;
	BoxCollider *collider = nullptr;
	Vec3 point;
	float distance = 0.f;
};

}  // namespace engine
