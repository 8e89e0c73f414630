// Camera.h
// An orthographic camera looking along +z (into the scene) from its object's world position;
// rotation does not turn it. orthographicSize is half the height of the view in world units;
// the aspect comes from the pixels of its viewport on the engine's screen, so the view's
// width follows the screen's shape. The viewport rectangle is normalised (0 to 1 across and
// up the screen).
//
// Coordinates: viewport points run 0 to 1 across and up the camera's own viewport, screen
// points are pixels from the bottom-left corner (see Screen.h); both carry in z the distance
// in front of the camera along its forward axis.
//
// The main camera is one per Engine: the one set with SetMain() while it lives, otherwise the
// first shown, enabled camera of the active scene (then of the kept objects) in scene order.
// Whatever may change the main camera's view wakes the screen's ViewWakes(): a camera's size
// or viewport set to a new value, a camera shown, hidden or destroyed, the main camera set.
#pragma once

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/Vec3.h"

#include <memory>

namespace engine {

class Engine;
template <class T>
class ComponentRegistryBuilder;

class Camera final : public Component {
public:
	// The part of the screen the camera draws into, normalised.
	struct ViewportRect {
		float x = 0.f;
		float y = 0.f;
		float width = 1.f;
		float height = 1.f;

		friend bool operator==(const ViewportRect &, const ViewportRect &) = default;
	};

	// The main camera.
	static Camera *Main(Engine &engine);
	static void SetMain(Engine &engine, Camera *camera);
	// Whether the main camera's view changes only with a wake of the screen's ViewWakes(): not
	// while two cameras are shown and none is set as main, since enabling or disabling one of
	// them hands the view to another unannounced.
	static bool ViewChangesWake(Engine &engine);

	// The fields a scene sets, for the type's registration.
	static void DescribeFields(ComponentRegistryBuilder<Camera> &type);

	// Half the view's height in world units.
	float OrthographicSize() const { return orthographicSize; }
	void SetOrthographicSize(float size);
	const ViewportRect &Viewport() const { return viewport; }
	void SetViewport(const ViewportRect &rect);

	// The view's shape: width over height of the viewport in pixels, and its size in world units.
	float Aspect() const;
	float ViewHeight() const { return orthographicSize * 2.f; }
	float ViewWidth() const { return ViewHeight() * Aspect(); }

	// Conversions between world, viewport and screen points.
	Vec3 WorldToViewport(Vec3 world) const;
	Vec3 ViewportToWorld(Vec3 viewport) const;
	Vec3 ViewportToScreen(Vec3 viewport) const;
	Vec3 ScreenToViewport(Vec3 screen) const;
	Vec3 WorldToScreen(Vec3 world) const;
	Vec3 ScreenToWorld(Vec3 screen) const;
	// A ray from the near plane through a screen point, along the camera's forward axis (+z).
	Ray ScreenPointToRay(Vec3 screen) const;

	std::unique_ptr<Component> Clone() const override;

	// Distance of the near plane in front of the camera, where screen rays start.
	float nearClipPlane = 0.3f;
	float farClipPlane = 1000.f;

private:
	void OnShown() override;
	void OnHidden() override;
	void OnDestroyed() override;

	float orthographicSize = 5.f;
	ViewportRect viewport;
};

}  // namespace engine
