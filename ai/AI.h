// AI.h
#pragma once

#include "ai/AIPlay.h"
#include "ai/AIPlayerEval.h"
#include "core/GameControl.h"
#include "core/PlayResult.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "table/FieldGoalPrompt.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PenaltyOffenseDialog.h"

#include <functional>

namespace gridiron {

class PlayerCardDictionary;
class PlayerHand;

// The computer coach: synchronous decisions that read the match controller afresh each time;
// the controller's own routines carry out the answers on the table.
//
// Until the coach's own choice of cards is written, the card it plays is the leftmost of its
// hand, as the solitaire deck plays; a driver or a test may give it another card policy.
class AI : public engine::Component {
public:
	// The policy picks a card of the hand it is given (which holds at least one card).
	using CardPolicy = std::function<DeckCard &(PlayerHand &hand)>;

	// The yardage the coach expects from an action-card draw.
	static constexpr int AI_K_ACTION_CARD_YARDAGE = 15;

	// The card to play for the team in normal play, handed to the callback one frame after the
	// routine starts.
	engine::Task<> GetCardToPlay(GameControl::Players team, std::function<void(AIPlay)> callback);
	// 0 no audible, 1 an audible from the team deck, 2 the saved audible (AIPlay's numbers).
	int ShouldPlayOffensiveAudible(GameControl::Players team, int offensiveCardId, int defensiveCardId);
	// A preview of the offensive card's best play against the defensive card, with the bonus
	// yards the coach expects of a mismatch and of a clutch play.
	PlayResult TestMatchup(int offensiveCardId, int defensiveCardId);

	// The card to draft from a pool (or the injury pool) and the card of the team's hand to
	// discard at halftime. Until the coach's card evaluation is written they stand in: the
	// first card of the pool's list and the leftmost card of the hand, with no values. An empty
	// row gives no card (cardId -1).
	AIPlayerEval GetCardToDraft(GameControl::Players team, const PlayerHand &draftPool);
	AIPlayerEval GetCardToDiscard(GameControl::Players team);

	// The coach's field-goal and penalty decisions: whether the computer's offence kicks when
	// the try is not automatic, the defence's choice after an offensive penalty, and the
	// offence's option after a defensive penalty (the rule for either coach).
	FieldGoalPrompt::UserChoices ShouldTryFieldGoal(GameControl::Players team);
	PenaltyOffenseDialog::UserChoices OffensivePenaltyChoice(GameControl::Players team);
	static PenaltyDefenseDialog::UserChoices DefensivePenaltyChoice(int offensivePlayYardage);

	// The coach's audibles: the top card of the team deck or the saved audible, moved onto the
	// hand's audible target and played through the match controller.
	engine::Task<> PlayDefensiveAudibleFromDeck();
	engine::Task<> PlayDefensiveAudibleFromSavedAudible();
	engine::Task<> PlayOffensiveAudibleFromDeck(int defensiveCardId);
	engine::Task<> PlayOffensiveAudibleFromSavedAudible(int defensiveCardId);

	void SetCardPolicy(CardPolicy policy);

	engine::Ref<GameControl> gameControl;
	const PlayerCardDictionary *playerDictionary = nullptr;

private:
	GameControl &Control() const;

	CardPolicy cardPolicy;
};

}  // namespace gridiron
