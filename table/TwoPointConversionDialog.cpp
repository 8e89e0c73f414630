// TwoPointConversionDialog.cpp
#include "table/TwoPointConversionDialog.h"

#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/DeckCard.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"
#include "table/PlayerHand.h"
#include "table/TutorialHooks.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

using Players = GameControl::Players;
using Choices = TwoPointConversionDialog::UserChoices;

// Settles which try follows a touchdown and leaves the answer in userChoice. ShowDialog resets the
// answer, slides the panel in and then splits. For Player1 it brings up the buttons and ends; a
// press later passes through Choose, which stores the answer and starts HideDialog. For the
// computer, AIConversionChoice gathers a ConversionState from gameControl, ChooseConversion judges
// it without touching the match, and ShowDialog closes the panel itself after a pause.
const engine::EnumNames<Choices> kChoiceNames = {{"SinglePoint", Choices::SinglePoint},
	{"TwoPointsRun", Choices::TwoPointsRun}, {"TwoPointsPass", Choices::TwoPointsPass}};

const engine::ComponentRegistry::Registration<TwoPointConversionDialog> kTwoPointConversionDialogType(
	"TwoPointConversionDialog", [](auto &type) {
		type.Field("userChoice", &TwoPointConversionDialog::userChoice, kChoiceNames)
			.Field("gameControl", &TwoPointConversionDialog::gameControl)
			.Field("teamNamePanel", &TwoPointConversionDialog::teamNamePanel)
			.Field("aiChoicePanel", &TwoPointConversionDialog::aiChoicePanel)
			.Field("buttonPanel", &TwoPointConversionDialog::buttonPanel)
			.Field("singlePointButton", &TwoPointConversionDialog::singlePointButton)
			.Field("twoPointRunButton", &TwoPointConversionDialog::twoPointRunButton)
			.Field("twoPointPassButton", &TwoPointConversionDialog::twoPointPassButton)
			.Field("slideOutTime", &TwoPointConversionDialog::slideOutTime)
			.Field("pauseTime", &TwoPointConversionDialog::pauseTime)
			.Field("fadeOutDuration", &TwoPointConversionDialog::fadeOutDuration)
			.Field("aiChoicePanelOffset", &TwoPointConversionDialog::aiChoicePanelOffset)
			.Handler("SinglePointButtonPressed", &TwoPointConversionDialog::SinglePointButtonPressed)
			.Handler("TwoPointRunButtonPressed", &TwoPointConversionDialog::TwoPointRunButtonPressed)
			.Handler("TwoPointPassButtonPressed", &TwoPointConversionDialog::TwoPointPassButtonPressed);
	});

constexpr float kRefusalShift = 200.f;

// Sevens still needed to overcome a deficit: ceil(d / 7) for d > 0.
int SevensFor(int deficit)
{
	// A deficit of 7 gives 13 / 7 = 1 and one of 8 gives 14 / 7 = 2. The guard keeps a large lead
	// from dividing to a negative count.
	return deficit <= 0 ? 0 : (deficit + 6) / 7;
}

}  // namespace

TwoPointConversionDialog::UserChoices TwoPointConversionDialog::ChooseConversion(const ConversionState &state)
{
	// Positive while the computer trails. The single point would leave lead - 1, a good two-point
	// try lead - 2.
	const int lead = state.player1Score - state.player2Score;  // the human's
	const bool secondHalf = state.half == 2;
	// Any one of the three tests is enough. With lead 9 the first compares SevensFor(8) = 2 with
	// SevensFor(7) = 1 and goes for two; with lead 8 both sides are 1 and it does not. The second
	// cuts a second-half deficit of 5 or 10 to 3 or 8, but needs at most five cards in hand, and
	// with none the computer must be to move before the last play. The third turns a second-half
	// lead of 5 or 1 into 7 or 3.
	bool goForTwo = false;
	// A try that lowers the number of seven-point scores the computer still needs.
	if(lead >= 2 && SevensFor(lead - 1) != SevensFor(lead - 2))
		goForTwo = true;
	else if(secondHalf && (lead == 5 || lead == 10) && state.computerHandCards <= 5
			&& (state.computerHandCards > 0 || (!state.lastPlayOfHalf && state.computerToMove)))
		goForTwo = true;
	else if(secondHalf && (-lead == 5 || -lead == 1))
		goForTwo = true;
	if(!goForTwo)
		return Choices::SinglePoint;

	// A card with equal yards counts for the pass, but equal totals go to the run, as does an
	// empty list. Cards of (4, 2), (3, 3) and (1, 5) give one run win and two pass wins, so the
	// pass is called.
	int runWins = 0;
	int passWins = 0;
	for(auto [run, pass] : state.actionYards)
		(run > pass ? runWins : passWins)++;
	engine::Log::Write(
		"TwoPointConversionDialog.AIConversionChoice() - runWins = " + std::to_string(runWins));
	engine::Log::Write(
		"TwoPointConversionDialog.AIConversionChoice() - passWins = " + std::to_string(passWins));
	return runWins < passWins ? Choices::TwoPointsPass : Choices::TwoPointsRun;
}

engine::Task<> TwoPointConversionDialog::ShowDialog(Players player)
{
	engine::Ref<TwoPointConversionDialog> self(*this);
	engine::Ref<engine::SceneObject> dialog(GetObject());
	const GameControl &control = *gameControl;
	userChoice = Choices::SinglePoint;
	SetButtonsInteractable(true);
	DialogSteps::SetOwnColor(teamNamePanel, DialogSteps::TeamColor(control, player));
	BonusYardageStages::SetPanelText(teamNamePanel, control.GetTeamName(player));
	BonusYardageStages::SetShown(aiChoicePanel, false);
	BonusYardageStages::SetShown(buttonPanel, false);
	co_await BonusYardageStages::SlideNoticeIn(dialog);

	if(player == Players::Player1)
	{
		co_await DialogSteps::FadeInGroup(self->buttonPanel, self->fadeOutDuration);
		co_await self->Tutorial().ShowLessonWhenDue(
			TutorialStates::SectionTwoPtConv_1, TutorialLesson::LessonTwoPtConv);
		// For the human the routine ends with the dialog still open; Choose closes it later.
		co_return;
	}
	self->AIConversionChoice();
	if(self->aiChoicePanel)
	{
		self->aiChoicePanel->SetActive(true);
		co_await engine::Tweens::MoveLocalX(*self->aiChoicePanel, self->aiChoicePanelOffset,
			self->slideOutTime, {.relative = true, .from = true});
	}
	co_await engine::Seconds(self->pauseTime);
	co_await self->HideDialog();
}

void TwoPointConversionDialog::AIConversionChoice()
{
	const GameControl &control = *gameControl;
	ConversionState state;
	state.player1Score = control.GetScore(Players::Player1);
	state.player2Score = control.GetScore(Players::Player2);
	state.half = control.half;
	const HandRows *hand = control.GetHandManager(Players::Player2);
	state.computerHandCards = hand ? hand->GetHandCardCount() : 0;
	state.lastPlayOfHalf = control.gameState == GameControl::GameStates::LastPlayOfHalf;
	state.computerToMove = control.activeTeam == Players::Player2;
	// Only active slots with a positive card id count. Without a deck or dictionary the list stays
	// empty, and a two-point try then becomes a run.
	if(control.actionDeck && control.actionCardDictionary)
		for(const engine::Ref<engine::SceneObject> &slot : control.actionDeck->cards)
			if(slot && slot->IsActiveSelf())
				if(const auto *card = slot->GetComponent<DeckCard>(); card && card->cardId > 0)
					state.actionYards.emplace_back(control.actionCardDictionary->GetRunYards(card->cardId),
						control.actionCardDictionary->GetPassYards(card->cardId));
	userChoice = ChooseConversion(state);
	const std::string team = control.GetTeamName(Players::Player2);
	const char *text = userChoice == Choices::SinglePoint     ? " takes the single point."
					   : userChoice == Choices::TwoPointsPass ? " is going for 2 - Pass"
															  : " is going for 2 - Run";
	BonusYardageStages::SetPanelText(aiChoicePanel, team + text);
}

void TwoPointConversionDialog::SinglePointButtonPressed()
{
	Choose(Choices::SinglePoint);
}

void TwoPointConversionDialog::TwoPointRunButtonPressed()
{
	// RefuseTry has already started the lesson when it returns true, so the press stores nothing
	// and the dialog stays open.
	if(!RefuseTry())
		Choose(Choices::TwoPointsRun);
}

void TwoPointConversionDialog::TwoPointPassButtonPressed()
{
	if(!RefuseTry())
		Choose(Choices::TwoPointsPass);
}

engine::Task<> TwoPointConversionDialog::HideDialog()
{
	SetButtonsInteractable(false);
	co_await BonusYardageStages::SlideNoticeOut(engine::Ref<engine::SceneObject>(GetObject()), gameControl);
}

TutorialHooks &TwoPointConversionDialog::Tutorial() const
{
	return TutorialHooks::Of(gameControl.Get());
}

void TwoPointConversionDialog::Choose(UserChoices choice)
{
	// The buttons go unusable as the hide starts, so a second press chooses nothing.
	if(!gameControl || (singlePointButton && !singlePointButton->interactable))
		return;
	// The answer must be in place before the hide starts, since it is read once the dialog is
	// hidden. The hide runs on gameControl because it deactivates the dialog.
	userChoice = choice;
	SetButtonsInteractable(false);
	gameControl->StartRoutine(HideDialog(), "TwoPointConversionDialog.HideDialog");
}

bool TwoPointConversionDialog::RefuseTry()
{
	if(!(Tutorial().IsTutorialEnabled() && gameControl && gameControl->half == 1))
		return false;
	gameControl->StartRoutine(
		BadTwoPointConvDetectedRoutine(), "TwoPointConversionDialog.BadTwoPointConvDetectedRoutine");
	return true;
}

engine::Task<> TwoPointConversionDialog::BadTwoPointConvDetectedRoutine()
{
	engine::Ref<engine::SceneObject> dialog(GetObject());
	TutorialHooks &hooks = Tutorial();
	DialogSteps::ShiftX(*dialog, -kRefusalShift);
	co_await hooks.BadPlayDetectedRoutine(TutorialHooks::BadPlay::BadTwoPointConv);
	// The dialog may have been destroyed during the wait. The second shift cancels the first:
	// -200, then +200.
	if(dialog)
		DialogSteps::ShiftX(*dialog, kRefusalShift);
}

void TwoPointConversionDialog::SetButtonsInteractable(bool interactable)
{
	// All three flags change together, so Choose can read singlePointButton alone to know the
	// state of the group.
	for(const auto *button : {&singlePointButton, &twoPointRunButton, &twoPointPassButton})
		DialogSteps::SetInteractable(*button, interactable);
}

}  // namespace gridiron
