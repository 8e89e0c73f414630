// SeasonLengthDialog.cpp
#include "shell/SeasonLengthDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/UIRect.h"
#include "shell/SeasonLengthPanel.h"

#include <string>

namespace gridiron {

namespace {

// Prepares and shows the choice of season size. ShowDialog resets the count, reads the active
// teams once, and uses that one list for both the panels on offer and the dialog's height. A
// panel's button later sets the count and closes the dialog.
const engine::ComponentRegistry::Registration<SeasonLengthDialog> kSeasonLengthDialogType(
	"SeasonLengthDialog", [](auto &type) {
		type.Field("selectedTeamCount", &SeasonLengthDialog::selectedTeamCount)
			.Field("seasonLengthPanels", &SeasonLengthDialog::seasonLengthPanels);
	});

}  // namespace

// Integer division drops the odd team: 7 teams give 5 / 2 + 1 = 3 rows, or 240 units, the same as
// 6, while 10 teams give 5 rows, or 400.
float SeasonLengthDialog::DialogHeight(int leagueSize)
{
	// Whole rows: an odd team beyond a pair adds none.
	const int rows = (leagueSize - 2) / 2 + 1;
	return static_cast<float>(rows) * kRowHeight;
}

void SeasonLengthDialog::ShowDialog()
{
	selectedTeamCount = kDefaultTeamCount;
	const std::vector<TeamInfo::Teams> league = TeamInfo::GetActiveTeams();
	EnableSeasonLengthButtons(league);
	if(auto *rect = GetObject().GetComponent<engine::UIRect>())
		rect->sizeDelta.y = DialogHeight(static_cast<int>(league.size()));
	GetObject().SetActive(true);
}

// A panel is offered when the league has at least its count, so 7 teams enable sizes 4 and 6 but
// not 8. Empty references are skipped.
void SeasonLengthDialog::EnableSeasonLengthButtons(const std::vector<TeamInfo::Teams> &activatedTeams)
{
	engine::Log::Write("Entering SeasonLengthDialog.EnableSeasonLengthButtons()");
	for(const engine::Ref<SeasonLengthPanel> &ref : seasonLengthPanels)
		if(SeasonLengthPanel *panel = ref.Get())
		{
			engine::Log::Write(
				"SeasonLengthDialog.EnableSeasonLengthButtons() - verifying button for season length "
				+ std::to_string(panel->teamCount));
			panel->GetObject().SetActive(false);
			if(static_cast<int>(activatedTeams.size()) >= panel->teamCount)
				panel->GetObject().SetActive(true);
		}
}

void SeasonLengthDialog::SetTeamCount(int teamCount)
{
	selectedTeamCount = teamCount;
}

void SeasonLengthDialog::CloseDialog()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
