// AppReviewNagDialog.cpp
#include "table/AppReviewNagDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace gridiron {

namespace {

// Records a yes or no answer and hides the panel. Both buttons go through Choose, and a caller
// that sees the panel hidden reads the answer from userChoice.
const engine::ComponentRegistry::Registration<AppReviewNagDialog> kAppReviewNagDialogType(
	"AppReviewNagDialog", [](auto &type) {
		type.Handler("YesButtonPressed", &AppReviewNagDialog::YesButtonPressed)
			.Handler("NoButtonPressed", &AppReviewNagDialog::NoButtonPressed);
	});

}  // namespace

void AppReviewNagDialog::ShowDialog()
{
	GetObject().SetActive(true);
}

void AppReviewNagDialog::YesButtonPressed()
{
	Choose(UserChoices::Yes);
}

void AppReviewNagDialog::NoButtonPressed()
{
	Choose(UserChoices::No);
}

void AppReviewNagDialog::OnShown()
{
	// Cleared on showing and not on hiding, which would wipe the answer before the caller could
	// read it.
	userChoice = UserChoices::None;
}

void AppReviewNagDialog::Choose(UserChoices choice)
{
	// The answer is stored first, so it is there as soon as the panel is seen hidden.
	userChoice = choice;
	GetObject().SetActive(false);
}

}  // namespace gridiron
