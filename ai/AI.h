// AI.h
#pragma once

#include "ai/CoachDecisions.h"
#include "ai/CoachView.h"
#include "core/GameControl.h"
#include "core/PlayResult.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "match/MatchCoach.h"

#include <functional>

namespace engine {
class Random;
}  // namespace engine

namespace gridiron {

class PlayerCardDictionary;
class PlayerHand;

// The computer coach on the table: each question of the match is answered by the coach's
// decisions over a view of the match read afresh from the controller and its table, and the
// answer's card ids are turned back into the hand's card objects; the controller's own
// routines carry the answers out. It sits on the match controller's object, where the match
// finds it as its coach, and keeps no state between questions. Its tie-breaks draw from the
// engine's source.
//
// In the tutorial's first half the cards it plays are the script's. A driver may give it a card
// policy instead of its own choice of the card to play and the card to save (the headless
// driver's simple opponents); every other answer stays the coach's.
class AI : public engine::Component, public MatchCoach {
public:
	// The policy picks a card of the hand it is given (which holds at least one card).
	using CardPolicy = std::function<DeckCard &(PlayerHand &hand)>;

	// The yardage the coach expects from an action-card draw.
	static constexpr int AI_K_ACTION_CARD_YARDAGE = CoachDecisions::AI_K_ACTION_CARD_YARDAGE;

	// The card to play for the team in normal play and in overtime, chosen when the routine
	// starts and handed to the callback one frame later.
	engine::Task<> GetCardToPlay(Players team, std::function<void(AIPlay)> callback) override;
	engine::Task<> GetCardToPlayInOvertime(Players team, std::function<void(AIPlay)> callback) override;
	// A preview of the offensive card's best play against the defensive card, with the bonus
	// yards the coach expects of a mismatch and of a clutch play.
	PlayResult TestMatchup(int offensiveCardId, int defensiveCardId) override;

	// The last play of a half.
	bool IsPlayerThreateningTD() override;
	bool CheckIfSavedAudiblePreventsTD() override;
	bool CheckIfSavedAudibleIsDefensiveMismatch(Players team) override;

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
	// at halftime, to save as the audible and to give up after a take-a-knee. An empty row gives
	// no card.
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
	// The match as the decisions read it now.
	CoachView View() const;
	engine::Random &Draw() const;
	// The hand card with the id; null for none.
	DeckCard *HandCard(Players team, int cardId) const;
	// Hands the answer to the callback a frame after it was chosen, unless its card left the
	// hand meanwhile (then without a card).
	static engine::Task<> HandOver(AIPlay play, std::function<void(AIPlay)> callback);

	CardPolicy cardPolicy;
};

}  // namespace gridiron
