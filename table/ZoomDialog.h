// ZoomDialog.h
#pragma once

#include "core/DeckCardChooser.h"
#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class CloneMap;
class Finger;
class SceneObject;
class Text;
}  // namespace engine

namespace gridiron {

class DeckCard;
class OpponentOffensiveThreat;
class PlayerCardDictionary;
class PlayerHand;
class ZoomDialogCardController;

// The table's full-screen card chooser. It opens on a row, a deck or the opponent's threat
// card with every shown card of it in its slots and the tapped card in front (slot 0), lets
// the player step round the cards with the arrows or a sideways swipe (wrapping at both
// ends), and shows the action buttons of the mode it was opened in. An action hands the card
// in front to the match controller's routine for it and closes the chooser; only the first
// press of a showing acts, and a card the source no longer holds, or one that is not the
// human's to play now, is not handed on. The slot row has a fixed length: cards beyond it are
// left out with a log line.
class ZoomDialog final : public engine::Component, public DeckCardChooser {
public:
	// The mode in which a tap on a card of the row opens the chooser.
	static DialogModes ModeForRow(const PlayerHand &row, GameControl::GameStates gameState);
	// The chooser of the scene the object belongs to (the match controller's first), or null.
	static ZoomDialog *Find(const engine::SceneObject &object, const GameControl *control);

	// Openings.
	void ShowDialog(OpponentOffensiveThreat &handToView);
	void ShowDialog(DialogModes dialogMode, PlayerHand &handToView, int selectedCardId);
	void ShowDialog(DialogModes dialogMode, Deck &deckToView, int selectedCardId) override;
	// The row's own opening, in the mode its kind and the phase give.
	void ShowDialogForRow(PlayerHand &row, int selectedCardId);
	void HideDialog();

	// The slots and the counter.
	void Shift(int offset);
	void ShiftToSelectedCard();
	void UpdateCardCountText();
	void UpdateButtons();
	void AddCard(int cardId, bool showFaceUp, bool movementEnabled);
	void DeleteAllCards();
	void SetSelectedCardId(int selectedCardId);
	// The swipe handler: a sideways swipe steps by one card.
	void OnSwipe(engine::Finger &finger);

	// Handlers of the dialog's controls.
	void ExitButtonPressed();
	void PlayNormalButtonPressed();
	void PlayDefensiveAudibleButtonPressed();
	void PlayOffensiveAudibleButtonPressed();
	void SaveAudibleButtonPressed();
	void DraftButtonPressed();
	void DiscardButtonPressed();
	void UndoDiscardButtonPressed();
	void InjuryReplacementButtonPressed();
	// The arrows: the previous card (Shift(1)) and the next card (Shift(-1)).
	void ShowPreviousCard();
	void ShowNextCard();

	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const engine::CloneMap &map) override;

	std::vector<engine::Ref<ZoomDialogCardController>> cards;
	int cardCount = 0;
	engine::Ref<engine::Text> cardCountTxt;
	engine::Ref<engine::Button> leftButton;
	engine::Ref<engine::Button> rightButton;
	int cardDisplayed = 1;
	int selectedCardId = -1;
	engine::Ref<engine::Button> playNormalButton;
	engine::Ref<engine::Button> playDefAudibleButton;
	engine::Ref<engine::Button> playOffAudibleButton;
	engine::Ref<engine::Button> saveAudibleButton;
	engine::Ref<engine::Button> draftButton;
	engine::Ref<engine::Button> discardButton;
	engine::Ref<engine::Button> undoDiscardButton;
	engine::Ref<engine::Button> injuryReplacementButton;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Button> closeButton;
	// Not a scene component: whoever builds the table sets it (also on every slot).
	const PlayerCardDictionary *playerCardDictionary = nullptr;
	DialogModes mode = DialogModes::Other;

protected:
	void Start() override;
	void OnDestroyed() override;

private:
	enum class Action {
		Play,
		DefensiveAudible,
		OffensiveAudible,
		SaveAudible,
		Draft,
		Discard,
		UndoDiscard,
		Injury
	};

	// The opening steps shared by every opening.
	void OpenCommon();
	void OnDialogEnable();
	// One action press: closes the chooser and hands the front card to the routine.
	void Act(Action action);
	engine::Task<> HideDialogRoutine();
	ZoomDialogCardController &Slot(int index) const;
	int SlotCount() const { return static_cast<int>(cards.size()); }

	int swipeSubscription = 0;
	// Set by the first accepted action press of a showing.
	bool actionTaken = false;
};

}  // namespace gridiron
