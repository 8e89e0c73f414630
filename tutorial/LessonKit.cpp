// LessonKit.cpp
#include "tutorial/LessonKit.h"

#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/HandRows.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "table/HandManager.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <utility>

namespace gridiron {

using Players = GameControl::Players;

// Goes from the dialog to the game, to player 1's rows, to the hand row, and checks for null
// before each step. Callers must test the result.
PlayerHand *LessonKit::HumanHand(const TutorialScriptedDialog &dialog)
{
	HandRows *rows = dialog.gameControl ? dialog.gameControl->GetHandManager(Players::Player1) : nullptr;
	return rows ? rows->GetHandRow() : nullptr;
}

// GetHandManager returns the HandRows base, so the cast is checked: rows of another class give
// null here, although HumanHand still works with them.
HandManager *LessonKit::HumanHandManager(const TutorialScriptedDialog &dialog)
{
	return dialog.gameControl
			   ? dynamic_cast<HandManager *>(dialog.gameControl->GetHandManager(Players::Player1))
			   : nullptr;
}

DeckCard *LessonKit::HumanHandCard(const TutorialScriptedDialog &dialog, int cardId)
{
	PlayerHand *hand = HumanHand(dialog);
	return hand ? hand->GetCardForId(cardId) : nullptr;
}

// The empty test must come before front(), which is undefined on an empty list. A null first entry
// also gives 0.
int LessonKit::HeadOfHumanHand(const TutorialScriptedDialog &dialog)
{
	PlayerHand *hand = HumanHand(dialog);
	if(!hand || hand->cards.empty() || !hand->cards.front())
		return 0;
	return hand->cards.front()->cardId;
}

// The head is looked up when a step asks for its card, not when the script is built, so it follows
// any reordering of the hand.
TutorialStep::CardSource LessonKit::HeadOfHand()
{
	return [](TutorialScriptedDialog &dialog) { return HeadOfHumanHand(dialog); };
}

bool LessonKit::IsUp(const engine::Component *component)
{
	return component && IsUp(&component->GetObject());
}

bool LessonKit::IsUp(const engine::SceneObject *object)
{
	return object && object->IsActiveSelf();
}

TutorialStep::Action LessonKit::Layout(TutorialDisplay display)
{
	return [display](TutorialScriptedDialog &dialog) { dialog.SetDisplay(display); };
}

// The order matters: the layout is set, the card is shown in it, and only then is the shown card
// turned.
TutorialStep::Action LessonKit::CloseUpAgain(TutorialStep::CardSource card, bool turned)
{
	return [card = std::move(card), turned](TutorialScriptedDialog &dialog) {
		dialog.SetDisplay(TutorialDisplay::CardCloseup);
		dialog.ShowCardCloseup(card(dialog));
		if(turned)
			dialog.RotateCardCloseup();
	};
}

TutorialStep::Action LessonKit::NormalPlayOn()
{
	return [](TutorialScriptedDialog &dialog) { dialog.EnableNormalPlay(); };
}

// A notice that does not exist counts as gone, because IsUp gives false for null, so the step does
// not wait for it.
TutorialStep::Condition LessonKit::PlayResolutionGone()
{
	return [](TutorialScriptedDialog &dialog) { return !IsUp(dialog.resolvePlayNotify.Get()); };
}

TutorialStep::Condition LessonKit::OffensiveAudibleChosen()
{
	return [](TutorialScriptedDialog &dialog) {
		const ResolvePlayNotify *notice =
			dialog.gameControl ? dialog.gameControl->resolvePlayNotify : nullptr;
		// A notice already closed (its play run before the lesson opened) leaves nothing to wait
		// for: waiting would hold the match, which waits for the lesson, for ever.
		return !notice || notice->userChoice == ResolvePlayNotify::UserChoices::OffensiveAudible
			   || !IsUp(notice);
	};
}

void LessonKit::SetHandZoom(const TutorialScriptedDialog &dialog, bool on)
{
	if(PlayerHand *hand = HumanHand(dialog))
		hand->zoomEnabled = on;
}

// The factor applies to the present scale, so calls add up: two enlargements give 1.2 x 1.2 =
// 1.44. Each kEnlarge needs exactly one kUndoEnlarge, as 1.2 x 0.8333333 is about 1.
void LessonKit::Scale(engine::SceneObject &object, float factor)
{
	object.SetLocalScale(object.LocalScale() * factor);
}

}  // namespace gridiron
