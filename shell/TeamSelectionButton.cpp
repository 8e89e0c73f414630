// TeamSelectionButton.cpp
#include "shell/TeamSelectionButton.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "shell/ButtonLabel.h"
#include "shell/TeamFieldNames.h"

#include <string>

namespace gridiron {

namespace {

// Keeps the team chosen for one side and makes the button beside it match. SetSelectedTeamId is
// the path for changes while running: writing selectedTeamId directly would leave the label and
// the usable state as they were.
const engine::ComponentRegistry::Registration<TeamSelectionButton> kTeamSelectionButtonType(
	"TeamSelectionButton", [](auto &type) {
		type.Field("aiTeam", &TeamSelectionButton::aiTeam)
			.Field("selectedTeamId", &TeamSelectionButton::selectedTeamId, TeamFieldNames::Get());
	});

}  // namespace

void TeamSelectionButton::SetSelectedTeamId(TeamInfo::Teams team)
{
	// Stored before the button is looked up, so GetSelectedTeamId answers correctly even when
	// there is no button to relabel.
	selectedTeamId = team;
	auto *button = GetObject().GetComponent<engine::Button>();
	if(!button)
	{
		engine::Log::Write("TeamSelectionButton - \"" + GetObject().GetName() + "\" is no button");
		return;
	}
	ButtonLabel::Write(*button, Label(team, aiTeam));
	ButtonLabel::SetUsable(*button, team != TeamInfo::Teams::FreeAgents);
}

std::string TeamSelectionButton::Label(TeamInfo::Teams team, bool aiTeam)
{
	// No space is added before the mark: "Name" becomes "Name(AI)".
	return TeamInfo::GetTeamDescription(team) + (aiTeam ? kComputerMark : "");
}

}  // namespace gridiron
