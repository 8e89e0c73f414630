// AdaptingEventSystemDragThreshold.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class EventSystem;
}  // namespace engine

namespace gridiron {

// Scales the UI event system's drag threshold with the screen's density, so that a press
// must travel the same distance on the glass before it counts as a drag on every screen:
// referencePixelDrag pixels at referenceDPI, rounded half to even.
class AdaptingEventSystemDragThreshold : public engine::Component {
public:
	// The threshold for a density with the given reference values.
	static int PixelDragFor(float screenDpi, int referenceDPI, float referencePixelDrag);

	// Sets the event system's threshold; a warning and nothing else without an event system.
	void UpdatePixelDrag(float screenDpi);

	std::unique_ptr<Component> Clone() const override;

	engine::Ref<engine::EventSystem> eventSystem;
	int referenceDPI = 100;
	float referencePixelDrag = 8.f;
	bool runOnAwake = true;

protected:
	// Takes the event system of its own object when none is set, then adapts to the screen.
	void Awake() override;
};

}  // namespace gridiron
