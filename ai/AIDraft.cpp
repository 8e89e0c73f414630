// AIDraft.cpp
// The coach's choices of a card to keep or to give up outside normal play: the draft pick (and
// the injury replacement), the halftime discard, the saved audible and the take-a-knee discard.
#include "ai/AI.h"

#include "ai/CoachDecisions.h"
#include "core/DeckCard.h"
#include "table/PlayerHand.h"

#include <vector>

namespace gridiron {

AIPlayerEval AI::GetCardToDraft(Players team, const PlayerHand &draftPool)
{
	const CoachView view = View();
	return CoachDecisions(view, Draw()).GetCardToDraft(team, draftPool.CardIdsFromLeft());
}

AIPlayerEval AI::GetCardToDiscard(Players team)
{
	const CoachView view = View();
	return CoachDecisions(view, Draw()).GetCardToDiscard(team);
}

DeckCard *AI::GetCardToSaveAsAudible(Players team)
{
	if(cardPolicy)
		return PolicyCard(team);
	const CoachView view = View();
	return HandCard(team, CoachDecisions(view, Draw()).GetCardToSaveAsAudible(team));
}

DeckCard *AI::GetCardForTakeKneeDiscard(Players team)
{
	const CoachView view = View();
	return HandCard(team, CoachDecisions(view, Draw()).GetCardForTakeKneeDiscard(team));
}

}  // namespace gridiron
