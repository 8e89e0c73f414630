// EventSystem.cpp
#include "engine/EventSystem.h"

#include "engine/Canvas.h"
#include "engine/CanvasGraphic.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/UIRect.h"

#include <optional>
#include <vector>

namespace engine {

namespace {

// Turns finger presses, moves and releases into calls on handler components. A press casts down
// through the canvases, climbs from the hit object to find who handles each kind, and stores the
// result per finger; later moves and releases work from that stored record instead of casting
// again, except that a click casts once more to compare. A move or release for a finger with no
// record does nothing, so PointerDown() has to come first.
const ComponentRegistry::Registration<EventSystem> kEventSystemType(
	"EventSystem", [](auto &type) { type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); });

using Kind = EventSystemHandler::Kind;

// What the walk needs of an object's components, in one pass without allocating.
struct Parts {
	bool target = false;
	bool letsThrough = false;
	bool clips = false;
};

// The flags add up over the components: one raycastable graphic is enough to make the object a
// target, and one enabled group that doesn't block is enough to let rays through.
Parts PartsOf(const SceneObject &object)
{
	Parts parts;
	for(int i = 0; i < object.ComponentCount(); ++i)
	{
		const Component &component = object.GetComponentAt(i);
		if(const auto *graphic = dynamic_cast<const CanvasGraphic *>(&component))
			parts.target = parts.target || graphic->IsRaycastable();
		else if(const auto *group = dynamic_cast<const CanvasGroup *>(&component))
			parts.letsThrough = parts.letsThrough || (group->IsEnabled() && !group->blocksRaycasts);
		else if(dynamic_cast<const ScrollView *>(&component))
			parts.clips = true;
	}
	return parts;
}

// The topmost target in the subtree: later children lie over earlier ones and over their
// parent. Points and areas are in canvas units; `clip` is the canvas area the scroll views
// above leave (nothing: unclipped).
SceneObject *TopmostIn(
	SceneObject &object, const UIRect::Layout &layout, Vec2 point, const std::optional<UIRectArea> &clip)
{
	if(!object.IsActiveInHierarchy())
		return nullptr;
	Parts parts = PartsOf(object);
	// Ends the walk for the whole subtree, so a group further down that blocks raycasts can't
	// bring its part back.
	if(parts.letsThrough)
		return nullptr;
	UIRectArea area = layout.CanvasArea();
	std::optional<UIRectArea> childClip = clip;
	// Areas that don't overlap must give an empty clip, not nullopt, which would mean unclipped
	// and make everything below hittable again.
	if(parts.clips)
		childClip = clip ? clip->Intersect(area).value_or(UIRectArea::Empty()) : area;
	// Outside a clip, nothing below can be hit either.
	if(!childClip || childClip->Contains(point))
		for(int i = object.ChildCount() - 1; i >= 0; --i)
		{
			SceneObject &child = object.GetChild(i);
			if(!child.IsActiveInHierarchy())
				continue;
			if(SceneObject *hit = TopmostIn(child, UIRect::ChildLayout(layout, child), point, childClip))
				return hit;
		}
	// Tested against the clip from above, not childClip: a scroll view limits its children, not
	// itself. The children were tried first, even with the point outside this area, since they may
	// reach beyond it.
	if(parts.target && area.Contains(point) && (!clip || clip->Contains(point)))
		return &object;
	return nullptr;
}

// The cast goes sideways from Component to the mixin and gives null for a component that doesn't
// inherit it.
bool HandlesKind(const Component &component, Kind kind)
{
	const auto *handler = dynamic_cast<const EventSystemHandler *>(&component);
	return handler && component.IsEnabled() && handler->Handles(kind);
}

}  // namespace

EventSystem *EventSystem::Current(Engine &engine)
{
	for(const Scene *scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().KeptObjects()})
		for(int i = 0; i < scene->RootCount(); ++i)
			for(EventSystem *system : scene->GetRoot(i).GetComponentsInChildren<EventSystem>())
				if(system->IsEnabled())
					return system;
	return nullptr;
}

SceneObject *EventSystem::RaycastUi(Engine &engine, Vec2 screenPoint)
{
	std::vector<Canvas *> canvases = Canvas::SortedCanvases(engine);
	for(auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
	{
		// Converted anew for each canvas, since each has its own units.
		Vec2 point = (*canvas)->ScreenToCanvas(screenPoint);
		if(SceneObject *hit =
				TopmostIn((*canvas)->GetObject(), UIRect::CanvasLayout(**canvas), point, std::nullopt))
			return hit;
	}
	return nullptr;
}

bool EventSystem::IsOverUi(Engine &engine, Vec2 screenPoint)
{
	return RaycastUi(engine, screenPoint) != nullptr;
}

// A null start, as from a raycast that hit nothing, gives nullptr.
SceneObject *EventSystem::FindHandlerObject(SceneObject *from, Kind kind)
{
	for(SceneObject *at = from; at; at = at->GetParent())
		for(int i = 0; i < at->ComponentCount(); ++i)
			if(HandlesKind(at->GetComponentAt(i), kind))
				return at;
	return nullptr;
}

void EventSystem::PointerDown(int finger, Vec2 screenPoint)
{
	EventSystemPointer pointer;
	pointer.finger = finger;
	pointer.position = screenPoint;
	pointer.pressPosition = screenPoint;
	SceneObject *target = RaycastUi(GetEngine(), screenPoint);
	pointer.pressTarget = target;
	pointer.pressHandler = FindHandlerObject(target, Kind::Down);
	pointer.clickHandler = FindHandlerObject(target, Kind::Click);
	// Looked up by Drag alone: BeginDrag and EndDrag go to this same object, so a handler that
	// takes only those two isn't found by itself.
	pointer.dragHandler = FindHandlerObject(target, Kind::Drag);
	// Stored before the event goes out, so that FindPointer() already knows the finger while the
	// handler runs. A second press of the same finger replaces its record.
	EventSystemPointer &stored = pointers[finger] = pointer;
	Send(stored.pressHandler.Get(), Kind::Down, stored);
}

void EventSystem::PointerMove(int finger, Vec2 screenPoint)
{
	auto found = pointers.find(finger);
	if(found == pointers.end())
		return;
	EventSystemPointer &pointer = found->second;
	pointer.delta = screenPoint - pointer.position;
	pointer.position = screenPoint;
	if(!pointer.dragging)
	{
		// Compared as squares, which saves a root. With a threshold of 10, a press at (100, 100)
		// moved to (106, 108) gives 36 + 64 = 100, not below 100, so the drag begins.
		float threshold = static_cast<float>(pixelDragThreshold);
		if((screenPoint - pointer.pressPosition).SquaredLength() < threshold * threshold
			|| pointer.delta == Vec2{})
			return;
		pointer.dragging = true;
		Send(pointer.dragHandler.Get(), Kind::BeginDrag, pointer);
	}
	Send(pointer.dragHandler.Get(), Kind::Drag, pointer);
}

void EventSystem::PointerUp(int finger, Vec2 screenPoint)
{
	auto found = pointers.find(finger);
	if(found == pointers.end())
		return;
	if(found->second.position != screenPoint)
		PointerMove(finger, screenPoint);
	// Taken out first: a handler may press again or hide this system.
	EventSystemPointer pointer = found->second;
	pointers.erase(found);
	pointer.delta = {};

	// Searched from the press target at release time, so an object that takes Up but not Down
	// still gets it.
	Send(FindHandlerObject(pointer.pressTarget.Get(), Kind::Up), Kind::Up, pointer);
	// The final move above may itself have begun the drag, which then rules out the click.
	// Otherwise both ends must climb to the same object: pressing a button's label and releasing
	// over its icon still clicks the button.
	if(pointer.dragging)
		Send(pointer.dragHandler.Get(), Kind::EndDrag, pointer);
	else if(SceneObject *clickObject = pointer.clickHandler.Get())
		if(FindHandlerObject(RaycastUi(GetEngine(), screenPoint), Kind::Click) == clickObject)
			Send(clickObject, Kind::Click, pointer);
}

const EventSystemPointer *EventSystem::FindPointer(int finger) const
{
	auto found = pointers.find(finger);
	return found == pointers.end() ? nullptr : &found->second;
}

std::unique_ptr<Component> EventSystem::Clone() const
{
	auto copy = std::make_unique<EventSystem>(*this);
	// The presses under way stay with the original; a copy holding them could send their events a
	// second time.
	copy->pointers.clear();
	return copy;
}

void EventSystem::OnHidden()
{
	// Later moves and releases of these fingers find no record and are ignored until the next
	// press.
	pointers.clear();
}

void EventSystem::Send(SceneObject *object, Kind kind, const EventSystemPointer &pointer)
{
	if(!object || !object->IsActiveInHierarchy())
		return;
	// Gathered before any is called, so a handler that adds or removes components doesn't disturb
	// the walk over them.
	std::vector<EventSystemHandler *> handlers;
	for(int i = 0; i < object->ComponentCount(); ++i)
	{
		Component &component = object->GetComponentAt(i);
		if(HandlesKind(component, kind))
			handlers.push_back(dynamic_cast<EventSystemHandler *>(&component));
	}
	for(EventSystemHandler *handler : handlers)
	{
		switch(kind)
		{
		case Kind::Down:
			handler->OnPointerDown(pointer);
			break;
		case Kind::Up:
			handler->OnPointerUp(pointer);
			break;
		case Kind::Click:
			handler->OnPointerClick(pointer);
			break;
		case Kind::BeginDrag:
			handler->OnBeginDrag(pointer);
			break;
		case Kind::Drag:
			handler->OnDrag(pointer);
			break;
		case Kind::EndDrag:
			handler->OnEndDrag(pointer);
			break;
		}
	}
}

}  // namespace engine
