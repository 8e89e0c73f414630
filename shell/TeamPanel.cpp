// TeamPanel.cpp
#include "shell/TeamPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "season/PlayerStatsDialog.h"
#include "shell/TeamFieldNames.h"
#include "shell/TeamSelectionDialog.h"

#include <optional>

namespace gridiron {

namespace {

// Ties one picker row to its two dialogs and paints it. Both buttons pass on the row's own teamId,
// one as the choice to the selection dialog, the other as the team whose statistics to show. The
// dialogs are scene references, looked up at each press.
constexpr int kColouredImages = 2;

const engine::ComponentRegistry::Registration<TeamPanel> kTeamPanelType("TeamPanel", [](auto &type) {
	type.Field("teamId", &TeamPanel::teamId, TeamFieldNames::Get())
		.Field("teamSelectionDialog", &TeamPanel::teamSelectionDialog)
		.Field("playerStatsDialog", &TeamPanel::playerStatsDialog)
		.Handler("TeamButtonPressed", &TeamPanel::TeamButtonPressed)
		.Handler("ShowStatsButtonPressed", &TeamPanel::ShowStatsButtonPressed);
});

}  // namespace

void TeamPanel::TeamButtonPressed()
{
	// Without a selection dialog the press does nothing; with one, the dialog records the team and
	// hides itself.
	if(TeamSelectionDialog *dialog = teamSelectionDialog.Get())
		dialog->SetSelectedTeamId(teamId);
}

void TeamPanel::ShowStatsButtonPressed()
{
	if(PlayerStatsDialog *dialog = playerStatsDialog.Get())
		dialog->ShowDialog(teamId, std::nullopt, std::nullopt);
	else
		engine::Log::Write("TeamPanel.ShowStatsButtonPressed() - the picker has no statistics dialog");
}

void TeamPanel::Start()
{
	const engine::Color color = TeamInfo::GetTeamBackgroundColor(teamId);
	int coloured = 0;
	// Children without an image are passed over and not counted: with a text followed by three
	// images, the first two images are coloured and the third keeps its own colour.
	for(int i = 0; i < GetObject().ChildCount() && coloured < kColouredImages; ++i)
		if(auto *image = GetObject().GetChild(i).GetComponent<engine::Image>())
		{
			image->color = color;
			++coloured;
		}
}

}  // namespace gridiron
