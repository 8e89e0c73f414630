// Camera.cpp
#include "engine/Camera.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <cstdint>

namespace engine {

namespace {

const ComponentRegistry::Registration<Camera> kCameraType("Camera", &Camera::DescribeFields);

// The engine's service that remembers the camera set as main.
struct MainCameraSlot {
	Ref<Camera> camera;
	// The camera the scene walk found, good while the tree is unchanged (a hand row asks
	// every frame).
	Ref<Camera> found;
	std::uint64_t foundAt = 0;
	// The cameras between their OnShown() and OnHidden(), enabled or not.
	int shownCount = 0;
};

void WakeViewFollowers(Engine &engine)
{
	Screen::Of(engine).ViewWakes().WakeAll();
}

// The first enabled camera of the shown subtree, in the order of the scene walk: the object's
// own components first, then its children depth-first.
Camera *FirstEnabledCamera(const SceneObject &object)
{
	if(!object.IsActiveInHierarchy())
		return nullptr;
	Camera *found = nullptr;
	object.ForEachComponent<Camera>([&found](Camera &camera) {
		if(!found && camera.IsEnabled())
			found = &camera;
	});
	for(int i = 0; !found && i < object.ChildCount(); ++i)
		found = FirstEnabledCamera(object.GetChild(i));
	return found;
}

}  // namespace

Camera *Camera::Main(Engine &engine)
{
	MainCameraSlot &slot = engine.Service<MainCameraSlot>();
	if(Camera *set = slot.camera.Get())
		return set;
	if(slot.foundAt == engine.TreeVersion())
		return slot.found.Get();
	slot.foundAt = engine.TreeVersion();
	Camera *found = nullptr;
	for(const Scene *scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().KeptObjects()})
		for(int i = 0; !found && i < scene->RootCount(); ++i)
			found = FirstEnabledCamera(scene->GetRoot(i));
	// Most walks find the camera found before: its reference is kept.
	if(found != slot.found.Get())
		slot.found = Ref<Camera>(found);
	return found;
}

void Camera::SetMain(Engine &engine, Camera *camera)
{
	engine.Service<MainCameraSlot>().camera = Ref<Camera>(camera);
	WakeViewFollowers(engine);
}

bool Camera::ViewChangesWake(Engine &engine)
{
	const MainCameraSlot &slot = engine.Service<MainCameraSlot>();
	return slot.camera.Get() || slot.shownCount <= 1;
}

void Camera::DescribeFields(ComponentRegistryBuilder<Camera> &type)
{
	type.Field("orthographicSize", &Camera::orthographicSize)
		.Field("nearClipPlane", &Camera::nearClipPlane)
		.Field("farClipPlane", &Camera::farClipPlane);
}

void Camera::SetOrthographicSize(float size)
{
	if(size == orthographicSize)
		return;
	orthographicSize = size;
	WakeViewFollowers(GetEngine());
}

void Camera::SetViewport(const ViewportRect &rect)
{
	if(rect == viewport)
		return;
	viewport = rect;
	WakeViewFollowers(GetEngine());
}

float Camera::Aspect() const
{
	const Screen &screen = Screen::Of(GetEngine());
	return (static_cast<float>(screen.Width()) * viewport.width)
		   / (static_cast<float>(screen.Height()) * viewport.height);
}

Vec3 Camera::WorldToViewport(Vec3 world) const
{
	Vec3 eye = GetObject().WorldPosition();
	return {(world.x - eye.x) / ViewWidth() + 0.5f, (world.y - eye.y) / ViewHeight() + 0.5f, world.z - eye.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const
{
	Vec3 eye = GetObject().WorldPosition();
	return {eye.x + (viewport.x - 0.5f) * ViewWidth(), eye.y + (viewport.y - 0.5f) * ViewHeight(),
		eye.z + viewport.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const
{
	const Screen &screen = Screen::Of(GetEngine());
	return {(viewport.x + point.x * viewport.width) * static_cast<float>(screen.Width()),
		(viewport.y + point.y * viewport.height) * static_cast<float>(screen.Height()), point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 screen) const
{
	const Screen &metrics = Screen::Of(GetEngine());
	return {(screen.x / static_cast<float>(metrics.Width()) - viewport.x) / viewport.width,
		(screen.y / static_cast<float>(metrics.Height()) - viewport.y) / viewport.height, screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const
{
	return ViewportToScreen(WorldToViewport(world));
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const
{
	return ViewportToWorld(ScreenToViewport(screen));
}

Ray Camera::ScreenPointToRay(Vec3 screen) const
{
	Vec3 onNearPlane = ScreenToWorld({screen.x, screen.y, nearClipPlane});
	return {onNearPlane, {0.f, 0.f, 1.f}};
}

std::unique_ptr<Component> Camera::Clone() const
{
	return std::make_unique<Camera>(*this);
}

void Camera::OnShown()
{
	++GetEngine().Service<MainCameraSlot>().shownCount;
	WakeViewFollowers(GetEngine());
}

void Camera::OnHidden()
{
	--GetEngine().Service<MainCameraSlot>().shownCount;
	WakeViewFollowers(GetEngine());
}

void Camera::OnDestroyed()
{
	// A camera set as main may die hidden.
	WakeViewFollowers(GetEngine());
}

}  // namespace engine
