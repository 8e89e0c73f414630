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
	// The saved audible and defensive audibles.
	engine::Task<> SaveAudibleCard(DeckCard &audibleCard, GameControl::Players player) override;
	void RefuseAudibleSave() override;
	engine::Task<> CancelOffensiveAudible() override;
	engine::Task<> DiscardForDefensiveAudible(DeckCard &playedCard) override;
	engine::Task<> PlayDefensiveAudible(DeckCard &playedCard, engine::SceneObject *parent) override;
	bool IsDefensiveAudiblePossible() const override;
	// Draft picks, discards, their undo and the discard panel's confirmation.
	engine::Task<> ResolveDraftPick(DeckCard &draftPickCard, DeckCard *desiredPositionInHand) override;
	engine::Task<> AddCardToDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand, bool showFaceUp) override;
	engine::Task<> RemoveCardFromDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand) override;
	engine::Task<> ResolveDraftDiscards() override;

	// Offensive audibles, injury replacements, take-a-knee discards, the coach's penalty
	// choices and the points of the result notices.
	engine::Task<> PlayOffensiveAudible(DeckCard &playedCard, engine::SceneObject *parent) override;
	engine::Task<> ResolveInjuryReplacement(DeckCard &injuryReplacement) override;
	engine::Task<> ResolveTakeKneeDiscard(DeckCard &discardCard, GameControl::Players player) override;
	int OffensivePenaltyChoice(GameControl::Players team) override;
	int DefensivePenaltyChoice(int offensivePlayYardage) override;
	engine::Task<> AddToScore(GameControl::Players player, GameControl::ScoreType scoreType) override;

private:
	GameControl &Control() const;
};

}  // namespace gridiron
