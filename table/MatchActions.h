// MatchActions.h
#pragma once

#include "core/GameControl.h"
#include "engine/Task.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

class DeckCard;

// The match controller's entry routines that a card drop or a chooser action starts, and the
// one query the drag asks before it shows the audible target. The match controller implements them later as a
// component on its own object; the drag and the chooser find them there. Until then None() stands in: each
// routine writes one line and ends at once, no audible is possible and no lesson is shown. A routine takes
// the card by reference, so it must be started as soon as it is made.
class MatchActions {
public:
	virtual ~MatchActions() = default;

	// Playing and audibles.
	virtual engine::Task<> PlayCardFromHand(DeckCard &playedCard);
	virtual engine::Task<> DiscardForDefensiveAudible(DeckCard &playedCard);
	virtual engine::Task<> SaveAudibleCard(DeckCard &audibleCard, GameControl::Players player);
	virtual engine::Task<> PlayDefensiveAudible(DeckCard &playedCard, engine::SceneObject *parent);
	virtual engine::Task<> PlayOffensiveAudible(DeckCard &playedCard, engine::SceneObject *parent);
	virtual bool IsDefensiveAudiblePossible() const;
	// The audible prompt's No and the cancel panel's button.
	virtual void RefuseAudibleSave();
	virtual engine::Task<> CancelOffensiveAudible();

	// Injuries, take-a-knee discards and drafts; a null position means none.
	virtual engine::Task<> ResolveInjuryReplacement(DeckCard &injuryReplacement);
	virtual engine::Task<> ResolveTakeKneeDiscard(DeckCard &discardCard, GameControl::Players player);
	virtual engine::Task<> ResolveDraftPick(DeckCard &draftPickCard, DeckCard *desiredPositionInHand);
	virtual engine::Task<> AddCardToDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand, bool showFaceUp);
	virtual engine::Task<> RemoveCardFromDraftDiscards(
		DeckCard &discardCard, DeckCard *desiredPositionInHand);
	// The halftime discard panel's confirmation.
	virtual engine::Task<> ResolveDraftDiscards();

	// The coach's penalty choices that the penalty dialogs show (the dialogs' UserChoices
	// values), and the points that a result notice adds. Without a match controller the
	// choices are 0 (none) and no points are added.
	virtual int OffensivePenaltyChoice(GameControl::Players team);
	virtual int DefensivePenaltyChoice(int offensivePlayYardage);
	virtual engine::Task<> AddToScore(GameControl::Players player, GameControl::ScoreType scoreType);

	// The implementation on the match controller's object, or the stand-in.
	static MatchActions &Of(const GameControl *control);
	static MatchActions &None();
};

}  // namespace gridiron
