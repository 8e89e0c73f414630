// SimCoach.cpp
#include "app/SimCoach.h"

#include "ai/CoachDecisions.h"
#include "ai/CoachViewBuilder.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "table/PlayerHand.h"

#include <vector>

namespace gridiron {

// Asks the coach afresh on each call: a view is built from the control as it stands now, the row
// and the game state pick which question is put, and the id answered is looked up in the row.
DeckCard &SimCoach::ChooseCard(const GameControl &control, PlayerHand &row, engine::Random &random)
{
	using Players = GameControl::Players;
	using States = GameControl::GameStates;
	const Players human = Players::Player1;
	CoachView view = CoachViewBuilder::Build(control);
	// The human's defensive audibles are the player's own moves, which the driver does not make.
	view.defensiveAudiblePossible = false;
	const CoachDecisions coach(view, random);
	// Rows are compared by address. Anything but player 1's own hand is treated as a pool to draft
	// from, whatever the game state is.
	const bool handRow = &row == control.GetHand(human);
	int cardId = -1;
	if(!handRow)
	{
		cardId = coach.GetCardToDraft(human, row.CardIdsFromLeft()).cardId;
	}
	else if(control.gameState == States::Player1ChooseAudible
			|| control.gameState == States::Player2ChooseAudible)
		cardId = coach.GetCardToSaveAsAudible(human);
	else if(control.gameState == States::HalftimeDraftDiscard)
		cardId = coach.GetCardToDiscard(human).cardId;
	else if(control.gameState == States::TakeKneeDiscards)
		cardId = coach.GetCardForTakeKneeDiscard(human);
	else if(control.gameState == States::Overtime)
		cardId = coach.GetCardToPlayInOvertime(human).cardId;
	else if(control.IsPregameDraftPhase() || control.gameState == States::HalftimeDraft)
		cardId = -1;
	else
		cardId = coach.GetCardToPlay(human).cardId;
	// An id of -1, as in a draft phase with the hand, skips the lookup and gives the leftmost
	// card; so does an id the row lacks.
	DeckCard *card = cardId > 0 ? row.GetCardForId(cardId) : nullptr;
	return card ? *card : row.GetLeftmostCard();
}

}  // namespace gridiron
