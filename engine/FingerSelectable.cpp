// FingerSelectable.cpp
#include "engine/FingerSelectable.h"

#include "engine/ComponentRegistry.h"
#include "engine/Finger.h"
#include "engine/Input.h"

namespace engine {

namespace {

// Keeps at most one selecting finger and tells the listeners when it is set or cleared. Select()
// ends another finger's selection through Deselect() before it stores the new one. The handler
// lists are copied before a notice, so handlers may add or remove listeners, but one removed
// during a notice can still be called in it.
const ComponentRegistry::Registration<FingerSelectable> kFingerSelectableType("FingerSelectable");

}  // namespace

void FingerSelectable::Select(Finger &finger)
{
	std::shared_ptr<Finger> by = finger.shared_from_this();
	if(selectingFinger == by)
		return;
	Deselect();
	selectingFinger = by;
	// Input deselects on release only what it was told of here; a component that is not attached
	// has to be deselected by other code.
	if(IsAttached())
		Input::Of(GetEngine()).RememberSelection(*this);
	std::vector<std::pair<int, SelectHandler>> running = selectHandlers;
	for(const auto &[id, handler] : running)
	{
		// A listener that refused the selection ends the notice.
		if(selectingFinger != by)
			break;
		if(handler)
			handler(finger);
	}
}

void FingerSelectable::Deselect()
{
	if(!selectingFinger)
		return;
	// Cleared before the notice, so listeners already see the object unselected and a nested
	// Deselect() returns at once.
	selectingFinger.reset();
	std::vector<std::pair<int, DeselectHandler>> running = deselectHandlers;
	for(const auto &[id, handler] : running)
		if(handler)
			handler();
}

int FingerSelectable::AddSelectHandler(SelectHandler handler)
{
	// Both kinds of handler draw from one counter, so an id names one entry across the two lists.
	int id = nextHandlerId++;
	selectHandlers.emplace_back(id, std::move(handler));
	return id;
}

int FingerSelectable::AddDeselectHandler(DeselectHandler handler)
{
	int id = nextHandlerId++;
	deselectHandlers.emplace_back(id, std::move(handler));
	return id;
}

void FingerSelectable::RemoveHandler(int id)
{
	std::erase_if(selectHandlers, [id](const auto &entry) { return entry.first == id; });
	std::erase_if(deselectHandlers, [id](const auto &entry) { return entry.first == id; });
}

std::unique_ptr<Component> FingerSelectable::Clone() const
{
	auto copy = std::make_unique<FingerSelectable>(*this);
	// Reset directly, because Deselect() would call the original's listeners, which were copied
	// along.
	copy->selectingFinger.reset();
	copy->selectHandlers.clear();
	copy->deselectHandlers.clear();
	return copy;
}

void FingerSelectable::OnHidden()
{
	Deselect();
}

}  // namespace engine
