// GameControlComputer.cpp
// The computer side's turn, carried out on the table as a human move is: the card is brought
// into view, flown onto the play target and played through the same operation.
#include "ai/AI.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "match/MatchTable.h"
#include "table/AIPlayingDefensiveAudibleNotify.h"
#include "table/PlayerHand.h"

namespace gridiron {

engine::Task<> GameControl::AIPlayCard(Players)
{
	AI &coach = MatchTable::Require(ai, "ai");
	if(gameState == GameStates::LastPlayOfHalf)
	{
		// Until the coach weighs the standing threat, the saved audible answers it when there is one.
		if(MatchTable::SavedAudibleDeck(*this, Players::Player2).GetCardCount() > 0)
			co_await coach.PlayDefensiveAudibleFromSavedAudible();
		else
			co_await coach.PlayDefensiveAudibleFromDeck();
		co_return;
	}

	PlayerHand &hand = MatchTable::Hand(*this, Players::Player2);
	AIPlay answer;
	if(gameType == GameType::SoloVsAI)
		co_await coach.GetCardToPlay(Players::Player2, [&answer](AIPlay play) { answer = play; });
	else if(hand.GetCardCount() > 0)
		answer.cardToPlay = &hand.GetLeftmostCard();
	if(!answer.cardToPlay)
	{
		engine::Log::Write("GameControl.AIPlayCard() - the computer has no card to play");
		co_return;
	}

	DeckCard &card = *answer.cardToPlay;
	co_await hand.EnsureCardVisible(card);
	card.ShowFace();
	const bool audible = answer.aiPlayType != AIPlay::AIPlayTypes::NormalPlay;
	if(audible)
		co_await MatchTable::Require(aIPlayingDefensiveAudibleNotify, "aIPlayingDefensiveAudibleNotify")
			.ShowDialog(Players::Player2);
	engine::SceneObject &target =
		MatchTable::Require(audible ? hand.audiblePlayTarget.Get() : hand.normalPlayTarget.Get(),
			audible ? "audiblePlayTarget" : "normalPlayTarget");
	target.SetActive(true);
	co_await hand.MoveCardToObject(card, target, true, true);
	target.SetActive(false);
	if(!audible)
	{
		co_await PlayCardFromHand(card);
		co_return;
	}
	co_await DiscardForDefensiveAudible(card);
	if(answer.aiPlayType == AIPlay::AIPlayTypes::DiscardForSavedAudible)
		co_await coach.PlayDefensiveAudibleFromSavedAudible();
	else
		co_await coach.PlayDefensiveAudibleFromDeck();
}

}  // namespace gridiron
