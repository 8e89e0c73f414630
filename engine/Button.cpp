// Button.cpp
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {

// Runs a button's handlers from one place, Press(), which pointer clicks and direct calls share.
// Scene bindings and handlers added by code are kept in separate lists, and cloning treats them
// differently.
const ComponentRegistry::Registration<Button> kButtonType("Button",
	[](auto &type) { type.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick); });

}  // namespace

bool Button::IsInteractable() const
{
	return interactable && IsEnabled() && IsAttached() && GetObject().IsActiveInHierarchy()
		   && CanvasGroup::AllowsInteraction(GetObject());
}

int Button::AddClickHandler(Handler handler)
{
	// Removal does not give an id back, so a stale id cannot remove a later handler.
	int id = nextHandlerId++;
	handlers.emplace_back(id, std::move(handler));
	return id;
}

void Button::RemoveClickHandler(int id)
{
	std::erase_if(handlers, [id](const auto &entry) { return entry.first == id; });
}

void Button::ClearClickHandlers()
{
	handlers.clear();
}

bool Button::Press()
{
	if(!IsInteractable())
		return false;
	// Copies, since a handler may add or remove handlers or destroy the button. A binding
	// whose component is gone throws DeadReference, which the caller reports.
	std::vector<HandlerBinding> bound = onClick;
	for(const HandlerBinding &binding : bound)
		binding.Invoke();
	// Copied only after the bindings have run, so a handler that a binding adds runs in this same
	// click, while one added by a code handler waits for the next.
	std::vector<std::pair<int, Handler>> running = handlers;
	for(const auto &[id, handler] : running)
		if(handler)
			handler();
	// True means the button accepted the press, even with no handlers to run.
	return true;
}

void Button::OnPointerClick(const EventSystemPointer &pointer)
{
	(void)pointer;
	Press();
}

std::unique_ptr<Component> Button::Clone() const
{
	auto copy = std::make_unique<Button>(*this);
	copy->handlers.clear();
	return copy;
}

void Button::RemapReferences(const CloneMap &map)
{
	for(HandlerBinding &binding : onClick)
		binding.Remap(map);
}

}  // namespace engine
