// ScheduleViewerScheduledGamePanel.cpp
#include "season/ScheduleViewerScheduledGamePanel.h"

#include "engine/ComponentRegistry.h"
#include "season/Quicksim.h"
#include "season/ScheduledGame.h"
#include "season/SeasonPanels.h"

#include <string>

namespace gridiron {

namespace {

// Puts two teams and their scores on four labelled and coloured scene objects. The overloads for a
// fixture and a simulated game only unpack their source and pass it to the one taking teams and
// scores, which does all the drawing. The scores become text at the call, so a changed score needs
// another Initialize.
const engine::ComponentRegistry::Registration<ScheduleViewerScheduledGamePanel> kScheduledGamePanelType(
	"ScheduleViewerScheduledGamePanel", [](auto &type) {
		using P = ScheduleViewerScheduledGamePanel;
		type.Field("team1Panel", &P::team1Panel)
			.Field("score1Panel", &P::score1Panel)
			.Field("team2Panel", &P::team2Panel)
			.Field("score2Panel", &P::score2Panel);
	});

}  // namespace

void ScheduleViewerScheduledGamePanel::Initialize(const ScheduledGame &scheduledGame)
{
	// gamePlayed is not consulted: the panel shows whatever scores the fixture holds.
	Initialize(scheduledGame.team1, scheduledGame.team2, scheduledGame.team1Score, scheduledGame.team2Score);
}

void ScheduleViewerScheduledGamePanel::Initialize(const Quicksim &quickSimGame)
{
	Initialize(quickSimGame.team1, quickSimGame.team2, quickSimGame.team1Score, quickSimGame.team2Score);
}

void ScheduleViewerScheduledGamePanel::Initialize(Teams team1, Teams team2, int team1Score, int team2Score)
{
	SeasonPanels::SetLabel(team1Panel, TeamInfo::GetTeamDescription(team1));
	SeasonPanels::SetLabel(team2Panel, TeamInfo::GetTeamDescription(team2));
	SeasonPanels::SetLabel(score1Panel, std::to_string(team1Score));
	SeasonPanels::SetLabel(score2Panel, std::to_string(team2Score));
	SeasonPanels::SetFirstChildColor(team1Panel, TeamInfo::GetTeamBackgroundColor(team1));
	SeasonPanels::SetFirstChildColor(team2Panel, TeamInfo::GetTeamBackgroundColor(team2));
	// The extra argument picks the team's darker shade, which sets the score apart from the name.
	SeasonPanels::SetFirstChildColor(score1Panel, TeamInfo::GetTeamBackgroundColor(team1, true));
	SeasonPanels::SetFirstChildColor(score2Panel, TeamInfo::GetTeamBackgroundColor(team2, true));
}

}  // namespace gridiron
