// TutorialScriptedDialog.cpp
#include "tutorial/TutorialScriptedDialog.h"

#include "core/Deck.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/UIRect.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/CancelAudibleDialog.h"
#include "table/CoinFlipGoFirst.h"
#include "table/DialogSteps.h"
#include "table/HandManager.h"
#include "table/InjuryNotify.h"
#include "table/NoPenaltyNotify.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/Scoreboard.h"
#include "table/TwoPointConversionDialog.h"
#include "table/ZoomDialog.h"
#include "tutorial/LessonKit.h"
#include "tutorial/TutorialEnds.h"
#include "tutorial/TutorialScript.h"

#include <cstddef>
#include <string>
#include <utility>

namespace gridiron {

namespace {

using Players = GameControl::Players;

// Runs a tutorial lesson as one coroutine loop over the rows of a script. ShowDialog sets
// currentStep, switches the table controls off and starts ShowStep on the match controller;
// ShowStep then hands each state to RunStep, which finds the row, and RunRow, which plays it and
// waits. The buttons start nothing themselves: they only move currentStep, and the waiting RunRow
// notices the change when it next polls. An End state sets its lesson flags, gives the table back
// and shrinks the panel.
const engine::ComponentRegistry::Registration<TutorialScriptedDialog> kTutorialScriptedDialogType(
	"TutorialScriptedDialog", [](auto &type) {
		// playerCardDictionary is not registered, so it stays null unless code sets it, and
		// ShowCardCloseup then uses the controller's dictionary.
		type.Field("tutorialText", &TutorialScriptedDialog::tutorialText)
			.Field("gameControl", &TutorialScriptedDialog::gameControl)
			.Field("nextButton", &TutorialScriptedDialog::nextButton)
			.Field("prevButton", &TutorialScriptedDialog::prevButton)
			.Field("scoreboard", &TutorialScriptedDialog::scoreboard)
			.Field("textPanel", &TutorialScriptedDialog::textPanel)
			.Field("buttonPanel", &TutorialScriptedDialog::buttonPanel)
			.Field("coinTossImagePanel", &TutorialScriptedDialog::coinTossImagePanel)
			.Field("coinTossGoFirstInSecondHalfButton",
				&TutorialScriptedDialog::coinTossGoFirstInSecondHalfButton)
			.Field("coinFlipGoFirstDialog", &TutorialScriptedDialog::coinFlipGoFirstDialog)
			.Field("cardCloseupImage", &TutorialScriptedDialog::cardCloseupImage)
			.Field("cardCloseUpPanel", &TutorialScriptedDialog::cardCloseUpPanel)
			.Field("resolvePlayNotify", &TutorialScriptedDialog::resolvePlayNotify)
			.Field("injuryNotify", &TutorialScriptedDialog::injuryNotify)
			.Field("noPenaltyNotify", &TutorialScriptedDialog::noPenaltyNotify)
			.Field("cancelAudibleDialog", &TutorialScriptedDialog::cancelAudibleDialog)
			.Field("penaltyDefenseDialog", &TutorialScriptedDialog::penaltyDefenseDialog)
			.Field("twoPointConversionDialog", &TutorialScriptedDialog::twoPointConversionDialog)
			.Field("zoomDialog", &TutorialScriptedDialog::zoomDialog)
			.Handler("NextButtonPressed", &TutorialScriptedDialog::NextButtonPressed)
			.Handler("PrevButtonPressed", &TutorialScriptedDialog::PrevButtonPressed);
	});

// Shows or hides the object that holds a navigation button.
void SetHolderShown(const engine::Ref<engine::Button> &button, bool shown)
{
	if(!button)
		return;
	// The parent is switched, not the button, so a button without a parent stays as it is.
	if(engine::SceneObject *holder = button->GetObject().GetParent())
		holder->SetActive(shown);
}

TutorialStates Moved(TutorialStates state, int by)
{
	// Plain arithmetic on the enumeration: the steps of a lesson must be consecutive values with
	// the End directly after the last one. There is no range check here; ShowStep stops on a value
	// that is neither a step nor an End.
	return static_cast<TutorialStates>(static_cast<int>(state) + by);
}

}  // namespace

engine::Task<> TutorialScriptedDialog::ShowDialog(TutorialStates startState)
{
	engine::Ref<TutorialScriptedDialog> self(*this);
	currentStep = startState;
	DisableNormalPlay();
	SetViewAudibleUsable(false);
	engine::SceneObject &panel = GetObject();
	panel.SetActive(true);
	// Not awaited: the first step shows while the panel grows.
	engine::Tweens::Scale(
		panel, engine::Vec3{0.f, 0.f, 0.f}, kScaleDuration, {.ease = engine::Ease::OutQuad, .from = true});
	// gameControl must be set by now. Awaiting the routine is what makes ShowDialog last until the
	// lesson has closed.
	co_await gameControl->StartRoutine(ShowStep(), "TutorialScriptedDialog.ShowStep");
}

engine::Task<> TutorialScriptedDialog::ShowStep()
{
	// The dialog can be destroyed while a step is suspended, so self is tested before members are
	// touched again.
	engine::Ref<TutorialScriptedDialog> self(*this);
	while(self)
	{
		// Off before every step, so that a press cannot move currentStep while the row is still
		// being set up.
		DisableNavigation();
		const TutorialStates state = currentStep;
		if(TutorialEnds::IsEnd(state))
		{
			// Set before the closing animation, so the lesson already counts as taught while the
			// panel shrinks.
			for(TutorialLesson lesson : TutorialEnds::FlagsSetAt(state))
				SetCompleted(lesson);
			if(state == TutorialStates::EndOvertime1)
				co_await DoOvertime1End();
			else
				co_await DoEnd();
			co_return;
		}
		// No step leads to a placeholder or out of the enumeration.
		if(!TutorialEnds::IsStep(state))
			co_return;
		co_await RunStep(state);
	}
}

engine::Task<> TutorialScriptedDialog::RunStep(TutorialStates state)
{
	const TutorialStep *row = Script().Find(state);
	if(!row)
	{
		// A lesson not written yet passes its steps by, so the match goes on.
		engine::Log::Write(
			"TutorialScriptedDialog.ShowStep() - no lesson step " + std::string(TutorialStateName(state)));
		Advance();
		co_return;
	}
	if(row->kind != TutorialStep::Kind::Variant)
	{
		co_await RunRow(state, *row);
		co_return;
	}
	// A variant without a chooser is treated like one whose chooser returns nothing: the step is
	// passed over.
	std::optional<TutorialStep> chosen = row->choose ? row->choose(*this) : std::nullopt;
	if(!chosen)
	{
		Advance();
		co_return;
	}
	// The chosen row runs under the variant's own state, so Next and Prev move from there. RunRow
	// does not choose again; a chosen row of kind Variant would wait like a text step.
	co_await RunRow(state, std::move(*chosen));
}

// The row is taken by value so that the coroutine owns its text and callbacks across every wait,
// even if SetScript replaces the script meanwhile.
engine::Task<> TutorialScriptedDialog::RunRow(TutorialStates state, TutorialStep row)
{
	engine::Ref<TutorialScriptedDialog> self(*this);
	// Runs first, so that the rest of the row is applied to the restored table.
	if(lastMoveWasRewind && row.onRewind)
		row.onRewind(*this);
	if(row.navButtons == TutorialStep::NavButtons::Hide)
		HideNavButtons();
	else if(row.navButtons == TutorialStep::NavButtons::Show)
		ShowNavButtons();
	// Nothing later in RunRow switches normal play off again, so the following steps inherit it
	// unless a callback turns it off.
	if(row.enableNormalPlay)
		EnableNormalPlay();
	if(row.layout)
		SetDisplay(*row.layout);
	// Must follow the layout, because a layout that shows the scoreboard hides the close-up. A row
	// that asks for both still ends with its card showing.
	ArrangeCloseUp(row);
	if(row.onEnter)
		row.onEnter(*this);
	SetText(row.text);
	if(row.enterRoutine)
	{
		co_await row.enterRoutine(*this);
		if(!self)
			co_return;
	}
	EnableNavigation();
	// Has to come after EnableNavigation, which may just have switched Prev on.
	if(row.nextOnly)
		DialogSteps::SetInteractable(prevButton, false);

	if(row.kind != TutorialStep::Kind::Action)
	{
		// The test precedes the first wait, so a callback that has already moved currentStep ends
		// the step at once.
		while(currentStep == state)
		{
			co_await engine::NextFrame();
			if(!self)
				co_return;
		}
		// For a text step currentStep has already changed here, and the action runs after Prev as
		// well as after Next.
		if(row.onLeave)
			row.onLeave(*this);
		co_return;
	}
	// A press of Next or Prev, where a step leaves them usable, ends the wait too, rather
	// than being followed by a second move once the condition holds.
	while(currentStep == state && !(row.until && row.until(*this)))
	{
		co_await engine::NextFrame();
		if(!self)
			co_return;
	}
	// The press has already made the move. Advancing as well would skip a step: Next takes step 4
	// to 5, and a further Advance would make it 6.
	if(currentStep != state)
		co_return;
	// Unlike in a text step, currentStep still names this step while the leave action runs.
	if(row.onLeave)
		row.onLeave(*this);
	Advance();
	if(row.showNavButtonsOnAdvance)
		ShowNavButtons();
}

void TutorialScriptedDialog::ArrangeCloseUp(const TutorialStep &row)
{
	using CloseUp = TutorialStep::CloseUp;
	switch(row.closeUp)
	{
	case CloseUp::Unchanged:
		break;
	case CloseUp::Show:
	case CloseUp::ShowTurned:
		ShowCardCloseup(row.closeUpCard ? row.closeUpCard(*this) : 0);
		// The turn must come second, since ShowCardCloseup sets the card upright.
		if(row.closeUp == CloseUp::ShowTurned)
			RotateCardCloseup();
		break;
	case CloseUp::Upright:
		NormalCardCloseup();
		break;
	case CloseUp::Turned:
		RotateCardCloseup();
		break;
	case CloseUp::Hide:
		HideCardCloseup();
		break;
	}
}

void TutorialScriptedDialog::SetText(const std::string &text)
{
	if(!tutorialText)
		return;
	if(engine::Text *label = tutorialText->GetComponentInChildren<engine::Text>(true))
		label->text = text;
}

void TutorialScriptedDialog::SetDisplay(TutorialDisplay display)
{
	// Each part of a layout is optional, and a part it leaves out keeps the position or size given
	// by an earlier step.
	std::optional<TutorialLayout> layout = TutorialLayout::For(display);
	if(!layout)
		return;
	if(layout->dialogPosition)
		GetObject().SetLocalPosition(*layout->dialogPosition);
	if(engine::UIRect *rect = textPanel ? textPanel->GetComponent<engine::UIRect>() : nullptr)
	{
		if(layout->textPanelPosition)
			rect->SetAnchoredPosition(*layout->textPanelPosition);
		if(layout->textPanelSize)
			rect->sizeDelta = *layout->textPanelSize;
	}
	if(layout->buttonPanelPosition && buttonPanel)
		buttonPanel->SetLocalPosition(*layout->buttonPanelPosition);
	if(layout->coinToss)
		PlaceCoinToss(*layout->coinToss);
	if(layout->showScoreboard)
	{
		BonusYardageStages::SetShown(scoreboard, true);
		HideCardCloseup();
	}
}

void TutorialScriptedDialog::PlaceCoinToss(const CoinTossPlaces &places)
{
	// Only the horizontal position changes; the picture keeps its current height on the screen.
	if(engine::UIRect *coin =
			coinTossImagePanel ? coinTossImagePanel->GetComponent<engine::UIRect>() : nullptr)
		coin->SetAnchoredPosition({places.coinPictureX, coin->AnchoredPosition().y});
	// A missing link anywhere between the dialog and its question text just skips this half of the
	// placement.
	auto *goFirst = coinFlipGoFirstDialog ? coinFlipGoFirstDialog->GetComponent<CoinFlipGoFirst>() : nullptr;
	engine::Text *question = goFirst ? goFirst->textArea.Get() : nullptr;
	if(engine::UIRect *area = question ? question->GetObject().GetComponent<engine::UIRect>() : nullptr)
	{
		area->SetAnchoredPosition(places.questionPosition);
		area->sizeDelta = places.questionSize;
		question->wrap = true;
	}
}

void TutorialScriptedDialog::ShowCardCloseup(int cardId)
{
	const PlayerCardDictionary *cards = playerCardDictionary;
	// The dialog's own dictionary takes precedence over the controller's. With neither, the
	// picture is left unchanged but the panel is still shown.
	if(!cards && gameControl)
		cards = gameControl->playerDictionary;
	if(cardCloseupImage && cards)
		cardCloseupImage->texture = cards->GetFace(cardId);
	// Clears a turn left over from an earlier card.
	NormalCardCloseup();
	BonusYardageStages::SetShown(cardCloseUpPanel, true);
}

void TutorialScriptedDialog::NormalCardCloseup()
{
	if(cardCloseupImage)
		cardCloseupImage->GetObject().SetLocalEuler({0.f, 0.f, 0.f});
}

void TutorialScriptedDialog::RotateCardCloseup()
{
	// Half a turn about the z axis puts the card upside down in its own plane, with its face still
	// visible.
	if(cardCloseupImage)
		cardCloseupImage->GetObject().SetLocalEuler({0.f, 0.f, 180.f});
}

void TutorialScriptedDialog::HideCardCloseup()
{
	BonusYardageStages::SetShown(cardCloseUpPanel, false);
}

void TutorialScriptedDialog::EnableNavigation()
{
	DialogSteps::SetInteractable(nextButton, true);
	// Prev is only left alone at a lesson start, not switched off. It is off there because
	// ShowStep disabled both buttons before the step began.
	if(!IsLessonStart(currentStep))
		DialogSteps::SetInteractable(prevButton, true);
}

void TutorialScriptedDialog::DisableNavigation()
{
	DialogSteps::SetInteractable(nextButton, false);
	DialogSteps::SetInteractable(prevButton, false);
}

bool TutorialScriptedDialog::IsLessonStart(TutorialStates state)
{
	return TutorialEnds::IsLessonStart(state);
}

void TutorialScriptedDialog::ShowNavButtons()
{
	// Visibility is separate from usability: showing the holders does not make the buttons
	// interactable.
	SetHolderShown(nextButton, true);
	SetHolderShown(prevButton, true);
}

void TutorialScriptedDialog::HideNavButtons()
{
	SetHolderShown(nextButton, false);
	SetHolderShown(prevButton, false);
}

void TutorialScriptedDialog::NextButtonPressed()
{
	Advance();
}

void TutorialScriptedDialog::PrevButtonPressed()
{
	Rewind();
}

void TutorialScriptedDialog::Advance()
{
	// Recorded with the move because RunRow reads it on entering the next step to decide whether
	// onRewind applies.
	lastMoveWasRewind = false;
	currentStep = Moved(currentStep, 1);
}

void TutorialScriptedDialog::Rewind()
{
	lastMoveWasRewind = true;
	currentStep = Moved(currentStep, -1);
}

void TutorialScriptedDialog::DisableNormalPlay()
{
	SwitchNormalPlay(false);
}

void TutorialScriptedDialog::EnableNormalPlay()
{
	SwitchNormalPlay(true);
}

void TutorialScriptedDialog::SwitchNormalPlay(bool on)
{
	// Held choices wait for the preview's own lesson, which releases them when it opens.
	if(resolvePlayNotify && !(on && resolvePlayNotify->ChoicesHeld()))
	{
		// Back on, the audible button follows the rules, and only while its dialog is up.
		if(!on)
			DialogSteps::SetInteractable(resolvePlayNotify->offensiveAudibleButton, false);
		else if(resolvePlayNotify->GetObject().IsActiveInHierarchy() && gameControl)
			DialogSteps::SetInteractable(
				resolvePlayNotify->offensiveAudibleButton, gameControl->IsOffensiveAudiblePossible());
		DialogSteps::SetInteractable(resolvePlayNotify->runPlayButton, on);
		DialogSteps::SetInteractable(resolvePlayNotify->continueButton, on);
	}
	if(cancelAudibleDialog)
		DialogSteps::SetInteractable(cancelAudibleDialog->cancelButton, on);
	if(injuryNotify)
		DialogSteps::SetInteractable(injuryNotify->okButton, on);
	if(!gameControl)
		return;
	// The cast gives both list elements the one type that a braced list in a range-based for
	// needs.
	for(CardPile *pile : {static_cast<CardPile *>(gameControl->GetTeamDeck(Players::Player1)),
			gameControl->GetSavedAudibleDeck(Players::Player1)})
	{
		// The cast yields null both for a missing pile and for a pile that is not a Deck, and
		// either is skipped.
		if(auto *deck = dynamic_cast<Deck *>(pile); deck && on)
			deck->EnableMovement();
		else if(deck)
			deck->DisableMovement(false);
	}
	if(PlayerHand *pool = gameControl->GetDraftPool(Players::Player1); pool && on)
		pool->EnableMovement();
	else if(pool)
		pool->DisableMovement(false);
}

void TutorialScriptedDialog::SetViewAudibleUsable(bool usable)
{
	// Without a hand manager for the human there is no button to set, and the call does nothing.
	if(HandManager *manager = LessonKit::HumanHandManager(*this))
		DialogSteps::SetInteractable(manager->viewAudibleButton, usable);
}

engine::Task<> TutorialScriptedDialog::DoEnd()
{
	engine::Ref<TutorialScriptedDialog> self(*this);
	co_await engine::NextFrame();
	if(!self)
		co_return;
	EnableNormalPlay();
	SetViewAudibleUsable(true);
	// Built after the grow, the shrink has the last word even over a grow still running.
	co_await engine::Tweens::Scale(GetObject(), 0.f, kScaleDuration, {.ease = engine::Ease::OutQuad});
	if(!self)
		co_return;
	GetObject().SetActive(false);
	// Put back to full size while hidden, because the next ShowDialog grows the panel from zero to
	// the scale it finds.
	GetObject().SetLocalScale(1.f);
}

engine::Task<> TutorialScriptedDialog::DoOvertime1End()
{
	// Copied before the wait: the dialog may be gone when DoEnd returns, so from there on only
	// this local reference is used.
	engine::Ref<GameControl> control = gameControl;
	co_await DoEnd();
	if(!control)
		co_return;
	// The overtime lessons are written for a level score. The pretended points come on the
	// computer's last play, so the fourth quarter's column takes them and the box score adds up.
	control->player2QuarterScores[3] += control->player1Score - control->player2Score;
	// Must follow the quarter's adjustment, which needs the old difference. At 21 to 14 for the
	// human, the fourth quarter gains 7 and the computer's total becomes 21.
	control->player2Score = control->player1Score;
	if(control->scoreboard)
		co_await control->scoreboard->SetScore(Players::Player2, control->player2Score, false);
}

bool TutorialScriptedDialog::IsCompleted(TutorialLesson lesson) const
{
	auto index = static_cast<std::size_t>(lesson);
	// A lesson outside the array reads as not completed, and SetCompleted ignores it likewise.
	return index < completed.size() && completed[index];
}

void TutorialScriptedDialog::SetCompleted(TutorialLesson lesson)
{
	auto index = static_cast<std::size_t>(lesson);
	if(index < completed.size())
		completed[index] = true;
}

const TutorialScript &TutorialScriptedDialog::Script() const
{
	// Looked up again for each step, so a script set during a lesson takes effect from the next
	// step.
	return script ? *script : TutorialScript::Lessons();
}

void TutorialScriptedDialog::SetScript(std::shared_ptr<const TutorialScript> steps)
{
	// Ownership is shared with the caller; passing null returns the dialog to the game's lessons.
	script = std::move(steps);
}

}  // namespace gridiron
