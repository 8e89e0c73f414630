// TeamRecordPanel.cpp
#include "season/TeamRecordPanel.h"

#include "core/TeamInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "season/SeasonPanels.h"
#include "season/TeamSeasonRecord.h"

namespace gridiron {

namespace {

// Fills one standings row from a season record: the team's name and colour, the win-loss text,
// points scored and conceded, then a highlight coloured by the strongest mark. The registration
// gives the panel references their field names, and Initialize writes the record's values through
// them, so a row can be filled again with another record.
const engine::ComponentRegistry::Registration<TeamRecordPanel> kTeamRecordPanelType(
	"TeamRecordPanel", [](auto &type) {
		type.Field("team1Panel", &TeamRecordPanel::team1Panel)
			.Field("winLossPanel", &TeamRecordPanel::winLossPanel)
			.Field("pointsScoredPanel", &TeamRecordPanel::pointsScoredPanel)
			.Field("pointsConcededPanel", &TeamRecordPanel::pointsConcededPanel)
			.Field("clinchElimHighlight", &TeamRecordPanel::clinchElimHighlight);
	});

}  // namespace

void TeamRecordPanel::Initialize(const TeamSeasonRecord &teamRecord)
{
	SeasonPanels::SetLabel(team1Panel, TeamInfo::GetTeamDescription(teamRecord.team));
	SeasonPanels::SetFirstChildColor(team1Panel, TeamInfo::GetTeamBackgroundColor(teamRecord.team));
	SeasonPanels::SetLabel(winLossPanel, WinLossText(teamRecord));
	SeasonPanels::SetLabel(pointsScoredPanel, std::to_string(teamRecord.pointsScored));
	SeasonPanels::SetLabel(pointsConcededPanel, std::to_string(teamRecord.pointsConceded));

	engine::Image *highlight = clinchElimHighlight.Get();
	// A row without a highlight has its texts by now; just the mark is skipped.
	if(!highlight)
		return;
	const bool marked = teamRecord.clinchedFirst || teamRecord.clinchedPlayoff || teamRecord.knockedOut;
	// Set for marked and unmarked teams alike, so filling the row again with an unmarked team
	// hides an earlier highlight.
	highlight->GetObject().SetActive(marked);
	if(teamRecord.clinchedFirst)
		highlight->color = kClinchFirstColor;
	else if(teamRecord.clinchedPlayoff)
		highlight->color = kClinchPlayoffColor;
	else if(teamRecord.knockedOut)
		highlight->color = kKnockedOutColor;
}

std::string TeamRecordPanel::WinLossText(const TeamSeasonRecord &teamRecord)
{
	std::string text = std::to_string(teamRecord.gamesWon) + " - " + std::to_string(teamRecord.gamesLost);
	// 10 wins, 3 losses and 1 tie read "10 - 3 - 1"; with no tie the text ends after the losses.
	if(teamRecord.gamesTied != 0)
		text += " - " + std::to_string(teamRecord.gamesTied);
	return text;
}

}  // namespace gridiron
