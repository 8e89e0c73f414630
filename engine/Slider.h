// Slider.h
// A horizontal control for a value from 0 to 1, left to right across its rectangle. A press
// on it sets the value under the pointer and a drag follows the pointer, while it is
// interactable (its flag, its component enabled, the CanvasGroups above). Each change of
// the value runs the scene's onValueChanged bindings, then the change handlers added by
// code with the new value. An optional fill rectangle is
// stretched from the left edge to the value and an optional handle stands at the value, so
// that drawing shows the value.
#pragma once

#include "engine/Component.h"
#include "engine/EventSystemHandler.h"
#include "engine/HandlerBinding.h"
#include "engine/Ref.h"
#include "engine/UIRect.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class CloneMap;

class Slider final : public Component, public EventSystemHandler {
public:
	using Handler = std::function<void(float value)>;

	// The value; setting clamps it to 0..1 and runs the handlers when it changed.
	float Value() const { return value; }
	void SetValue(float value);
	void SetValueWithoutNotify(float value);

	bool IsInteractable() const;

	// Change handlers, run in the order they were added.
	int AddChangeHandler(Handler handler);
	void RemoveChangeHandler(int id);

	// The value under a screen point (clamped), when the slider is laid out on a canvas.
	std::optional<float> ValueAtScreenPoint(Vec2 screenPoint) const;

	// Event system.
	bool Handles(Kind kind) const override;
	void OnPointerDown(const EventSystemPointer &pointer) override;
	void OnBeginDrag(const EventSystemPointer &pointer) override;
	void OnDrag(const EventSystemPointer &pointer) override;

	// A clone keeps the scene's bindings, starts without the handlers added by code, and
	// points its fill, handle and bindings into its own tree.
	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const CloneMap &map) override;

	bool interactable = true;
	Ref<UIRect> fillRect;
	Ref<UIRect> handleRect;
	std::vector<HandlerBinding> onValueChanged;

protected:
	void Awake() override;

private:
	void FollowPointer(const EventSystemPointer &pointer);
	void UpdateVisuals();

	float value = 0.f;
	std::vector<std::pair<int, Handler>> handlers;
	int nextHandlerId = 1;
};

}  // namespace engine
