// SeasonLengthPanel.cpp
#include "shell/SeasonLengthPanel.h"

#include "engine/ComponentRegistry.h"
#include "shell/SeasonLengthDialog.h"

namespace gridiron {

namespace {

// A press hands this panel's count to the dialog it refers to and closes that dialog; with an
// empty reference it does nothing.
const engine::ComponentRegistry::Registration<SeasonLengthPanel> kSeasonLengthPanelType(
	"SeasonLengthPanel", [](auto &type) {
		type.Field("teamCount", &SeasonLengthPanel::teamCount)
			.Field("seasonLengthDialog", &SeasonLengthPanel::seasonLengthDialog)
			.Handler("TeamButtonPressed", &SeasonLengthPanel::TeamButtonPressed);
	});

}  // namespace

void SeasonLengthPanel::TeamButtonPressed()
{
	if(SeasonLengthDialog *dialog = seasonLengthDialog.Get())
	{
		// The count goes in before closing, so whoever reacts to the close reads the new choice.
		dialog->SetTeamCount(teamCount);
		dialog->CloseDialog();
	}
}

}  // namespace gridiron
