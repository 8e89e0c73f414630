// AIDraft.cpp
// The coach's choices of a card to keep or to give up outside normal play, standing in until
// its card evaluation is written: the first card offered, the leftmost card held, and the card
// policy's card for the saved audible.
#include "ai/AI.h"

#include "core/DeckCard.h"
#include "engine/Log.h"
#include "table/PlayerHand.h"

namespace gridiron {

AIPlayerEval AI::GetCardToDraft(Players, const PlayerHand &draftPool)
{
	AIPlayerEval eval;
	if(draftPool.cards.empty() || !draftPool.cards.front())
		engine::Log::Write("AI.GetCardToDraft() - the pool holds no card");
	else
		eval.cardId = draftPool.cards.front()->cardId;
	return eval;
}

AIPlayerEval AI::GetCardToDiscard(Players team)
{
	AIPlayerEval eval;
	PlayerHand *hand = Control().GetHand(team);
	if(!hand || hand->GetCardCount() == 0)
		engine::Log::Write("AI.GetCardToDiscard() - the hand holds no card");
	else
		eval.cardId = hand->GetLeftmostCard().cardId;
	return eval;
}

DeckCard *AI::GetCardToSaveAsAudible(Players team)
{
	return PolicyCard(team);
}

DeckCard *AI::GetCardForTakeKneeDiscard(Players team)
{
	PlayerHand *hand = Control().GetHand(team);
	return hand && hand->GetCardCount() > 0 ? &hand->GetLeftmostCard() : nullptr;
}

}  // namespace gridiron
