// PrivacyDialog.cpp
#include "shell/PrivacyDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace gridiron {

namespace {

// Showing and exiting only switch the object's active state, so whether the notice has been
// dismissed is read from that state and not from a result.
const engine::ComponentRegistry::Registration<PrivacyDialog> kPrivacyDialogType("PrivacyDialog",
	[](auto &type) { type.Handler("ExitButtonPressed", &PrivacyDialog::ExitButtonPressed); });

}  // namespace

void PrivacyDialog::ShowDialog()
{
	GetObject().SetActive(true);
}

void PrivacyDialog::ExitButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
