// SeasonDialogHost.cpp
#include "season/SeasonDialogHost.h"

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "table/DialogSteps.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

// Chooses the component that runs a dialog's routines, preferring the match controller, and stages
// the dialog's fade in.
engine::Component &SeasonDialogHost::Of(
	const engine::Ref<GameControl> &gameControl, engine::Component &dialog)
{
	if(GameControl *control = gameControl.Get())
		return *control;
	return dialog;
}

engine::Task<> SeasonDialogHost::FadeIn(engine::Component &dialog)
{
	engine::SceneObject &object = dialog.GetObject();
	if(auto *group = object.GetComponent<engine::CanvasGroup>())
		group->alpha = 1.f;
	object.SetActive(true);
	// The fade can outlast the dialog's time on screen, so the staging is given a Ref to watch
	// instead of a bare reference.
	engine::Ref<engine::SceneObject> shown(object);
	co_await DialogSteps::StageUnlessClosed(object.GetComponent<UIPromptAnimations>()->FadeIn(), shown);
}

}  // namespace gridiron
