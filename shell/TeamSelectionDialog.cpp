// TeamSelectionDialog.cpp
#include "shell/TeamSelectionDialog.h"

#include "core/CardContentNames.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/UIRect.h"
#include "shell/TeamPanel.h"

#include <algorithm>
#include <string>

namespace gridiron {

namespace {

// Runs one showing of the picker, from filtering and stacking its rows to recording the choice.
// ShowDialog clears the last choice, lays out the rows and then activates the panel; a row's
// button comes back through SetSelectedTeamId. Once the panel is hidden, selectedTeamId tells the
// outcome, with None meaning it was closed without a choice.
const engine::ComponentRegistry::Registration<TeamSelectionDialog> kTeamSelectionDialogType(
	"TeamSelectionDialog", [](auto &type) {
		type.Field("teamSelectionPanels", &TeamSelectionDialog::teamSelectionPanels)
			.Field("contentPanel", &TeamSelectionDialog::contentPanel)
			.Handler("CloseButtonPressed", &TeamSelectionDialog::CloseButtonPressed);
	});

}  // namespace

void TeamSelectionDialog::ShowDialog(TeamInfo::Teams otherTeamId)
{
	// Cleared here because CloseButtonPressed leaves the field alone; otherwise closing would
	// repeat the previous showing's choice.
	selectedTeamId = TeamInfo::Teams::None;
	EnableTeamButtons(otherTeamId);
	GetObject().SetActive(true);
}

void TeamSelectionDialog::EnableTeamButtons(TeamInfo::Teams otherTeamId)
{
	engine::Log::Write("Entering TeamSelectionDialog.EnableTeamButtons()");
	const std::vector<TeamInfo::Teams> league = TeamInfo::GetActiveTeams();
	int shown = 0;
	for(const engine::Ref<TeamPanel> &ref : teamSelectionPanels)
	{
		TeamPanel *panel = ref.Get();
		if(!panel)
			continue;
		engine::Log::Write("TeamSelectionDialog.EnableTeamButtons() - verifying button for team "
						   + std::string(CardContentNames::Name(panel->teamId)));
		engine::SceneObject &row = panel->GetObject();
		// Each row starts hidden, so one shown last time disappears if its team is now excluded.
		row.SetActive(false);
		if(panel->teamId == otherTeamId
			|| std::find(league.begin(), league.end(), panel->teamId) == league.end())
			continue;
		// The content lays nothing out by itself: the rows shown close up from the top.
		engine::Vec3 place = row.LocalPosition();
		// The offset counts shown rows, not list positions, so skipped teams leave no gap: the
		// third row shown sits at y = -200. Its x and z are kept.
		place.y = -kPanelHeight * static_cast<float>(shown);
		row.SetLocalPosition(place);
		row.SetActive(true);
		++shown;
	}
	if(engine::UIRect *content = contentPanel.Get())
		content->sizeDelta.y = kPanelHeight * static_cast<float>(shown);
}

void TeamSelectionDialog::SetSelectedTeamId(TeamInfo::Teams teamId)
{
	// Set before hiding, so whoever sees the panel hidden finds the choice in place.
	selectedTeamId = teamId;
	GetObject().SetActive(false);
}

void TeamSelectionDialog::CloseButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
