// EndAudibleSavePhaseDialog.cpp
#include "table/EndAudibleSavePhaseDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "table/TeamColors.h"

namespace gridiron {

namespace {

// Colours a panel for a team and shows it at once, then hides it when the exit button is pressed.
// No choice is stored: the object's active state is the only sign here that the player has
// finished, so it must not be switched off for another reason while something waits on it.
const engine::ComponentRegistry::Registration<EndAudibleSavePhaseDialog> kEndAudibleSavePhaseDialogType(
	"EndAudibleSavePhaseDialog", [](auto &type) {
		type.Field("backgroundPanel", &EndAudibleSavePhaseDialog::backgroundPanel)
			.Handler("ExitButtonPressed", &EndAudibleSavePhaseDialog::ExitButtonPressed);
	});

}  // namespace

void EndAudibleSavePhaseDialog::ShowDialog(TeamInfo::Teams team)
{
	backgroundPanel->color = TeamColors::ContentPanelColor(TeamInfo::GetTeamBackgroundColor(team));
	GetObject().SetActive(true);
}

void EndAudibleSavePhaseDialog::ExitButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
