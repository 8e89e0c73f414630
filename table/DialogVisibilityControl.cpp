// DialogVisibilityControl.cpp
#include "table/DialogVisibilityControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/UIRect.h"
#include "table/InvisibleBGCtrl.h"
#include "table/NextPlayNotify.h"

#include <string>

namespace gridiron {

namespace {

// Keeps a transparent background in step with the notice it lies behind. Awake builds the
// background, finds the notice and may withdraw the offer at once; afterwards OnShown offers the
// background again and OnHidden withdraws it. hide closes the notice as well, and both ways of
// closing end in Withdraw, which can run twice without harm. The background's object, its click
// handler and this control's enabled state are switched together.
const engine::ComponentRegistry::Registration<DialogVisibilityControl> kDialogVisibilityControlType(
	"DialogVisibilityControl", [](auto &type) {
		type.Field("shouldStartVisible", &DialogVisibilityControl::shouldStartVisible)
			.Field("_myGameObj", &DialogVisibilityControl::_myGameObj)
			.Field("_invisibleBG", &DialogVisibilityControl::_invisibleBG);
	});

}  // namespace

void DialogVisibilityControl::setupInvisibleBG()
{
	engine::SceneObject &notice = GetObject();
	engine::SceneObject *parent = notice.GetParent();
	if(!parent)
	{
		engine::Log::Write("DialogVisibilityControl.setupInvisibleBG() - " + notice.GetName()
						   + " has no parent to lay a background in");
		// _invisibleBG stays unset here; OnShown and Withdraw both check for that.
		return;
	}
	// Read before the new sibling is added. The background takes over this index and the notice
	// moves up one: a notice at 3 ends at 4, with the background at 3.
	int index = notice.GetSiblingIndex();
	engine::SceneObject &background = parent->CreateChild("InvisibleBG");
	background.SetLayer(notice.GetLayer());
	background.AddComponent<engine::UIRect>().SetStretched();
	background.AddComponent<engine::Image>().color = engine::Color{255, 255, 255, 0};
	background.AddComponent<InvisibleBGCtrl>().setParentCtrl(*this);
	background.SetSiblingIndex(index);
	_invisibleBG = background;
}

void DialogVisibilityControl::hide()
{
	engine::Log::Write("Executing DialogVisibilityControl.hide()");
	if(NextPlayNotify *notice = _myGameObj.Get())
		notice->HideDialog();
	Withdraw();
}

std::unique_ptr<engine::Component> DialogVisibilityControl::Clone() const
{
	auto copy = std::make_unique<DialogVisibilityControl>(*this);
	// The copy must not switch the original's background; its own Awake makes another.
	copy->_invisibleBG = nullptr;
	return copy;
}

void DialogVisibilityControl::Awake()
{
	engine::SceneObject &object = GetObject();
	const bool on = IsEnabled() && object.IsActiveInHierarchy();
	engine::Log::Write("DialogVisibilityControl");
	engine::Log::Write(std::string("Am I enabled? ") + (on ? "True" : "False"));
	engine::Log::Write("I am attached to " + object.GetName());
	// Must come before the hide or Withdraw below, which need the background in order to switch it
	// off.
	setupInvisibleBG();
	if(auto *notice = object.GetComponent<NextPlayNotify>())
		_myGameObj = *notice;
	if(!shouldStartVisible)
		hide();
	else if(!on)
		Withdraw();
	// The showing that woke the control must not offer again what it just withdrew.
	withdrawnOnAwake = !shouldStartVisible || !on;
}

void DialogVisibilityControl::OnShown()
{
	if(withdrawnOnAwake)
	{
		// The flag holds for one showing only; the next one offers the background as usual.
		withdrawnOnAwake = false;
		return;
	}
	// Each showing of the notice offers the background again.
	SetEnabled(true);
	if(engine::SceneObject *background = _invisibleBG.Get())
	{
		background->SetActive(true);
		if(auto *handler = background->GetComponent<InvisibleBGCtrl>())
			handler->SetEnabled(true);
	}
}

void DialogVisibilityControl::OnHidden()
{
	engine::Log::Write(
		"DialogVisibilityControl - " + GetObject().GetName() + " hidden; background withdrawn");
	Withdraw();
}

void DialogVisibilityControl::Withdraw()
{
	if(engine::SceneObject *background = _invisibleBG.Get())
	{
		if(auto *handler = background->GetComponent<InvisibleBGCtrl>())
			handler->SetEnabled(false);
		background->SetActive(false);
	}
	SetEnabled(false);
}

}  // namespace gridiron
