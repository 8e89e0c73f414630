// Physics.cpp
#include "engine/Physics.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <cmath>

namespace engine {

// Finds the nearest box on a ray by testing the live colliders whose layer the mask takes.
// RaycastFromScreen() only makes the ray from the main camera and hands it to Raycast().
// LiveColliders() walks the scenes anew for each cast, so no list has to be kept up to date as
// objects come and go.
Physics::Physics(Engine &engine)
	: engine(engine)
{}

Physics &Physics::Of(Engine &engine)
{
	return engine.Service<Physics>();
}

std::optional<RaycastHit> Physics::Raycast(const Ray &ray, const PhysicsLayerMask &mask) const
{
	std::optional<RaycastHit> best;
	for(BoxCollider *collider : LiveColliders())
	{
		SceneObject &object = collider->GetObject();
		if(!mask.Contains(object.GetLayer()))
			continue;
		std::optional<float> distance = collider->WorldBounds().RayEntry(ray);
		if(!distance || (best && *distance >= best->distance))
			continue;
		best = RaycastHit{&object, collider, {}, *distance};
	}
	if(best)
	{
		const Vec3 &d = ray.direction;
		float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
		// RayEntry() measures along the normalised direction, so dividing by the length gives the
		// multiple of the direction as given: length 2 and distance 6 make 3. The length is not 0
		// here, since such a ray hits nothing.
		best->point = ray.PointAt(best->distance / length);
	}
	return best;
}

std::optional<RaycastHit> Physics::RaycastFromScreen(Vec3 screenPoint, const PhysicsLayerMask &mask) const
{
	Camera *camera = Camera::Main(engine);
	if(!camera)
		return std::nullopt;
	return Raycast(camera->ScreenPointToRay(screenPoint), mask);
}

std::vector<BoxCollider *> Physics::LiveColliders() const
{
	std::vector<BoxCollider *> live;
	// This order settles ties in Raycast(), which replaces a hit only by a strictly nearer one.
	for(const Scene *scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().KeptObjects()})
		for(int i = 0; i < scene->RootCount(); ++i)
			for(BoxCollider *collider : scene->GetRoot(i).GetComponentsInChildren<BoxCollider>())
				if(collider->IsLive())
					live.push_back(collider);
	return live;
}

}  // namespace engine
