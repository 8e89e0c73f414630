// PlayerHandSwipe.cpp
#include "table/PlayerHandSwipe.h"

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Finger.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/RigidBody.h"
#include "engine/Scheduler.h"

#include <vector>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<PlayerHandSwipe> kPlayerHandSwipeType(
	"PlayerHandSwipe", [](auto &type) {
		type.Field("requiredSelectable", &PlayerHandSwipe::requiredSelectable)
			.Field("ignoreStartedOverGui", &PlayerHandSwipe::ignoreStartedOverGui)
			.Field("requiredFingerCount", &PlayerHandSwipe::requiredFingerCount)
			.Field("timeFactor", &PlayerHandSwipe::timeFactor)
			.Field("prevDelta", &PlayerHandSwipe::prevDelta)
			.Field("slowMoveThreshold", &PlayerHandSwipe::slowMoveThreshold)
			.Field("swipeBar", &PlayerHandSwipe::swipeBar)
			.Field("wheelSpeed", &PlayerHandSwipe::wheelSpeed);
	});

}  // namespace

void PlayerHandSwipe::OnFingerTap(engine::Finger &finger)
{
	// Listening follows the object being shown; a switched-off fling ignores taps too.
	if(!IsEnabled())
		return;
	auto hit = engine::Physics::Of(GetEngine()).RaycastFromScreen(finger.ScreenPoint(), tapLayers);
	if(!hit || !swipeBar || hit->object != swipeBar.Get())
		return;
	if(auto *body = GetObject().GetComponent<engine::RigidBody>())
		body->SetVelocity({});
}

std::unique_ptr<engine::Component> PlayerHandSwipe::Clone() const
{
	auto copy = std::make_unique<PlayerHandSwipe>();
	copy->requiredSelectable = requiredSelectable;
	copy->ignoreStartedOverGui = ignoreStartedOverGui;
	copy->requiredFingerCount = requiredFingerCount;
	copy->tapLayers = tapLayers;
	copy->timeFactor = timeFactor;
	copy->prevDelta = prevDelta;
	copy->slowMoveThreshold = slowMoveThreshold;
	copy->swipeBar = swipeBar;
	copy->wheelSpeed = wheelSpeed;
	copy->SetEnabled(IsEnabled());
	return copy;
}

void PlayerHandSwipe::RemapReferences(const engine::CloneMap &map)
{
	DragToMove::RemapReferences(map);
	swipeBar = map.Remap(swipeBar);
}

double PlayerHandSwipe::NextUpdateDue() const
{
	return engine::Scheduler::kDueOnChange;
}

bool PlayerHandSwipe::IdleAfterChange() const
{
	const engine::Input &input = engine::Input::Of(GetEngine());
	return !Scrolls() || (input.Fingers().empty() && input.WheelDelta() == engine::Vec2{});
}

bool PlayerHandSwipe::Scrolls() const
{
	return swipeBar && swipeBar->IsActiveInHierarchy();
}

bool PlayerHandSwipe::FlingByWheel()
{
	const engine::Vec2 notches = engine::Input::Of(GetEngine()).WheelDelta();
	if(notches == engine::Vec2{})
		return false;
	prevDelta = {};
	if(auto *body = GetObject().GetComponent<engine::RigidBody>())
		body->SetVelocity({(notches.y - notches.x) * wheelSpeed, 0.f, 0.f});
	return true;
}

void PlayerHandSwipe::Update(float dt)
{
	// A row that fits its screen stays where its layout put it: no bumper would hold it, so a
	// finger crossing the table (a card dragged from another row) would fling it out of view.
	if(!Scrolls() || FlingByWheel() || engine::Input::Of(GetEngine()).Fingers().empty())
		return;
	// With a required selectable, only its selecting finger counts: none while unselected.
	std::vector<engine::Finger *> fingers = UsedFingers();
	if(fingers.empty())
		return;
	// A frame without time gives no speed; the body keeps the one it has.
	if(!(dt > 0.f))
		return;
	engine::Vec2 delta = engine::Input::ScreenDelta(fingers);
	if(delta == engine::Vec2{} && prevDelta.Length() > slowMoveThreshold)
		return;
	prevDelta = delta;
	if(auto *body = GetObject().GetComponent<engine::RigidBody>())
		body->SetVelocity({delta.x / (dt * timeFactor), 0.f, 0.f});
}

void PlayerHandSwipe::OnShown()
{
	if(tapSubscription)
		return;
	tapSubscription =
		engine::Input::Of(GetEngine()).SubscribeTap([this](engine::Finger &finger) { OnFingerTap(finger); });
}

void PlayerHandSwipe::OnHidden()
{
	StopTapListening();
}

void PlayerHandSwipe::OnDestroyed()
{
	StopTapListening();
	DragToMove::OnDestroyed();
}

void PlayerHandSwipe::StopTapListening()
{
	if(!tapSubscription)
		return;
	engine::Input::Of(GetEngine()).Unsubscribe(tapSubscription);
	tapSubscription = 0;
}

}  // namespace gridiron
