// CoinFlipAIWin.cpp
#include "table/CoinFlipAIWin.h"

#include "core/TeamInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Fills a notice for Player2's team with its colour, a sentence and the coin's face, then grows it
// in. The OK button leads through HideDialog to a routine that shrinks the notice and then
// deactivates it. No answer is stored, as there is nothing to choose.
const engine::ComponentRegistry::Registration<CoinFlipAIWin> kCoinFlipAIWinType(
	"CoinFlipAIWin", [](auto &type) {
		type.Field("gameControl", &CoinFlipAIWin::gameControl)
			.Field("textArea", &CoinFlipAIWin::textArea)
			.Field("headsTexture", &CoinFlipAIWin::headsTexture)
			.Field("tailsTexture", &CoinFlipAIWin::tailsTexture)
			.Field("resultImage", &CoinFlipAIWin::resultImage)
			.Handler("OKButtonPressed", &CoinFlipAIWin::OKButtonPressed);
	});

}  // namespace

engine::Task<> CoinFlipAIWin::ShowDialog(bool coinFlipResult)
{
	const GameControl::Players computer = GameControl::Players::Player2;
	// The colour goes on an Image of the notice's own object; without one the notice keeps its
	// look.
	if(auto *panel = GetObject().GetComponent<engine::Image>())
		panel->color = TeamInfo::GetTeamBackgroundColor(gameControl->GetTeam(computer));
	textArea->text =
		gameControl->GetTeamName(computer) + " win the coin toss and will go first in the 2nd half.";
	resultImage->texture = coinFlipResult ? tailsTexture : headsTexture;
	GetObject().SetActive(true);
	// Waiting on the handle makes ShowDialog end when the growth does, although the growth runs as
	// the match controller's routine.
	engine::RoutineHandle grow = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->GrowIn(), "CoinFlipAIWin.GrowIn");
	co_await grow;
}

void CoinFlipAIWin::OKButtonPressed()
{
	HideDialog();
}

void CoinFlipAIWin::HideDialog()
{
	// This only starts the routine and returns at once, so the notice is still visible when the
	// button's handler ends.
	gameControl->StartRoutine(HideDialogRoutine(), "CoinFlipAIWin.HideDialogRoutine");
}

engine::Task<> CoinFlipAIWin::HideDialogRoutine()
{
	engine::RoutineHandle shrink = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->ShrinkOut(), "CoinFlipAIWin.ShrinkOut");
	co_await shrink;
	// Deactivating comes after the wait, since doing it earlier would cut the shrinking off from
	// view.
	GetObject().SetActive(false);
}

}  // namespace gridiron
