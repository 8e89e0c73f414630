// FingerSelectable.h
// Makes its object selectable by a finger: the touch input selects it when a press's ray
// first hits its object (or a child without a selectable of its own) and deselects it when
// that finger comes up. Code may select and deselect it too. Listeners hear both ends; a
// listener may deselect at once from inside the select notice (a refused pick-up), and then
// the remaining select listeners are not told. Hiding the object deselects it.
#pragma once

#include "engine/Component.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Finger;

class FingerSelectable final : public Component {
public:
	using SelectHandler = std::function<void(Finger &finger)>;
	using DeselectHandler = std::function<void()>;

	// State.
	bool IsSelected() const { return selectingFinger != nullptr; }
	// The finger holding the selection, or nullptr.
	const std::shared_ptr<Finger> &SelectingFinger() const { return selectingFinger; }

	// Selecting by a finger replaces a selection by another; selecting again by the same
	// finger does nothing. Deselecting an unselected object does nothing.
	void Select(Finger &finger);
	void Deselect();

	// Listeners, told in the order they were added.
	int AddSelectHandler(SelectHandler handler);
	int AddDeselectHandler(DeselectHandler handler);
	void RemoveHandler(int id);

	// A clone starts unselected and without listeners.
	std::unique_ptr<Component> Clone() const override;

protected:
	void OnHidden() override;

private:
	std::shared_ptr<Finger> selectingFinger;
	std::vector<std::pair<int, SelectHandler>> selectHandlers;
	std::vector<std::pair<int, DeselectHandler>> deselectHandlers;
	int nextHandlerId = 1;
};

}  // namespace engine
