// RigidBody.h
// A body that glides along x: each frame (in the per-frame phase) its velocity is damped by
// the linear drag, v := v / (1 + drag * dt), and its object moves by v.x * dt in world x
// (the velocity's y and z are kept but not applied). Its collider is every solid collider on
// its object and the object's shown descendants; when a move would make one of them overlap
// a solid collider elsewhere in the scene (the hand's bumpers), the body stops at the contact
// and its velocity becomes 0. A collider it already overlaps does not hold it.
//
// Kinematic: the body stays where it is put. Making it kinematic zeroes the velocity, so a
// glide interrupted by a deal does not carry on across the freshly laid-out row; a velocity
// set while it is kinematic takes effect once it is not.
#pragma once

#include "engine/Component.h"
#include "engine/Vec3.h"

#include <memory>

namespace engine {

class RigidBody final : public Component {
public:
	// Motion.
	Vec3 Velocity() const { return velocity; }
	void SetVelocity(Vec3 velocity) { this->velocity = velocity; }
	bool IsKinematic() const { return isKinematic; }
	void SetKinematic(bool kinematic);

	std::unique_ptr<Component> Clone() const override;

	// World units per second.
	Vec3 velocity;
	// Linear drag, per second.
	float drag = 0.f;
	bool isKinematic = false;

protected:
	void Update(float dt) override;
	// Every frame while it moves.
	double NextUpdateDue() const override;

private:
	// How far the body can move along x (towards the sign of want) before a solid collider
	// stops it; want itself when nothing is in the way.
	float FreeTravel(float want) const;
};

}  // namespace engine
