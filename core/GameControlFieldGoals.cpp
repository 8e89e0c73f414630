// GameControlFieldGoals.cpp
// The field-goal queries of the match controller: the target number, the chance of a kick over
// the action cards still in the deck, and whether the offence must try.
#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/HandRows.h"
#include "core/PlayerCardDictionary.h"

#include <algorithm>

namespace gridiron {

namespace {

// Beyond this distance no kick is possible.
constexpr int kMaxKickingDistance = 44;

// The top card of a pile that is a deck of the table; -1 for an empty pile or another kind.
int TopCardId(const CardPile *pile)
{
	const auto *deck = dynamic_cast<const Deck *>(pile);
	return deck ? deck->GetTopCardId() : -1;
}

}  // namespace

int GameControl::GetFGTargetNum(Players team) const
{
	return GetFGTargetNumAt(GetFieldPosition(team));
}

int GameControl::GetFGTargetNumAt(int fieldPosition)
{
	return fieldPosition / 5 + 2;
}

float GameControl::GetFGChanceOfSuccess(Players team, bool defensiveFG, int &cardDrawTarget) const
{
	cardDrawTarget = 0;
	if(gameState == GameStates::Overtime)
		return 0.f;
	const CardPile *inPlay = GetInPlayDiscards(team);
	const int kickerId = TopCardId(inPlay);
	if(!inPlay || inPlay->GetCardCount() == 0 || kickerId <= 0 || !playerDictionary)
		return 0.f;
	const int distance = GetFieldPosition(defensiveFG ? OtherTeam(team) : team);
	if(distance > kMaxKickingDistance)
		return 0.f;

	const int needed =
		std::max(0, GetFGTargetNumAt(distance) - playerDictionary->GetFieldGoalAttemptNum(kickerId));
	cardDrawTarget = needed;
	if(!actionDeck || !actionCardDictionary)
		return 0.f;
	int cards = 0;
	int good = 0;
	for(const engine::Ref<engine::SceneObject> &slot : actionDeck->cards)
	{
		if(!slot || !slot->IsActiveSelf())
			continue;
		const auto *card = slot->GetComponent<DeckCard>();
		if(!card || card->cardId <= 0)
			continue;
		++cards;
		const int fgCheck = actionCardDictionary->GetCard(card->cardId).fgCheck;
		if(fgCheck >= 1 && fgCheck >= needed)
			++good;
	}
	// An empty action deck has no card that could succeed: no kick is worth trying.
	if(cards == 0)
		return 0.f;
	return 100.f * static_cast<float>(good) / static_cast<float>(cards);
}

float GameControl::GetFGChanceOfSuccess(Players team, bool defensiveFG) const
{
	int cardDrawTarget = 0;
	return GetFGChanceOfSuccess(team, defensiveFG, cardDrawTarget);
}

bool GameControl::isAutomaticFGTry() const
{
	if(gameState == GameStates::Overtime)
		return false;
	const Players offence = GetOffensiveTeam();
	const CardPile *inPlay = GetInPlayDiscards(offence);
	if(inPlay && inPlay->GetCardCount() == 4)
		return true;
	const HandRows *hand = GetHandManager(offence);
	return hand && hand->GetHandCardCount() == 0;
}

}  // namespace gridiron
