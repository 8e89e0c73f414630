// InvisibleBGCtrl.h
#pragma once

#include "engine/Component.h"
#include "engine/EventSystemHandler.h"
#include "engine/Ref.h"

#include <memory>

namespace gridiron {

class DialogVisibilityControl;

// The click handler of the pre-play notice's transparent background: a click or tap on it
// closes the notice through its control. It takes clicks only while it is enabled.
class InvisibleBGCtrl : public engine::Component, public engine::EventSystemHandler {
public:
	void setParentCtrl(DialogVisibilityControl &ctrl);

	bool Handles(Kind kind) const override { return kind == Kind::Click; }
	void OnPointerClick(const engine::EventSystemPointer &eventData) override;

	std::unique_ptr<Component> Clone() const override;

	engine::Ref<DialogVisibilityControl> _parentCtrl;
};

}  // namespace gridiron
