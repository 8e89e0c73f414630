// CancelAudibleDialog.cpp
#include "table/CancelAudibleDialog.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "table/MatchActions.h"
#include "table/TutorialHooks.h"

namespace gridiron {

namespace {

// Shows a panel and turns its button into the end of an offensive audible. The press handler,
// bound by name here, either reports the press to the tutorial and leaves the panel open, or hides
// it and starts the cancelling routine.
const engine::ComponentRegistry::Registration<CancelAudibleDialog> kCancelAudibleDialogType(
	"CancelAudibleDialog", [](auto &type) {
		type.Field("gameControl", &CancelAudibleDialog::gameControl)
			.Field("cancelButton", &CancelAudibleDialog::cancelButton)
			.Handler("CancelButtonPressed", &CancelAudibleDialog::CancelButtonPressed);
	});

}  // namespace

void CancelAudibleDialog::ShowDialog()
{
	GetObject().SetActive(true);
}

void CancelAudibleDialog::CancelButtonPressed()
{
	TutorialHooks &hooks = TutorialHooks::Of(gameControl.Get());
	// From the second half on, the tutorial lets the cancel through as well.
	if(hooks.IsTutorialEnabled() && gameControl->half == 1)
	{
		hooks.BadPlayDetected(TutorialHooks::BadPlay::BadCancelOffAudible);
		return;
	}
	GetObject().SetActive(false);
	// The routine runs on the game control, because this panel's own object has just been switched
	// off.
	gameControl->StartRoutine(MatchActions::Of(gameControl.Get()).CancelOffensiveAudible(),
		"CancelAudibleDialog.CancelOffensiveAudible");
}

}  // namespace gridiron
