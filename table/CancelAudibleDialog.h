// CancelAudibleDialog.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace gridiron {

// The panel that lets the human back out of an offensive audible while choosing its card. It
// shows at once and does not block dragging; its button cancels the audible through the
// match actions, except in the tutorial's first half, where the coach refuses and the audible
// goes on. The controller hides it when the audible ends either way.
class CancelAudibleDialog : public engine::Component {
public:
	void ShowDialog();
	void CancelButtonPressed();

	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Button> cancelButton;  // the tutorial switches it on and off
};

}  // namespace gridiron
