// CardDrag.h
#pragma once

#include "engine/DragToMove.h"
#include "engine/Ref.h"
#include "engine/Vec3.h"

#include <memory>

namespace engine {
class CloneMap;
class Finger;
class SceneObject;
}  // namespace engine

namespace gridiron {

class DeckCard;
class GameControl;
class MatchActions;
class PlayerHand;

// Dragging a card of player 1's rows. A pick-up that the card, the open dialogs or the owner
// of the row forbid is undone at once; an accepted one grows the card, lifts it towards the
// viewer and shows the drop targets of the phase. The release first puts the card back in its
// place at its size and then looks at what lies under the finger: another card starts a
// reorder, a draft pick, a draft discard or its undo; a top-level target starts the match
// routine for that move; anything else leaves the card where it is, and a release that starts
// no move brings back the tutorial's recommendation that the pick-up closed. A card is played or used
// for an audible only when its row belongs to the side whose move that is (the team to move,
// the offence for an offensive audible), so a drop out of turn takes nothing from any hand.
class CardDrag : public engine::DragToMove {
public:
	// World z of a lifted card, towards the viewer.
	static constexpr float kLiftedZ = -60.f;
	// A held card is drawn see-through by this factor, so that the drop target under it and the
	// target's caption show.
	static constexpr float kHeldAlpha = 0.7f;

	// The touch input's selection reports.
	void OnSelect(engine::Finger &finger) override;
	void OnDeselect() override;

	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const engine::CloneMap &map) override;

	engine::Vec3 origPosition;                       // local position when the drag began
	engine::Ref<PlayerHand> playerHand;              // the row the card belongs to
	std::shared_ptr<engine::Finger> draggingFinger;  // set exactly while the card is held
	float moveZoom = 1.5f;                           // growth while dragged

private:
	// The pick-up's test; every refusal writes its reason.
	bool MayPickUp(const DeckCard *card, const PlayerHand *row) const;
	// The targets of the phase for the row.
	void ShowTargets(PlayerHand &row, GameControl &control, MatchActions &actions);
	// The release over a card of a row, and over a top-level object; true when it started a
	// move of the match (a reorder of the hand is none).
	bool DropOnCard(DeckCard &card, PlayerHand &row, GameControl &control, engine::SceneObject &hit);
	bool DropOnTarget(DeckCard &card, PlayerHand &row, GameControl &control, engine::SceneObject &hit);
	// Whether the row's owner is the side that makes this move now; logs a refusal.
	bool IsMoversRow(const PlayerHand &row, const GameControl &control, bool offence) const;
	// The fling of the card's own row and of both hands, off while a card is held.
	void SetSwipeEnabled(PlayerHand &row, bool enabled);
};

}  // namespace gridiron
