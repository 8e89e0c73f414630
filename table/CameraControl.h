// CameraControl.h
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"

namespace engine {
class Engine;
class Screen;
}  // namespace engine

namespace gridiron {

// Frames the table camera for the screen's shape once, when the camera object wakes, before
// any start step of the table reads the view: the table is laid out for a width of 1.6
// heights. A wider screen shows it as it is; a screen between 1.34 and 1.6 keeps the 1.6
// picture with equal bars above and below; a nearly square one (1.34 or less) gets a taller
// view in which the 1.6 width fits. A window can change its size and shape at any time, so the
// camera is framed again, from the size and viewport the scene gave it, whenever the screen's
// pixels change.
class CameraControl : public engine::Component {
public:
	// The aspect the table is laid out for, and the bounds of the two other framings.
	static constexpr double kTableAspect = 1.6;
	static constexpr double kSquareAspect = 1.34;
	// From this diagonal on, in inches, a screen is a tablet's.
	static constexpr double kTabletDiagonal = 6.;

	// The camera's framing for a screen: its viewport, and what its orthographic size is
	// divided by.
	struct Framing {
		engine::Camera::ViewportRect viewport;
		double sizeDivisor = 1.;
	};

	// The screen classes, from the pixels (and the density, for the tablet).
	static bool IsIPad(const engine::Screen &screen);
	static bool IsLongPhone(const engine::Screen &screen);
	static bool IsTablet(const engine::Screen &screen);
	// Width over height of the screen in pixels.
	static double AspectOf(const engine::Screen &screen);
	// The framing of a screen of aspect a, starting from the full viewport.
	static Framing FrameFor(double aspect);
	// The main camera (or nullptr), framed for the screen as it is now: what follows the
	// camera's view or picture asks here, as in the frame of a resize its step may run before
	// the camera's.
	static engine::Camera *FramedMain(engine::Engine &engine);

	// Frames the camera again when the screen's pixels differ from those it was framed for.
	void FollowScreen();

protected:
	void Awake() override;
	// Between resizes it sleeps on the screen's ViewWakes().
	void Update(float dt) override;
	// A frame only when the screen's pixels differ from those framed for: a resize comes as an
	// event, which runs a frame.
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override;

private:
	void Frame(engine::Camera &camera);

	// What the scene gave the camera, and the screen it was last framed for.
	float baseOrthographicSize = 0.f;
	engine::Camera::ViewportRect baseViewport;
	int framedWidth = 0;
	int framedHeight = 0;
	bool awake = false;
};

}  // namespace gridiron
