// LessonTable.cpp
#include "tutorial/LessonTable.h"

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

// Either a missing game or missing rows ends the lookup with null, and the helpers below that
// build on it pass that on as null or 0.
PlayerHand *LessonTable::HumanHand(const TutorialScriptedDialog &dialog)
{
	HandRows *rows = dialog.gameControl ? dialog.gameControl->GetHandManager(Players::Player1) : nullptr;
	return rows ? rows->GetHandRow() : nullptr;
}

// Gives the concrete manager, for callers that need more than the HandRows interface. A failed
// cast and a missing game look the same to them.
HandManager *LessonTable::HumanHandManager(const TutorialScriptedDialog &dialog)
{
	return dialog.gameControl
			   ? dynamic_cast<HandManager *>(dialog.gameControl->GetHandManager(Players::Player1))
			   : nullptr;
}

// Null covers two cases: there is no hand at all, or the hand's own lookup found no card with this
// id.
DeckCard *LessonTable::HumanHandCard(const TutorialScriptedDialog &dialog, int cardId)
{
	PlayerHand *hand = HumanHand(dialog);
	return hand ? hand->GetCardForId(cardId) : nullptr;
}

// 0 stands for no card, so a caller cannot tell a missing hand from an empty one.
int LessonTable::HeadOfHumanHand(const TutorialScriptedDialog &dialog)
{
	PlayerHand *hand = HumanHand(dialog);
	if(!hand || hand->cards.empty() || !hand->cards.front())
		return 0;
	return hand->cards.front()->cardId;
}

TutorialStep::CardSource LessonTable::HeadOfHand()
{
	return [](TutorialScriptedDialog &dialog) { return HeadOfHumanHand(dialog); };
}

// Null is tested before GetObject is called; the other overload then decides on the owning object
// alone.
bool LessonTable::IsUp(const engine::Component *component)
{
	return component && IsUp(&component->GetObject());
}

bool LessonTable::IsUp(const engine::SceneObject *object)
{
	return object && object->IsActiveSelf();
}

TutorialStep::Action LessonTable::Layout(TutorialDisplay display)
{
	return [display](TutorialScriptedDialog &dialog) { dialog.SetDisplay(display); };
}

// The card source is moved into the closure and asked again on every run, so the card shown is the
// one that it names at that moment.
TutorialStep::Action LessonTable::CloseUpAgain(TutorialStep::CardSource card, bool turned)
{
	return [card = std::move(card), turned](TutorialScriptedDialog &dialog) {
		dialog.SetDisplay(TutorialDisplay::CardCloseup);
		dialog.ShowCardCloseup(card(dialog));
		if(turned)
			dialog.RotateCardCloseup();
	};
}

TutorialStep::Action LessonTable::NormalPlayOn()
{
	return [](TutorialScriptedDialog &dialog) { dialog.EnableNormalPlay(); };
}

// Reads the dialog's notice afresh at each test, so the condition can turn true as soon as the
// notice closes.
TutorialStep::Condition LessonTable::PlayResolutionGone()
{
	return [](TutorialScriptedDialog &dialog) { return !IsUp(dialog.resolvePlayNotify.Get()); };
}

TutorialStep::Condition LessonTable::OffensiveAudibleChosen()
{
	return [](TutorialScriptedDialog &dialog) {
		const ResolvePlayNotify *notice =
			dialog.gameControl ? dialog.gameControl->resolvePlayNotify : nullptr;
		return notice && notice->userChoice == ResolvePlayNotify::UserChoices::OffensiveAudible;
	};
}

// Multiplies whatever scale the object has now and keeps no record of the old one; the caller must
// apply the inverse factor to restore it.
void LessonTable::Scale(engine::SceneObject &object, float factor)
{
	object.SetLocalScale(object.LocalScale() * factor);
}

}  // namespace gridiron
