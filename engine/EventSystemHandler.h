// EventSystemHandler.h
// The mixin through which a component takes pointer events from the EventSystem:
//     class Background : public engine::Component, public engine::EventSystemHandler
// Each event goes to the first object, from the raycast target up through its ancestors,
// that carries an enabled component handling that kind; every such handler on that object
// receives it, in component order. Handles() says which kinds a component takes; the
// matching On... method is then called. Press, release and drag go to the objects the press
// found (even when the pointer has left them); a click only when the release finds the same
// click object under the pointer and the press did not become a drag.
#pragma once

#include "engine/EventSystemPointer.h"

namespace engine {

class EventSystemHandler {
public:
	enum class Kind { Down, Up, Click, BeginDrag, Drag, EndDrag };

	virtual ~EventSystemHandler() = default;

	// Which kinds this component takes.
	virtual bool Handles(Kind kind) const = 0;

	// The events; each runs only for the kinds Handles() accepts.
	virtual void OnPointerDown(const EventSystemPointer &pointer) { (void)pointer; }
	virtual void OnPointerUp(const EventSystemPointer &pointer) { (void)pointer; }
	virtual void OnPointerClick(const EventSystemPointer &pointer) { (void)pointer; }
	virtual void OnBeginDrag(const EventSystemPointer &pointer) { (void)pointer; }
	virtual void OnDrag(const EventSystemPointer &pointer) { (void)pointer; }
	virtual void OnEndDrag(const EventSystemPointer &pointer) { (void)pointer; }
};

}  // namespace engine
