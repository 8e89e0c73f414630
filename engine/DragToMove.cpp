// DragToMove.cpp
#include "engine/DragToMove.h"

#include "engine/Camera.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Finger.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {

// Turns finger movement into object movement and passes selection on to the virtual reports.
// Awake() settles which selectable is required and subscribes to it. From then on Update() filters
// the fingers, combines their movement and hands it to MoveByScreenDelta(), while the two
// listeners run when the selectable calls them and share selectReported to pair starts with ends.
// The handler ids belong to the selectable in subscribedTo and mean nothing without it.
const ComponentRegistry::Registration<DragToMove> kDragToMoveType("DragToMove", [](auto &type) {
	type.Field("requiredSelectable", &DragToMove::requiredSelectable)
		.Field("ignoreStartedOverGui", &DragToMove::ignoreStartedOverGui)
		.Field("requiredFingerCount", &DragToMove::requiredFingerCount);
});

}  // namespace

std::vector<Finger *> DragToMove::UsedFingers() const
{
	std::vector<Finger *> fingers =
		Input::Of(GetEngine()).GetFingers(ignoreStartedOverGui, requiredFingerCount);
	// Runs after the finger count was applied: with a count of 2 and one of two fingers holding
	// the selectable, just that finger is left.
	if(const FingerSelectable *required = requiredSelectable.Get())
		std::erase_if(fingers,
			[required](const Finger *finger) { return required->SelectingFinger().get() != finger; });
	return fingers;
}

void DragToMove::SetRequiredSelectable(FingerSelectable *selectable)
{
	requiredSelectable = selectable;
	// Before attachment nothing is subscribed; Awake() does it later.
	if(IsAttached())
		Subscribe();
}

void DragToMove::OnSelect(Finger &finger)
{
	(void)finger;
}

void DragToMove::OnDeselect() {}

std::unique_ptr<Component> DragToMove::Clone() const
{
	auto copy = std::make_unique<DragToMove>(*this);
	// The copied ids belong to the original's listeners. If they were kept, the clone's first
	// Subscribe() would remove those through Unsubscribe().
	copy->subscribedTo = nullptr;
	copy->selectHandlerId = 0;
	copy->deselectHandlerId = 0;
	copy->selectReported = false;
	return copy;
}

void DragToMove::RemapReferences(const CloneMap &map)
{
	requiredSelectable = map.Remap(requiredSelectable);
}

void DragToMove::Awake()
{
	if(!requiredSelectable)
		requiredSelectable = GetObject().GetComponentInParent<FingerSelectable>(true);
	Subscribe();
}

double DragToMove::NextUpdateDue() const
{
	return Scheduler::kDueOnChange;
}

bool DragToMove::IdleAfterChange() const
{
	return Input::Of(GetEngine()).Fingers().empty();
}

void DragToMove::Update(float dt)
{
	(void)dt;
	Input &input = Input::Of(GetEngine());
	// Nothing to follow until a finger goes down.
	if(input.Fingers().empty())
	{
		SleepUntil(input.PressWakes());
		return;
	}
	std::vector<Finger *> fingers = UsedFingers();
	// Stays awake here, because a finger already down may still become usable, for instance by
	// selecting the required selectable.
	if(fingers.empty())
		return;
	Vec2 delta = Input::ScreenDelta(fingers);
	if(delta != Vec2{})
		MoveByScreenDelta(delta);
}

void DragToMove::OnDestroyed()
{
	Unsubscribe();
}

bool DragToMove::MoveByScreenDelta(Vec2 delta)
{
	Camera *camera = Camera::Main(GetEngine());
	if(!camera)
	{
		if(!reportedNoCamera)
			Log::Write(
				"DragToMove.MoveByScreenDelta() - no main camera; " + GetObject().GetName() + " stays");
		reportedNoCamera = true;
		return false;
	}
	SceneObject &object = GetObject();
	// Only x and y change: a screen point (100, 50, 8) moved by (3, -2) becomes (103, 48, 8), so
	// the depth is kept.
	Vec3 screen = camera->WorldToScreen(object.WorldPosition());
	screen.x += delta.x;
	screen.y += delta.y;
	object.SetWorldPosition(camera->ScreenToWorld(screen));
	return true;
}

void DragToMove::Subscribe()
{
	// Drops the earlier pair first, so repeated calls never leave two sets of listeners.
	Unsubscribe();
	FingerSelectable *selectable = requiredSelectable.Get();
	if(!selectable)
		return;
	// A Ref, so that a listener outliving this component does nothing.
	Ref<DragToMove> self(*this);
	selectHandlerId = selectable->AddSelectHandler([self](Finger &finger) {
		DragToMove *alive = self.Get();
		if(!alive || !alive->IsEnabled() || !alive->GetObject().IsActiveInHierarchy())
			return;
		// Set before the call, so a deselection caused inside OnSelect() is still reported.
		alive->selectReported = true;
		alive->OnSelect(finger);
	});
	// Every reported start gets its end, even when the object is being hidden.
	deselectHandlerId = selectable->AddDeselectHandler([self] {
		DragToMove *alive = self.Get();
		if(!alive || !alive->selectReported)
			return;
		alive->selectReported = false;
		alive->OnDeselect();
	});
	subscribedTo = selectable;
}

void DragToMove::Unsubscribe()
{
	// A selectable that is gone needs no removal; the old ids stay but are not used once
	// subscribedTo is empty.
	if(FingerSelectable *selectable = subscribedTo.Get())
	{
		selectable->RemoveHandler(selectHandlerId);
		selectable->RemoveHandler(deselectHandlerId);
	}
	subscribedTo = nullptr;
}

}  // namespace engine
