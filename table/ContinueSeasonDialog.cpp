// ContinueSeasonDialog.cpp
#include "table/ContinueSeasonDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Wait.h"
#include "table/TeamColors.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Asks in two steps whether to play on. ShowDialog dresses the panel for the team, clears the last
// answer and ends with the dialog still open; a button handler then goes through Choose, which
// stores the answer and hides the object. userChoice is the one place the answer is kept.
const engine::ComponentRegistry::Registration<ContinueSeasonDialog> kContinueSeasonDialogType(
	"ContinueSeasonDialog", [](auto &type) {
		type.Field("teamNamePanel", &ContinueSeasonDialog::teamNamePanel)
			.Field("contentPanel", &ContinueSeasonDialog::contentPanel)
			.Field("teamNameText", &ContinueSeasonDialog::teamNameText)
			.Field("pauseTime", &ContinueSeasonDialog::pauseTime)
			.Handler("NextGameButtonPressed", &ContinueSeasonDialog::NextGameButtonPressed)
			.Handler("QuitButtonPressed", &ContinueSeasonDialog::QuitButtonPressed);
	});

}  // namespace

engine::Task<> ContinueSeasonDialog::ShowDialog(TeamInfo::Teams team)
{
	const engine::Color color = TeamInfo::GetTeamBackgroundColor(team);
	teamNamePanel->color = TeamColors::NamePanelColor(color);
	contentPanel->color = TeamColors::ContentPanelColor(color);
	teamNameText->text = TeamInfo::GetTeamDescription(team);
	// None stands for unanswered, so the answer to an earlier showing cannot pass for this one.
	userChoice = UserChoices::None;

	GetObject().SetActive(true);
	co_await GetObject().GetComponent<UIPromptAnimations>()->SlideInLeft();
	co_await engine::Seconds(pauseTime);
}

void ContinueSeasonDialog::NextGameButtonPressed()
{
	Choose(UserChoices::Yes);
}

void ContinueSeasonDialog::QuitButtonPressed()
{
	Choose(UserChoices::No);
}

void ContinueSeasonDialog::Choose(UserChoices choice)
{
	// Stored before hiding, so whoever sees the dialog gone finds the answer in place.
	userChoice = choice;
	GetObject().SetActive(false);
}

}  // namespace gridiron
