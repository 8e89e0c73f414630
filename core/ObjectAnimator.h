// ObjectAnimator.h
#pragma once

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"
#include "engine/Vec3.h"

#include <functional>
#include <memory>
#include <vector>

namespace gridiron {

// The flight of a card object across the table: through a list of world points, one leg per
// point, each leg a move of the world position over moveSpeed seconds on the easeType curve.
// Every card object of the table carries one (the decks' slots and the rows' card template).
// The flight records where it began so that a deck can put its slot back after flying it;
// the scale is recorded but never animated.
class ObjectAnimator : public engine::Component {
public:
	using DoAfter = std::function<void()>;

	// Flights. The single-list form keeps the current scale; the single-point form is the
	// one-point case of the two-list form. doAfter, when given, runs after every leg. The
	// two-list form throws std::out_of_range when it reaches a point without a scale.
	engine::Task<> MoveTo(std::vector<engine::Vec3> destPosition, DoAfter doAfter = {});
	engine::Task<> MoveTo(
		std::vector<engine::Vec3> destPosition, std::vector<engine::Vec3> destScale, DoAfter doAfter = {});
	engine::Task<> MoveTo(engine::Vec3 destPosition, engine::Vec3 destScale, DoAfter doAfter = {});
	// One leg, to targetPosition.
	engine::Task<> MoveObject(DoAfter doAfter);
	// Back to where the last flight began.
	void Revert();

	std::unique_ptr<Component> Clone() const override;

	engine::Vec3 startPosition;   // world position when the last flight began
	engine::Vec3 targetPosition;  // world point of the current leg
	engine::Vec3 startScale;
	engine::Vec3 targetScale;
	engine::TweenHandle activeTween;  // the running leg
	engine::Ease easeType = engine::Ease::InBack;
	float moveSpeed = 1.f;  // seconds per leg
};

}  // namespace gridiron
