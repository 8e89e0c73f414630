// GameControlComputer.cpp
// The computer side's turn, carried out on the table as a human move is: the card is brought
// into view, flown onto the play target and played through the same operation.
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "match/CoachUnderTest.h"
#include "match/MatchCoach.h"
#include "match/MatchTable.h"
#include "table/AIPlayingDefensiveAudibleNotify.h"
#include "table/PlayerHand.h"

namespace gridiron {

namespace {

// The last play of a half: the saved audible answers the human's threat unless it cannot stop
// a touchdown, or the coach, leading or level by fewer than 8, would waste it on a mismatch.
bool UseSavedAudibleOnLastPlay(const GameControl &control, MatchCoach &coach)
{
	if(MatchTable::SavedAudibleDeck(control, GameControl::Players::Player2).GetCardCount() == 0)
		return false;
	if(!coach.IsPlayerThreateningTD())
		return true;
	if(!coach.CheckIfSavedAudiblePreventsTD())
		return false;
	const int lead = control.player2Score - control.player1Score;
	return !(lead >= 0 && lead <= 7
			 && coach.CheckIfSavedAudibleIsDefensiveMismatch(GameControl::Players::Player2));
}

}  // namespace

engine::Task<> GameControl::AIPlayCard(Players)
{
	MatchCoach &coach = MatchCoach::Of(this);
	if(gameState == GameStates::LastPlayOfHalf)
	{
		if(UseSavedAudibleOnLastPlay(*this, coach))
			co_await coach.PlayDefensiveAudibleFromSavedAudible();
		else
			co_await coach.PlayDefensiveAudibleFromDeck();
		co_return;
	}

	PlayerHand &hand = MatchTable::Hand(*this, Players::Player2);
	AIPlay answer;
	if(gameType == GameType::SoloVsAI)
	{
		co_await coach.GetCardToPlay(Players::Player2, [&answer](AIPlay play) { answer = play; });
		// Under test the first answer is shown, then the coach is asked again and that answer
		// is the one carried out.
		if(aiTesting && answer.cardToPlay)
		{
			co_await CoachUnderTest::ShowAnswer(
				*this, hand, *answer.cardToPlay, CoachUnderTest::Describe(answer));
			co_await coach.GetCardToPlay(Players::Player2, [&answer](AIPlay play) { answer = play; });
		}
	}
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
