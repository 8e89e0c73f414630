// TeamToPlayNotify.cpp
#include "table/TeamToPlayNotify.h"

#include "core/CardPile.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Wait.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Shows the turn banner and takes it away again, either after its time or on request. ShowDialog
// fills in the texts and fades the banner in, and both ways of closing go through
// HideDialogRoutine. The userRequestClose and hiding flags keep those two from each starting a
// fade-out for the same showing. The routines are started on gameControl, which must therefore be
// set.
const engine::ComponentRegistry::Registration<TeamToPlayNotify> kTeamToPlayNotifyType(
	"TeamToPlayNotify", [](auto &type) {
		type.Field("gameControl", &TeamToPlayNotify::gameControl)
			.Field("playersTurnPanel", &TeamToPlayNotify::playersTurnPanel)
			.Field("playTypePanel", &TeamToPlayNotify::playTypePanel)
			.Field("userRequestClose", &TeamToPlayNotify::userRequestClose)
			.Handler("HideDialog", &TeamToPlayNotify::HideDialog);
	});

void SetPanelText(engine::SceneObject &panel, const std::string &text)
{
	if(auto *label = panel.GetComponentInChildren<engine::Text>(true))
		label->text = text;
}

}  // namespace

engine::Task<> TeamToPlayNotify::ShowDialog()
{
	// Cleared before the first wait, so that a HideDialog call during the fade-in or the pause is
	// still seen by the check at the end.
	userRequestClose = false;
	// A fade-out stopped with its owner must not keep the next showing from closing early.
	hiding = false;
	GameControl &control = *gameControl;
	const GameControl::Players team = control.activeTeam;
	auto *background = playersTurnPanel->GetComponent<engine::Image>();
	// The image may sit on the panel itself or on its first child; with neither, the colour is
	// left as it is.
	if(!background && playersTurnPanel->ChildCount() > 0)
		background = playersTurnPanel->GetChild(0).GetComponent<engine::Image>();
	if(background)
		background->color = TeamInfo::GetTeamBackgroundColor(control.GetTeam(team), false);
	SetPanelText(*playersTurnPanel, control.GetTeamName(team) + " to play\n");
	SetPanelText(*playTypePanel, GetPlayTypeText());

	GetObject().SetActive(true);
	engine::RoutineHandle fade = control.StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->FadeIn(), "TeamToPlayNotify.FadeIn");
	co_await fade;
	co_await engine::Seconds(kShownTime);
	// If the player closed the banner meanwhile, HideDialog has already started the fade-out.
	if(!userRequestClose)
	{
		// Set before the routine starts, so a HideDialog call during the fade returns early.
		hiding = true;
		control.StartRoutine(HideDialogRoutine(), "TeamToPlayNotify.HideDialogRoutine");
	}
}

void TeamToPlayNotify::HideDialog()
{
	userRequestClose = true;
	// Picking up a card while the banner is off screen, or already fading out, has nothing
	// left to close (and would play the fade's sound again).
	if(hiding || !GetObject().IsActiveSelf())
		return;
	hiding = true;
	gameControl->StartRoutine(HideDialogRoutine(), "TeamToPlayNotify.HideDialogRoutine");
}

std::string TeamToPlayNotify::GetPlayTypeText() const
{
	const GameControl &control = *gameControl;
	const CardPile *offencePile = control.GetInPlayDiscards(control.GetOffensiveTeam());
	const bool emptyPile = !offencePile || offencePile->GetCardCount() == 0;
	// This test comes first: with no cards in the offence's pile, even LastPlayOfHalf gives
	// "Offense only". In Overtime an empty pile falls through, and without noHuddleDiscard the
	// result is "Defense/Offense".
	if(emptyPile && control.gameState != GameControl::GameStates::Overtime)
		return "Offense only";
	if(control.gameState == GameControl::GameStates::LastPlayOfHalf)
		return "Defense Only";
	if(control.noHuddleDiscard)
		return "Offense Only";
	return "Defense/Offense";
}

engine::Task<> TeamToPlayNotify::HideDialogRoutine()
{
	co_await GetObject().GetComponent<UIPromptAnimations>()->FadeOut();
	GetObject().SetActive(false);
	// Cleared only once the object is inactive, so HideDialog is turned away by one condition or
	// the other throughout.
	hiding = false;
}

}  // namespace gridiron
