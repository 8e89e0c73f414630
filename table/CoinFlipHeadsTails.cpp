// CoinFlipHeadsTails.cpp
#include "table/CoinFlipHeadsTails.h"

#include "core/TeamInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Asks Player1 for heads or tails and keeps the call in userChoice. ShowDialog clears the old call
// and slides the panel in; a button stores the new one and starts the slide out, which ends by
// deactivating the object. The show and hide hooks save and restore the panel's position around
// these slides.
const engine::ComponentRegistry::Registration<CoinFlipHeadsTails> kCoinFlipHeadsTailsType(
	"CoinFlipHeadsTails", [](auto &type) {
		type.Field("gameControl", &CoinFlipHeadsTails::gameControl)
			.Field("textArea", &CoinFlipHeadsTails::textArea)
			.Handler("headsButtonPressed", &CoinFlipHeadsTails::headsButtonPressed)
			.Handler("tailsButtonPressed", &CoinFlipHeadsTails::tailsButtonPressed);
	});

}  // namespace

engine::Task<> CoinFlipHeadsTails::ShowDialog()
{
	const GameControl::Players player = GameControl::Players::Player1;
	if(auto *panel = GetObject().GetComponent<engine::Image>())
		panel->color = TeamInfo::GetTeamBackgroundColor(gameControl->GetTeam(player));
	textArea->text = gameControl->GetTeamName(player) + " call the coin toss";
	// Clearing the call before activation keeps an earlier toss from being read as the answer to
	// this one.
	userChoice = UserChoices::None;
	GetObject().SetActive(true);
	engine::RoutineHandle slide = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->SlideInLeft(), "CoinFlipHeadsTails.SlideInLeft");
	co_await slide;
}

void CoinFlipHeadsTails::headsButtonPressed()
{
	userChoice = UserChoices::Heads;
	HideDialog();
}

void CoinFlipHeadsTails::tailsButtonPressed()
{
	userChoice = UserChoices::Tails;
	HideDialog();
}

void CoinFlipHeadsTails::HideDialog()
{
	gameControl->StartRoutine(HideDialogRoutine(), "CoinFlipHeadsTails.HideDialogRoutine");
}

engine::Task<> CoinFlipHeadsTails::HideDialogRoutine()
{
	engine::RoutineHandle slide = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->SlideOutLeft(), "CoinFlipHeadsTails.SlideOutLeft");
	co_await slide;
	// The object goes inactive only after the slide has ended, and that also leads to the position
	// being put back.
	GetObject().SetActive(false);
}

// The place saved here is the resting place only if the panel has not begun to move, which is why
// ShowDialog activates the object before it starts the slide.
void CoinFlipHeadsTails::OnShown()
{
	originalPosition = GetObject().LocalPosition();
}

// Undoes the shift of the slide out; without it the next showing would save the shifted place as
// the resting one.
void CoinFlipHeadsTails::OnHidden()
{
	GetObject().SetLocalPosition(originalPosition);
}

}  // namespace gridiron
