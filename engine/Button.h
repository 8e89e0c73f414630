// Button.h
// A pressable control: a click on its object (or a child without a click handler of its
// own) runs its handlers while the button is interactable (its own flag, its component
// enabled and every CanvasGroup above allowing interaction): first the handlers the scene
// binds in onClick, in order, then those added by code, in the order they were added. A button that is not
// interactable still lies over what is behind it, so it swallows the click rather than passing it on.
#pragma once

#include "engine/Component.h"
#include "engine/EventSystemHandler.h"
#include "engine/HandlerBinding.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class CloneMap;

class Button final : public Component, public EventSystemHandler {
public:
	using Handler = std::function<void()>;

	// Whether a click would run the handlers now (shown, enabled, its flag, the groups).
	bool IsInteractable() const;

	// Handlers: added ones run in order; the id removes one.
	int AddClickHandler(Handler handler);
	void RemoveClickHandler(int id);
	void ClearClickHandlers();
	std::size_t ClickHandlerCount() const { return handlers.size(); }

	// A click as the event system delivers it, for code and scripted tests: runs the handlers
	// when interactable; returns whether they ran.
	bool Press();

	// Event system.
	bool Handles(Kind kind) const override { return kind == Kind::Click; }
	void OnPointerClick(const EventSystemPointer &pointer) override;

	// A clone keeps the scene's bindings (pointed into its own tree when they lie there) and
	// starts without the handlers added by code.
	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const CloneMap &map) override;

	bool interactable = true;
	std::vector<HandlerBinding> onClick;

private:
	std::vector<std::pair<int, Handler>> handlers;
	int nextHandlerId = 1;
};

}  // namespace engine
