// EventSystemPointer.h
// What a pointer event tells its handler: which finger (0 is the mouse), where it is now and
// where it was pressed (screen pixels), how far it moved since the last event, and the
// objects the press found: the raycast target under it and the handler objects that take
// its press, click and drag. Handlers receive it by reference and must not keep it.
#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vec2.h"

namespace engine {

struct EventSystemPointer {
	int finger = 0;
	Vec2 position;
	Vec2 pressPosition;
	Vec2 delta;
	// The topmost raycast target under the press (empty when the press missed the UI).
	Ref<SceneObject> pressTarget;
	// The first object from the target up that takes each kind of event.
	Ref<SceneObject> pressHandler;
	Ref<SceneObject> clickHandler;
	Ref<SceneObject> dragHandler;
	// Moved past the drag threshold: a drag, and no click at the release.
	bool dragging = false;
};

}  // namespace engine
