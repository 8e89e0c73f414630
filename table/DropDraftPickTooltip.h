// DropDraftPickTooltip.h
#pragma once

#include "engine/Component.h"

#include <memory>

namespace gridiron {

// The hint shown while a card of a draft pool is dragged: where to drop it to take it. Its
// scene object is named "DropDraftPickTooltip", a name the UI root passes over when it asks
// whether a blocking dialog is open, so the dragged card stays droppable under it.
class DropDraftPickTooltip : public engine::Component {
public:
	// Showing on the pick-up, hiding on the drop.
	void ShowTooltip();
	void HideTooltip();

	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
