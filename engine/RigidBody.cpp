// RigidBody.cpp
#include "engine/RigidBody.h"

#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Moves its object along x by its velocity, slowed by drag and stopped by solid colliders.
// Update() asks FreeTravel() how much of the frame's step is clear and drops the velocity when it
// is cut short. A body that is kinematic or at rest reports itself due only on a change, so it
// needs no update each frame.
const ComponentRegistry::Registration<RigidBody> kRigidBodyType("RigidBody", [](auto &type) {
	type.Field("velocity", &RigidBody::velocity)
		.Field("drag", &RigidBody::drag)
		.Field("isKinematic", &RigidBody::isKinematic);
});

}  // namespace

void RigidBody::SetKinematic(bool kinematic)
{
	// Velocity is cleared only on the switch to kinematic, so a body made dynamic again starts
	// from rest.
	if(kinematic && !isKinematic)
		velocity = {};
	isKinematic = kinematic;
}

std::unique_ptr<Component> RigidBody::Clone() const
{
	return std::make_unique<RigidBody>(*this);
}

double RigidBody::NextUpdateDue() const
{
	return isKinematic || velocity == Vec3{} ? Scheduler::kDueOnChange : Scheduler::kDueNextFrame;
}

bool RigidBody::IdleAfterChange() const
{
	return NextUpdateDue() == Scheduler::kDueOnChange;
}

void RigidBody::Update(float dt)
{
	if(isKinematic || !(dt > 0.f))
		return;
	// Dividing keeps the sign however large the drag: velocity 10, drag 2 and dt 0.5 give 10 / 2 =
	// 5.
	velocity = velocity / (1.f + std::max(drag, 0.f) * dt);
	float want = velocity.x * dt;
	if(want == 0.f)
		return;
	float travel = FreeTravel(want);
	SceneObject &object = GetObject();
	Vec3 position = object.WorldPosition();
	object.SetWorldPosition({position.x + travel, position.y, position.z});
	// The exact comparison works because FreeTravel() returns want itself unless a collider
	// shortened it.
	if(travel != want)
		velocity = {};
}

float RigidBody::FreeTravel(float want) const
{
	const SceneObject &self = GetObject();
	std::vector<PhysicsBounds> own;
	std::vector<PhysicsBounds> others;
	for(BoxCollider *collider : Physics::Of(GetEngine()).LiveColliders())
	{
		if(!collider->IsSolid())
			continue;
		const SceneObject &holder = collider->GetObject();
		// Colliders on descendants count as the body's own, so it is not blocked by its own parts.
		bool mine = &holder == &self || holder.IsDescendantOf(self);
		(mine ? own : others).push_back(collider->WorldBounds());
	}

	float travel = want;
	for(const PhysicsBounds &body : own)
		for(const PhysicsBounds &stop : others)
		{
			if(!PhysicsBounds::IntervalsOverlap(body.min.y, body.max.y, stop.min.y, stop.max.y)
				|| !PhysicsBounds::IntervalsOverlap(body.min.z, body.max.z, stop.min.z, stop.max.z))
				continue;
			// Only a stop wholly ahead limits the step: with body.max.x 2, stop.min.x 5 and want
			// 4, travel is 3. One touching ahead gives 0, and one already overlapping in x is
			// ignored.
			if(want > 0.f && body.max.x <= stop.min.x)
				travel = std::min(travel, stop.min.x - body.max.x);
			else if(want < 0.f && body.min.x >= stop.max.x)
				travel = std::max(travel, stop.max.x - body.min.x);
		}
	return travel;
}

}  // namespace engine
