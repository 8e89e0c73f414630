// AI.h
#pragma once

#include "core/GameControl.h"
#include "core/PlayResult.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "match/MatchCoach.h"

#include <functional>

namespace gridiron {

class PlayerCardDictionary;
class PlayerHand;

// The computer coach: synchronous decisions that read the match controller afresh each time;
// the controller's own routines carry out the answers on the table. It sits on the match
// controller's object, where the match finds it as its coach.
//
// In the tutorial's first half the cards it plays are the script's. Until the coach's own
// choice of cards is written, the card it plays or saves is the leftmost of its hand, as the solitaire deck
// plays, and a driver or a test may give it another card policy; in overtime and for a take-a-knee discard it
// gives up the leftmost card, on the last play of a half it sees no threat of a touchdown, so that its saved
// audible answers whenever it holds one.
class AI : public engine::Component, public MatchCoach {
public:
	// The policy picks a card of the hand it is given (which holds at least one card).
	using CardPolicy = std::function<DeckCard &(PlayerHand &hand)>;

	// The yardage the coach expects from an action-card draw.
	static constexpr int AI_K_ACTION_CARD_YARDAGE = 15;

	// The card to play for the team in normal play, handed to the callback one frame after the
	// routine starts; in overtime, at once.
	engine::Task<> GetCardToPlay(Players team, std::function<void(AIPlay)> callback) override;
	engine::Task<> GetCardToPlayInOvertime(Players team, std::function<void(AIPlay)> callback) override;
	// A preview of the offensive card's best play against the defensive card, with the bonus
	// yards the coach expects of a mismatch and of a clutch play.
	PlayResult TestMatchup(int offensiveCardId, int defensiveCardId) override;

	// The last play of a half.
	bool IsPlayerThreateningTD() override;
	bool CheckIfSavedAudiblePreventsTD() override;
	bool CheckIfSavedAudibleIsDefensiveMismatch(Players team) override;

	// Not weighed yet: it always runs the play.
	AIPlay::AIPlayTypes ShouldPlayOffensiveAudible(
		Players team, int offensiveCardId, int defensiveCardId) override;

	// The coach's audibles: the top card of the team deck or the saved audible, moved onto the
	// hand's audible target and played through the match controller.
	engine::Task<> PlayDefensiveAudibleFromDeck() override;
	engine::Task<> PlayDefensiveAudibleFromSavedAudible() override;
	engine::Task<> PlayOffensiveAudibleFromDeck(int defensiveCardId) override;
	engine::Task<> PlayOffensiveAudibleFromSavedAudible(int defensiveCardId) override;

	// The coach's field-goal and penalty decisions: whether the computer's offence kicks when
	// the try is not automatic, the defence's choice after an offensive penalty, and the
	// offence's option after a defensive penalty (the rule for either coach).
	FieldGoalTry ShouldTryFieldGoal(Players team) override;
	OffensivePenaltyOption OffensivePenaltyChoice(Players team) override;
	DefensivePenaltyOption DefensivePenaltyChoice(int offensivePlayYardage) override;
	static DefensivePenaltyOption DefensivePenaltyRule(int offensivePlayYardage);

	// The card to draft from a pool (or the injury pool), the card of the team's hand to discard
	// at halftime, to save as the audible and to give up after a take-a-knee. Until the coach's
	// card evaluation is written they stand in: the first card of the pool's list, the leftmost
	// card of the hand (the card policy's for the saved audible), with no values. An empty row
	// gives no card.
	AIPlayerEval GetCardToDraft(Players team, const PlayerHand &draftPool) override;
	AIPlayerEval GetCardToDiscard(Players team) override;
	DeckCard *GetCardToSaveAsAudible(Players team) override;
	DeckCard *GetCardForTakeKneeDiscard(Players team) override;

	void SetCardPolicy(CardPolicy policy);

	engine::Ref<GameControl> gameControl;
	const PlayerCardDictionary *playerDictionary = nullptr;

private:
	GameControl &Control() const;
	// The policy's card of the team's hand; null when the hand is empty.
	DeckCard *PolicyCard(Players team) const;

	CardPolicy cardPolicy;
};

}  // namespace gridiron
