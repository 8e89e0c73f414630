// EventSystem.h
// Turns the touch input's pointers into UI events (see EventSystemHandler.h). A press goes to
// the topmost raycast target under it: among the shown canvases the last drawn (highest sort
// order, then scene order), within a canvas the last in hierarchy order, counting only shown,
// enabled graphics marked as raycast targets, not under a CanvasGroup that lets raycasts
// through, and inside the viewports of the scroll views above them.
//
// A pointer that moves at least pixelDragThreshold pixels away from its press point becomes
// a drag: its drag handler gets BeginDrag, then Drag on every move and EndDrag at the
// release, and the release makes no click. One event system serves an engine at a time: the
// first shown, enabled one of the active scene, then of the objects kept across loads.
#pragma once

#include "engine/Component.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventSystemPointer.h"
#include "engine/Vec2.h"

#include <map>
#include <memory>

namespace engine {

class Engine;
class SceneObject;

class EventSystem final : public Component {
public:
	static constexpr int kDefaultPixelDragThreshold = 10;

	// The one serving the engine now, or nullptr.
	static EventSystem *Current(Engine &engine);

	// The UI raycast: the topmost target under a screen point, or nullptr; whether there is one.
	static SceneObject *RaycastUi(Engine &engine, Vec2 screenPoint);
	static bool IsOverUi(Engine &engine, Vec2 screenPoint);
	// The first object from `from` up with an enabled handler of the kind, or nullptr.
	static SceneObject *FindHandlerObject(SceneObject *from, EventSystemHandler::Kind kind);

	// Pointers, as the touch input reports them.
	void PointerDown(int finger, Vec2 screenPoint);
	void PointerMove(int finger, Vec2 screenPoint);
	void PointerUp(int finger, Vec2 screenPoint);
	// The pointer of a finger that is down, or nullptr.
	const EventSystemPointer *FindPointer(int finger) const;

	std::unique_ptr<Component> Clone() const override;

	int pixelDragThreshold = kDefaultPixelDragThreshold;

protected:
	// Presses in progress end without release events when the system goes away.
	void OnHidden() override;

private:
	// Every enabled handler of the kind on the object, in component order.
	static void Send(SceneObject *object, EventSystemHandler::Kind kind, const EventSystemPointer &pointer);

	std::map<int, EventSystemPointer> pointers;
};

}  // namespace engine
