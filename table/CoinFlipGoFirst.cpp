// CoinFlipGoFirst.cpp
#include "table/CoinFlipGoFirst.h"

#include "engine/Button.h"

#include "core/TeamInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Asks the winner of the toss which half to start in and keeps the answer in userChoice.
// ShowDialog clears the answer, fills the panel and ends once it has grown in, so the answer comes
// later, from a button. Each button stores its choice and then starts the hiding routine, which
// deactivates the object last.
const engine::ComponentRegistry::Registration<CoinFlipGoFirst> kCoinFlipGoFirstType(
	"CoinFlipGoFirst", [](auto &type) {
		type.Field("gameControl", &CoinFlipGoFirst::gameControl)
			.Field("textArea", &CoinFlipGoFirst::textArea)
			.Field("headsTexture", &CoinFlipGoFirst::headsTexture)
			.Field("tailsTexture", &CoinFlipGoFirst::tailsTexture)
			.Field("resultImage", &CoinFlipGoFirst::resultImage)
			.Field("contentPanel", &CoinFlipGoFirst::contentPanel)
			.Handler("firstHalfButtonPressed", &CoinFlipGoFirst::firstHalfButtonPressed)
			.Handler("secondHalfButtonPressed", &CoinFlipGoFirst::secondHalfButtonPressed);
	});

}  // namespace

engine::Task<> CoinFlipGoFirst::ShowDialog(GameControl::Players teamChoosing, bool coinFlipResult)
{
	contentPanel->color = TeamInfo::GetTeamBackgroundColor(gameControl->GetTeam(teamChoosing));
	textArea->text =
		gameControl->GetTeamName(teamChoosing) + " wins the coin toss\nGo first now or in the 2nd half?";
	resultImage->texture = coinFlipResult ? tailsTexture : headsTexture;
	// The last answer is cleared before the dialog appears, so a reader that sees None knows that
	// no button has been pressed in this showing.
	userChoice = UserChoices::None;
	GetObject().SetActive(true);
	engine::RoutineHandle grow = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->GrowIn(), "CoinFlipGoFirst.GrowIn");
	co_await grow;
}

void CoinFlipGoFirst::firstHalfButtonPressed()
{
	// The choice is stored before hiding starts, so it is already there when the object becomes
	// inactive.
	userChoice = UserChoices::FirstHalf;
	HideDialog();
}

void CoinFlipGoFirst::secondHalfButtonPressed()
{
	userChoice = UserChoices::SecondHalf;
	HideDialog();
}

// Sets each button found under the dialog to the same state, whatever it was before: true blocks
// them, false frees them. The stored choice is not touched.
void CoinFlipGoFirst::HoldChoices(bool held)
{
	for(engine::Button *button : GetObject().GetComponentsInChildren<engine::Button>(true))
		button->interactable = !held;
}

void CoinFlipGoFirst::HideDialog()
{
	gameControl->StartRoutine(HideDialogRoutine(), "CoinFlipGoFirst.HideDialogRoutine");
}

engine::Task<> CoinFlipGoFirst::HideDialogRoutine()
{
	engine::RoutineHandle shrink = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->ShrinkOut(), "CoinFlipGoFirst.ShrinkOut");
	co_await shrink;
	// The object stays active through the shrinking, so its inactive state marks the end of the
	// dialog and not the moment of the press.
	GetObject().SetActive(false);
}

}  // namespace gridiron
