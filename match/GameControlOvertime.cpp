// GameControlOvertime.cpp
// Overtime: rounds of three cards a side at 30 yards, both cards of a play laid face down
// (the human's first) and then resolved twice, the computer's card attacking first; the match
// ends once a pair of resolutions leaves the scores apart, and a game that is not a playoff
// game ends level after two rounds.
#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "match/MatchCoach.h"
#include "match/MatchSaver.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/NextPlayNotify.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"
#include "table/StartOfOvertimeNotify.h"

#include <algorithm>
#include <string>

namespace gridiron {

namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

constexpr int kOvertimeCards = 3;
constexpr int kOvertimeFieldPosition = 30;
// Rounds a game that is not a playoff game plays before it ends level.
constexpr int kRegularGameRounds = 2;

// Cards from the team deck into the hand: the human's face up, animated and sorted; the
// computer's face down (up while the developer's flag is set), unanimated and unsorted.
engine::Task<> DealOvertimeCards(GameControl &control, Players player, int count)
{
	const bool computer = player == Players::Player2;
	co_await MatchTable::TeamDeck(control, player)
		.DealToChildDeck(count, computer ? control.aiTesting : true, !computer, !computer);
}

}  // namespace

engine::Task<> GameControl::SetupForStartOfOvertime()
{
	engine::Log::Write("Executing GameControl.SetupForStartOfOvertime()");
	ResetFlags();
	half = 3;
	noHuddleDiscard = false;
	++overtimeRound;
	gameState = GameStates::Overtime;
	MatchTable::Require(opponentOffensiveThreat, "opponentOffensiveThreat").SetCard(-1);
	co_await CollectAllTeamCardsToDecks();
	co_await MatchTable::Require(actionDeckDiscards, "actionDeckDiscards")
		.MoveAllToChildDeck(false, false, false);
	if(!MatchTutorial::Of(this).KeepsDecksInOrder())
	{
		MatchTable::TeamDeck(*this, Players::Player1).Shuffle();
		MatchTable::TeamDeck(*this, Players::Player2).Shuffle();
		MatchTable::Require(actionDeck, "actionDeck").Shuffle();
	}

	activeTeam = Players::Player1;
	SetActiveTableObjects(Players::Player1);
	MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::Overtime);
	StartOfOvertimeNotify &notice = MatchTable::Require(startOfOvertimeNotify, "startOfOvertimeNotify");
	co_await notice.ShowDialog();
	co_await MatchTable::UntilHidden(notice);

	co_await SetFieldPosition(
		Players::Player1, kOvertimeFieldPosition, false, PlayerCard::PlayType::None, true);
	co_await SetFieldPosition(
		Players::Player2, kOvertimeFieldPosition, false, PlayerCard::PlayType::None, true);
	Scoreboard &board = MatchTable::Require(scoreboard, "scoreboard");
	board.SetAudiblesRemaining(Players::Player1, 0);
	board.SetAudiblesRemaining(Players::Player2, 0);
	board.UpdateTimeRemaining(
		MatchTable::Hand(*this, Players::Player1), MatchTable::Hand(*this, Players::Player2), half);

	co_await DealOvertimeCards(*this, Players::Player1, kOvertimeCards);
	activeTeam = Players::Player2;
	co_await DealOvertimeCards(*this, Players::Player2, kOvertimeCards);

	activeTeam = Players::Player1;
	co_await MatchTutorial::Of(this).ShowLessonWhenDue(
		TutorialStates::Overtime2_1, TutorialLesson::LessonOvertime2);
	MatchSaver::SaveGame(*this);
	co_await ShowPrePlayInfo();
}

engine::Task<> GameControl::PlayCardInOvertime(int playedCardId)
{
	engine::Log::Write("Entering GameControl.PlayCardInOvertime");
	MatchTable::InPlay(*this, activeTeam).AddCard(playedCardId, false);
	if(activeTeam == Players::Player1)
	{
		activeTeam = Players::Player2;
		SetActiveTableObjects(Players::Player2);
		co_await AIPlayCardInOvertime();
		co_return;
	}

	// Both cards are down: turn them up and resolve each against the other.
	player1Resetted = false;
	player2Resetted = false;
	player1PrePlayFieldPosition = player1FieldPosition;
	player2PrePlayFieldPosition = player2FieldPosition;
	for(Players player : {Players::Player1, Players::Player2})
		if(DeckCard *card = MatchTable::InPlay(*this, player).GetTopCard())
			card->ShowFace();

	NextPlayNotify &notice = MatchTable::Require(nextPlayNotify, "nextPlayNotify");
	for(Players defence : {Players::Player1, Players::Player2})
	{
		activeTeam = defence;
		co_await notice.ShowDialog();
		co_await MatchTable::UntilHidden(notice);
		co_await PreviewAndResolvePlay();
	}
	MatchTable::Require(opponentOffensiveThreat, "opponentOffensiveThreat").SetCard(-1);

	if(player1Score != player2Score)
	{
		SetGameState(GameStates::GameOver);
		co_await MatchTutorial::Of(this).ShowLessonWhenDue(
			TutorialStates::Overtime3_1, TutorialLesson::LessonOvertime3);
		co_await CommercialBreak(CommercialBreakMode::EndGame);
		++endOfGameProcessings;
		co_await DoEndOfGameProcessing();
		co_return;
	}

	// Level: a drive that ended leaves its card on the pile until both resolutions are done.
	if(player1Resetted)
		co_await Reset(Players::Player1, true);
	if(player2Resetted)
		co_await Reset(Players::Player2, true);

	// The pair settled level, the human to lay the next card: the game is saved here, not as
	// the second play of the pair passed the move, which could still have ended the match.
	const bool cardsLeft = MatchTable::Hand(*this, Players::Player1).GetCardCount() > 0
						   || MatchTable::Hand(*this, Players::Player2).GetCardCount() > 0;
	if(cardsLeft)
	{
		if(gameState != GameStates::GameOver)
		{
			if(activeTeam == Players::Player1)
				MatchSaver::SaveGame(*this);
			co_await ShowPrePlayInfo();
		}
		co_return;
	}
	if(overtimeRound < kRegularGameRounds || playoffGame)
	{
		co_await SetupForOvertimeRound();
		if(gameState != GameStates::GameOver)
		{
			MatchSaver::SaveGame(*this);
			co_await ShowPrePlayInfo();
		}
		co_return;
	}

	engine::Log::Write("GameControl.PlayCardInOvertime() - overtime is over with the scores level");
	SetGameState(GameStates::GameOver);
	co_await CommercialBreak(CommercialBreakMode::EndGame);
	++endOfGameProcessings;
	co_await DoEndOfGameProcessing();
}

engine::Task<> GameControl::SetupForOvertimeRound()
{
	co_await MatchTutorial::Of(this).ShowLessonWhenDue(
		TutorialStates::Overtime4_1, TutorialLesson::LessonOvertime4);

	activeTeam = Players::Player1;
	++overtimeRound;
	engine::Log::Write("GameControl.SetupForOvertimeRound() - round " + std::to_string(overtimeRound));
	for(Players player : {Players::Player1, Players::Player2})
	{
		activeTeam = player;
		co_await DealOvertimeCards(
			*this, player, std::min(kOvertimeCards, MatchTable::TeamDeck(*this, player).GetCardCount()));
		PlayerHand &hand = MatchTable::Hand(*this, player);
		if(hand.GetCardCount() < kOvertimeCards)
		{
			// A short deck is refilled, unshuffled, from the cards this team has played.
			co_await CollectAllTeamCardsToDeck(player);
			co_await DealOvertimeCards(*this, player, kOvertimeCards - hand.GetCardCount());
		}
	}

	activeTeam = Players::Player1;
	SetActiveTableObjects(Players::Player1);
}

engine::Task<> GameControl::AIPlayCardInOvertime()
{
	PlayerHand &hand = MatchTable::Hand(*this, Players::Player2);
	AIPlay answer;
	if(gameType == GameType::SoloVsAI)
		co_await MatchCoach::Of(this).GetCardToPlayInOvertime(
			Players::Player2, [&answer](AIPlay play) { answer = play; });
	else if(hand.GetCardCount() > 0)
		answer.cardToPlay = &hand.GetLeftmostCard();
	if(!answer.cardToPlay)
	{
		engine::Log::Write("GameControl.AIPlayCardInOvertime() - the computer has no card to play");
		co_return;
	}
	DeckCard &card = *answer.cardToPlay;
	co_await hand.EnsureCardVisible(card);
	card.ShowFace();
	engine::SceneObject &target = MatchTable::Require(hand.normalPlayTarget.Get(), "normalPlayTarget");
	target.SetActive(true);
	co_await hand.MoveCardToObject(card, target, true, true);
	target.SetActive(false);
	co_await PlayCardFromHand(card);
}

}  // namespace gridiron
