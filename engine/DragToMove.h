// DragToMove.h
// Moves its object with the fingers: each frame the object's screen point (through the main
// camera) moves by the mean movement of the fingers it uses, so the object stays under them
// at its depth. Its settings choose the fingers: with a required selectable, only the finger
// that holds it selected (none while it is not selected); fingers that began over UI are
// left out when ignoreStartedOverGui is set; with a required finger count above 0, nothing
// moves unless exactly that many fingers are down.
//
// When no required selectable is set, it takes the FingerSelectable of its object or of the
// nearest parent that has one, when it first wakes. It reports the start of that selection
// through OnSelect() while it is enabled and its object shown, and the end of every reported
// start through OnDeselect(); specialisations override both, and may replace the per-frame
// step.
#pragma once

#include "engine/Component.h"
#include "engine/FingerSelectable.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

#include <memory>
#include <vector>

namespace engine {

class CloneMap;
class Finger;

class DragToMove : public Component {
public:
	// The fingers the settings let through now.
	std::vector<Finger *> UsedFingers() const;
	// Changes the selectable whose selection is reported (and required).
	void SetRequiredSelectable(FingerSelectable *selectable);
	FingerSelectable *RequiredSelectable() const { return requiredSelectable.Get(); }

	// The selection reports; both do nothing here.
	virtual void OnSelect(Finger &finger);
	virtual void OnDeselect();

	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const CloneMap &map) override;

	// The settings; a required selectable set here is taken when the component wakes, later
	// changes go through SetRequiredSelectable().
	Ref<FingerSelectable> requiredSelectable;
	bool ignoreStartedOverGui = true;
	int requiredFingerCount = 0;

protected:
	void Awake() override;
	void Update(float dt) override;
	// Idle without fingers: it sleeps until one goes down (Input::PressWakes()), and the input
	// asks for the frames while one is down.
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override;
	void OnDestroyed() override;

	// Moves the object's screen point by a screen movement; false without a main camera.
	bool MoveByScreenDelta(Vec2 delta);

private:
	void Subscribe();
	void Unsubscribe();

	// The selectable whose listeners are ours, and their ids.
	Ref<FingerSelectable> subscribedTo;
	int selectHandlerId = 0;
	int deselectHandlerId = 0;
	// OnSelect() ran and OnDeselect() has not yet.
	bool selectReported = false;
	bool reportedNoCamera = false;
};

}  // namespace engine
