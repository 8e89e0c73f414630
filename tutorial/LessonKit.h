// LessonKit.h
// What the lesson rows share: their reads and changes of the table (player 1's hand, its two
// views and a card of it by id, whether a dialog is up, the enlargement of a card the coach
// points at) and the actions and conditions several steps use. A table without the piece
// gives null or false, so a lesson on a partial table (a test's) still shows its texts and
// waits as written.
#pragma once

#include "table/TutorialStates.h"
#include "tutorial/TutorialStep.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace gridiron {

class DeckCard;
class HandManager;
class PlayerHand;

class LessonKit {
public:
	// Player 1's hand row and its manager (the hand and saved-audible views).
	static PlayerHand *HumanHand(const TutorialScriptedDialog &dialog);
	static HandManager *HumanHandManager(const TutorialScriptedDialog &dialog);
	// A card of player 1's hand; null when the hand does not hold it.
	static DeckCard *HumanHandCard(const TutorialScriptedDialog &dialog, int cardId);
	// The card at the head of player 1's hand list, 0 for an empty hand.
	static int HeadOfHumanHand(const TutorialScriptedDialog &dialog);
	static TutorialStep::CardSource HeadOfHand();

	// Whether a dialog or view is up (its own object active); false for none.
	static bool IsUp(const engine::Component *component);
	static bool IsUp(const engine::SceneObject *object);

	// Actions and conditions that several lessons share: a layout set again (on a rewind), the
	// close-up of a card in its layout shown again, normal play switched on, a dialog gone, and
	// the human's choice of an offensive audible on the play-resolution notice (or the notice
	// gone without one).
	static TutorialStep::Action Layout(TutorialDisplay display);
	static TutorialStep::Action CloseUpAgain(TutorialStep::CardSource card, bool turned);
	static TutorialStep::Action NormalPlayOn();
	static TutorialStep::Condition PlayResolutionGone();
	static TutorialStep::Condition OffensiveAudibleChosen();

	// Whether a tap on a card of player 1's hand opens the zoom window.
	static void SetHandZoom(const TutorialScriptedDialog &dialog, bool on);

	// Multiplies an object's local scale on all three axes.
	static void Scale(engine::SceneObject &object, float factor);
	// The coach's enlargement of a card he names, and the factor that undoes it.
	static constexpr float kEnlarge = 1.2f;
	static constexpr float kUndoEnlarge = 0.8333333f;
};

}  // namespace gridiron
