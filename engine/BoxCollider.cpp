// BoxCollider.cpp
#include "engine/BoxCollider.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// Registers the box's scene fields and works out its world box and liveness when asked, from the
// object's current state, with nothing cached.
const ComponentRegistry::Registration<BoxCollider> kBoxColliderType("BoxCollider", [](auto &type) {
	type.Field("centre", &BoxCollider::centre)
		.Field("size", &BoxCollider::size)
		.Field("isTrigger", &BoxCollider::isTrigger);
});

}  // namespace

BoxCollider::BoxCollider(Vec3 centre, Vec3 size, bool isTrigger)
	: centre(centre)
	, size(size)
	, isTrigger(isTrigger)
{}

PhysicsBounds BoxCollider::WorldBounds() const
{
	const SceneObject &object = GetObject();
	Vec3 scale = object.WorldScale();
	// The centre offset is scaled as well as the size: at world scale 2, centre x 1 and width 1
	// give a box 2 wide, centred 2 from the object.
	return PhysicsBounds::FromCentre(object.WorldPosition() + Scale(scale, centre), Scale(scale, size));
}

bool BoxCollider::IsLive() const
{
	// Attachment is tested first because the later tests need the object.
	return IsAttached() && IsEnabled() && GetObject().IsActiveInHierarchy() && !GetObject().IsDestroyed();
}

std::unique_ptr<Component> BoxCollider::Clone() const
{
	return std::make_unique<BoxCollider>(*this);
}

}  // namespace engine
