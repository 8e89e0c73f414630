// PlayerHandSwipe.h
#pragma once

#include "engine/DragToMove.h"
#include "engine/PhysicsLayerMask.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vec2.h"

#include <memory>
#include <string>

namespace engine {
class CloneMap;
class Finger;
}  // namespace engine

namespace gridiron {

// The fling of a row wider than the screen. Instead of dragging the row, each frame turns the
// fingers' movement into a sideways velocity of the row's scroll body, which then glides on
// after the finger has gone, slowed by its drag and stopped by the bumpers. A fast flick keeps
// its speed through a frame in which the finger did not move; after a slow movement a still
// finger stops the row; a tap on the swipe bar stops it at once. The drag-to-move settings
// (a required selectable, fingers over UI left out, a required finger count) choose the
// fingers. The card drag switches the component off while any card is held. On the desktop the
// mouse wheel flings the row too: each notch gives it wheelSpeed, towards the row's later cards
// when the wheel turns down or right. Fingers and wheel fling the row only while its swipe bar
// is shown: a row that fits its screen never scrolls.
class PlayerHandSwipe : public engine::DragToMove {
public:
	// The tap handler: a tap whose ray first meets the swipe bar stops the row.
	void OnFingerTap(engine::Finger &finger);

	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const engine::CloneMap &map) override;

	// The tap ray's layers: every one but the layer that rays pass through.
	engine::PhysicsLayerMask tapLayers =
		engine::PhysicsLayerMask::AllExcept({std::string(engine::PhysicsLayerMask::kIgnoreRaycast)});
	float timeFactor = 100.f;
	engine::Vec2 prevDelta;  // the last finger movement the fling used, in pixels
	float slowMoveThreshold = 100.f;
	engine::Ref<engine::SceneObject> swipeBar;
	float wheelSpeed = 50.f;  // world units a second per notch of the mouse wheel

protected:
	void Update(float dt) override;
	// Idle without fingers; the input asks for the frames while one is down.
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override;
	void OnShown() override;
	void OnHidden() override;
	void OnDestroyed() override;

private:
	void StopTapListening();
	// Whether the row scrolls at all: only while its swipe bar is shown.
	bool Scrolls() const;
	// The wheel's fling; true when the wheel turned this frame.
	bool FlingByWheel();

	int tapSubscription = 0;
};

}  // namespace gridiron
