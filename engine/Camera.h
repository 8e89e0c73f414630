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
#pragma once

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/Vec3.h"

#include <memory>

namespace engine {

class Engine;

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

	// Half the view's height in world units.
	float orthographicSize = 5.f;
	ViewportRect viewport;
	// Distance of the near plane in front of the camera, where screen rays start.
	float nearClipPlane = 0.3f;
	float farClipPlane = 1000.f;
};

}  // namespace engine
