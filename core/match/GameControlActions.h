// GameControlActions.h
#pragma once

#include "engine/Component.h"
#include "table/MatchActions.h"

namespace gridiron {

// The match controller's side of the table's actions: a component on the controller's object
// that starts the controller's own routines for the drops, choosers and dialog buttons of
// the table. The table finds it through MatchActions::Of.
class GameControlActions : public engine::Component, public MatchActions {
public:
	engine::Task<> PlayCardFromHand(DeckCard &playedCard) override;
	// Draft picks, discards, their undo and the discard panel's confirmation.
	engine::Task<> ResolveDraftPick(DeckCard &draftPickCard, DeckCard *desiredPositionInHand) override;
	engine::Task<> AddCardToDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand, bool showFaceUp) override;
	engine::Task<> RemoveCardFromDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand) override;
	engine::Task<> ResolveDraftDiscards() override;
	// The saved audible and defensive audibles.
	engine::Task<> SaveAudibleCard(DeckCard &audibleCard, GameControl::Players player) override;
	void RefuseAudibleSave() override;
	engine::Task<> DiscardForDefensiveAudible(DeckCard &playedCard) override;
	engine::Task<> PlayDefensiveAudible(DeckCard &playedCard, engine::SceneObject *parent) override;
	bool IsDefensiveAudiblePossible() const override;

private:
	GameControl &Control() const;
};

}  // namespace gridiron
