// SeasonAbortConfirmDialog.cpp
#include "shell/SeasonAbortConfirmDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace gridiron {

namespace {

// Asks a two-way question and keeps the answer in a public field. ShowDialog clears the field and
// activates the object; both button handlers go through Choose, which records the answer and hides
// the dialog.
const engine::ComponentRegistry::Registration<SeasonAbortConfirmDialog> kSeasonAbortConfirmDialogType(
	"SeasonAbortConfirmDialog", [](auto &type) {
		type.Handler("StartNewGameButtonPressed", &SeasonAbortConfirmDialog::StartNewGameButtonPressed)
			.Handler("ContinueSeasonButtonPressed", &SeasonAbortConfirmDialog::ContinueSeasonButtonPressed);
	});

}  // namespace

void SeasonAbortConfirmDialog::ShowDialog()
{
	userChoice = UserChoices::None;
	GetObject().SetActive(true);
}

void SeasonAbortConfirmDialog::StartNewGameButtonPressed()
{
	Choose(UserChoices::StartNewGame);
}

void SeasonAbortConfirmDialog::ContinueSeasonButtonPressed()
{
	Choose(UserChoices::ContinueSeason);
}

void SeasonAbortConfirmDialog::Choose(UserChoices choice)
{
	// Set before hiding, so code that reacts to the dialog closing already finds the answer.
	userChoice = choice;
	GetObject().SetActive(false);
}

}  // namespace gridiron
