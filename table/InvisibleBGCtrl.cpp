// InvisibleBGCtrl.cpp
#include "table/InvisibleBGCtrl.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "table/DialogVisibilityControl.h"

namespace gridiron {

namespace {

// Turns a click on the background into a hide() on the dialog control held in _parentCtrl, which
// comes from the scene field or from setParentCtrl.
const engine::ComponentRegistry::Registration<InvisibleBGCtrl> kInvisibleBGCtrlType(
	"InvisibleBGCtrl", [](auto &type) { type.Field("_parentCtrl", &InvisibleBGCtrl::_parentCtrl); });

}  // namespace

void InvisibleBGCtrl::setParentCtrl(DialogVisibilityControl &ctrl)
{
	_parentCtrl = ctrl;
}

void InvisibleBGCtrl::OnPointerClick(const engine::EventSystemPointer &)
{
	engine::Log::Write("Executing InvisibleBGCtrl.OnPointerClick()");
	// Without a live control the click is logged and does nothing more.
	if(DialogVisibilityControl *ctrl = _parentCtrl.Get())
		ctrl->hide();
}

std::unique_ptr<engine::Component> InvisibleBGCtrl::Clone() const
{
	return std::make_unique<InvisibleBGCtrl>(*this);
}

}  // namespace gridiron
