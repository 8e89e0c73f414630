// ObjectAnimator.cpp
#include "core/ObjectAnimator.h"

#include "engine/ComponentRegistry.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/Wait.h"

#include <utility>

namespace gridiron {

namespace {

// Flies an object through world points and can put it back where it began. The single-list and
// single-point forms of MoveTo hand over to the two-list form, which notes the start, then sets
// the target members and waits for one MoveObject per point. MoveObject reads its target from
// those members, so they must be set before it starts.
const engine::EnumNames<engine::Ease> kEaseNames = {{"Linear", engine::Ease::Linear},
	{"OutQuad", engine::Ease::OutQuad}, {"InBack", engine::Ease::InBack}, {"OutBack", engine::Ease::OutBack},
	{"InExpo", engine::Ease::InExpo}, {"OutExpo", engine::Ease::OutExpo},
	{"InOutFlash", engine::Ease::InOutFlash}};

const engine::ComponentRegistry::Registration<ObjectAnimator> kObjectAnimatorType(
	"ObjectAnimator", [](auto &type) {
		type.Field("startPosition", &ObjectAnimator::startPosition)
			.Field("targetPosition", &ObjectAnimator::targetPosition)
			.Field("startScale", &ObjectAnimator::startScale)
			.Field("targetScale", &ObjectAnimator::targetScale)
			.Field("easeType", &ObjectAnimator::easeType, kEaseNames)
			.Field("moveSpeed", &ObjectAnimator::moveSpeed);
	});

}  // namespace

engine::Task<> ObjectAnimator::MoveTo(std::vector<engine::Vec3> destPosition, DoAfter doAfter)
{
	// One copy of the current scale per point, so the two-list form finds a scale for every leg.
	std::vector<engine::Vec3> destScale(destPosition.size(), GetObject().LocalScale());
	co_await StartRoutine(
		MoveTo(std::move(destPosition), std::move(destScale), std::move(doAfter)), "ObjectAnimator.MoveTo");
}

engine::Task<> ObjectAnimator::MoveTo(
	std::vector<engine::Vec3> destPosition, std::vector<engine::Vec3> destScale, DoAfter doAfter)
{
	// A card destroyed during its flight must not be touched afterwards.
	engine::Ref<ObjectAnimator> self(*this);
	// An empty flight still takes a frame, and leaves the recorded start as the last flight set
	// it.
	if(destPosition.empty())
	{
		co_await engine::NextFrame();
		co_return;
	}
	// Noted once, before the first leg: after a flight through A, B and C, Revert goes back to the
	// place before A, not to B.
	startPosition = GetObject().WorldPosition();
	startScale = GetObject().LocalScale();
	for(std::size_t i = 0; i < destPosition.size(); ++i)
	{
		targetPosition = destPosition[i];
		// With three points and two scales, two legs fly and at(2) throws before the third begins.
		targetScale = destScale.at(i);
		// doAfter is passed as a copy because each further leg needs it again.
		co_await StartRoutine(MoveObject(doAfter), "ObjectAnimator.MoveObject");
		if(!self)
			co_return;
	}
	co_await engine::NextFrame();
}

engine::Task<> ObjectAnimator::MoveTo(engine::Vec3 destPosition, engine::Vec3 destScale, DoAfter doAfter)
{
	// Named first: GCC 12 cannot take a braced list inside a co_await.
	std::vector<engine::Vec3> positions(1, destPosition);
	std::vector<engine::Vec3> scales(1, destScale);
	co_await StartRoutine(
		MoveTo(std::move(positions), std::move(scales), std::move(doAfter)), "ObjectAnimator.MoveTo");
}

engine::Task<> ObjectAnimator::MoveObject(DoAfter doAfter)
{
	engine::Ref<ObjectAnimator> self(*this);
	activeTween = engine::Tweens::MoveWorld(GetObject(), targetPosition, moveSpeed, {.ease = easeType});
	co_await activeTween;
	// The object may be gone when the tween ends; the callback is then skipped.
	if(self && doAfter)
		doAfter();
}

void ObjectAnimator::Revert()
{
	GetObject().SetWorldPosition(startPosition);
	GetObject().SetLocalScale(startScale);
}

std::unique_ptr<engine::Component> ObjectAnimator::Clone() const
{
	// activeTween is not copied, so a clone made during a flight has no running leg of its own.
	auto copy = std::make_unique<ObjectAnimator>();
	copy->startPosition = startPosition;
	copy->targetPosition = targetPosition;
	copy->startScale = startScale;
	copy->targetScale = targetScale;
	copy->easeType = easeType;
	copy->moveSpeed = moveSpeed;
	copy->SetEnabled(IsEnabled());
	return copy;
}

}  // namespace gridiron
