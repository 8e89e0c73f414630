// GameControlHalves.cpp
// What frames each half: the coin toss, the start of a half with its deal and both sides'
// saved-audible phases, the last play of the half, and the box score of the breaks.
#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchSaver.h"
#include "match/MatchSeason.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/AudibleNotify.h"
#include "table/AudiblePrompt.h"
#include "table/CoinFlipAIWin.h"
#include "table/CoinFlipGoFirst.h"
#include "table/CoinFlipHeadsTails.h"
#include "table/CommercialBreakNotify.h"
#include "table/CrowdAudio.h"
#include "table/HandManager.h"
#include "table/NotifyDialog.h"
#include "table/PlayerHand.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"

namespace gridiron {

namespace {

using Log = engine::Log;
using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

constexpr int kHalfCards = 10;
constexpr int kStartFieldPosition = 45;
constexpr int kAudiblesPerHalf = 3;
// Where a team deck stands while its top card may be played, in its parent's units.
// Ten cards from the team deck into the hand: the computer's side face down (up while the
// developer's flag is set), unanimated and unsorted; the human's face up, animated, sorted.
engine::Task<> DealHalf(GameControl &control, Players player)
{
	const bool computer = player == Players::Player2;
	co_await MatchTable::TeamDeck(control, player)
		.DealToChildDeck(kHalfCards, computer ? control.aiTesting : true, !computer, !computer);
}

}  // namespace

// The result goes out through the callback, after the last dialog has closed: the team that moves
// first in the first half.
engine::Task<> GameControl::CoinFlip(std::function<void(Players)> callback)
{
	CoinFlipHeadsTails &call = MatchTable::Require(coinFlipHeadsTailsDialog, "coinFlipHeadsTailsDialog");
	co_await call.ShowDialog();
	co_await MatchTable::UntilHidden(call);
	const CoinFlipHeadsTails::UserChoices choice = call.userChoice;

	MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::CoinFlip);
	const int draw = GetEngine().GetRandom().Range(0, 2);
	const bool tails = draw == 1;
	// Player1 wins on a matching call, such as a draw of 1 with Tails called, or whenever the
	// tutorial grants the toss. A granted win leaves the coin as drawn, and the next dialog is
	// still told the drawn side.
	const bool player1Wins = (!tails && choice == CoinFlipHeadsTails::UserChoices::Heads)
							 || (tails && choice == CoinFlipHeadsTails::UserChoices::Tails)
							 || MatchTutorial::Of(this).Player1WinsToss();

	Players firstTeam = Players::Player1;
	if(player1Wins)
	{
		CoinFlipGoFirst &goFirst = MatchTable::Require(coinFlipGoFirstDialog, "coinFlipGoFirstDialog");
		const bool tutorial = MatchTutorial::Of(this).IsTutorialEnabled();
		goFirst.HoldChoices(tutorial);
		co_await goFirst.ShowDialog(Players::Player1, tails);
		goFirst.HoldChoices(false);
		co_await MatchTutorial::Of(this).ShowScriptedAdvice(TutorialStates::Section2_1);
		co_await MatchTable::UntilHidden(goFirst);
		firstTeam = goFirst.userChoice == CoinFlipGoFirst::UserChoices::FirstHalf ? Players::Player1
																				  : Players::Player2;
	}
	else
	{
		// The computer, having won, moves first in the second half.
		CoinFlipAIWin &aiWin = MatchTable::Require(coinFlipAIWinNotify, "coinFlipAIWinNotify");
		co_await aiWin.ShowDialog(tails);
		co_await MatchTable::UntilHidden(aiWin);
	}
	callback(firstTeam);
}

// Starts either half, so half must already hold the number of the one that begins. It runs up to
// the first move: a computer that starts plays its card before this returns, while for a human it
// ends with the hand ready.
engine::Task<> GameControl::SetupForStartOfHalf()
{
	Log::Write("Entering GameControl.SetupForStartOfHalf");
	ResetFlags();
	noHuddleDiscard = false;
	player1AudibleCnt = 0;
	player2AudibleCnt = 0;
	numCardsSinceOffTD = 0;
	SetPrevOffensivePlay(Players::Player1, PlayerCard::PlayType::None);
	SetPrevOffensivePlay(Players::Player2, PlayerCard::PlayType::None);

	// Goes before the shuffle below, so in the second half the used action cards are mixed back in
	// with the rest.
	co_await MatchTable::Require(actionDeckDiscards, "actionDeckDiscards")
		.MoveAllToChildDeck(false, false, false);

	MatchTutorial &tutorial = MatchTutorial::Of(this);
	if(half == 1)
		activeTeam = firstPlayerInFirstHalf;
	else
	{
		// A tutorial that keeps its decks in order would lose that order here, so all three
		// shuffles are skipped for it. The first half does not shuffle at this point at all.
		if(!tutorial.KeepsDecksInOrder())
		{
			MatchTable::TeamDeck(*this, Players::Player1).Shuffle();
			MatchTable::TeamDeck(*this, Players::Player2).Shuffle();
			MatchTable::Require(actionDeck, "actionDeck").Shuffle();
		}
		activeTeam = OtherTeam(firstPlayerInFirstHalf);
	}
	co_await tutorial.ShowScriptedAdvice(
		half == 1 ? TutorialStates::Section3_1 : TutorialStates::SecondHalfStart_1);

	if(half == 1 && soloMode == SoloMode::Season && gameType == GameType::SoloVsAI
		&& MatchSeason::Of(this).IsGameMustWin() && mustWinGameNotify)
	{
		MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::MustWinGame);
		co_await mustWinGameNotify->ShowDialog(Players::Player1);
	}

	SetActiveTableObjects(activeTeam);
	// Only the starting team is dealt now; the other team gets its ten cards in the second audible
	// phase below.
	co_await DealHalf(*this, activeTeam);
	co_await SetFieldPosition(Players::Player1, kStartFieldPosition, false, PlayerCard::PlayType::None, true);
	co_await SetFieldPosition(Players::Player2, kStartFieldPosition, false, PlayerCard::PlayType::None, true);
	Scoreboard &board = MatchTable::Require(scoreboard, "scoreboard");
	board.SetAudiblesRemaining(Players::Player1, kAudiblesPerHalf);
	board.SetAudiblesRemaining(Players::Player2, kAudiblesPerHalf);
	for(Players player : {Players::Player1, Players::Player2})
	{
		DriveSummaryEntry *current = GetCurrentDriveSummaryEntry(player);
		// A current entry without plays serves for the new half, so no empty drive is left in the
		// summary. An entry with a play, or no entry at all, calls for a new one.
		if(!current || current->numPlays > 0)
			GetDriveSummary(player).emplace_back();
	}
	if(half == 1)
		co_await tutorial.ShowScriptedAdvice(TutorialStates::Section4_1);

	// The saved-audible phases: the team that starts the half, then the other team.
	for(GameStates phase : {GameStates::Player1ChooseAudible, GameStates::Player2ChooseAudible})
	{
		// The phase names give the order, not the player: when Player2 starts the half, its
		// audible is saved under Player1ChooseAudible.
		SetGameState(phase);
		if(phase == GameStates::Player2ChooseAudible)
		{
			activeTeam = OtherTeam(activeTeam);
			co_await DealHalf(*this, activeTeam);
		}
		if(gameType == GameType::StandardSolo && activeTeam == Players::Player2)
			continue;  // the solitaire deck saves no audible
		SetActiveTableObjects(activeTeam);
		if(IsSoloAIActive())
		{
			co_await AISaveAudible();
			continue;
		}
		co_await MatchTable::Require(audibleNotify, "audibleNotify").ShowDialog(activeTeam);
		PlayerHand &hand = MatchTable::Hand(*this, activeTeam);
		engine::SceneObject &saveTarget =
			MatchTable::Require(hand.saveAudibleTarget.Get(), "saveAudibleTarget");
		saveTarget.SetActive(true);
		co_await MatchTable::Require(audiblePrompt, "audiblePrompt").ShowDialog(GetTeam(activeTeam));
		// Showing the prompt does not end the phase; the wait lasts until gameState has moved off
		// it. The next pass, or NormalPlay below, then sets the state anew.
		co_await engine::Until([this, phase] { return gameState != phase; });
		saveTarget.SetActive(false);
	}

	board.UpdateTimeRemaining(
		MatchTable::Hand(*this, Players::Player1), MatchTable::Hand(*this, Players::Player2), half);
	SetGameState(GameStates::NormalPlay);
	// The second phase left the other team active, so this turns back to the starter: Player1
	// starts, Player2 has phase two, Player1 is active again.
	activeTeam = OtherTeam(activeTeam);
	SetActiveTableObjects(activeTeam);
	// Saved once both hands are dealt and the state is NormalPlay, and only when Player1 is to
	// move.
	if(activeTeam == Players::Player1)
		MatchSaver::SaveGame(*this);
	if(crowdAudio)
		StartRoutine(crowdAudio->FadeIn(CrowdAudio::Sounds::CrowdLoop, 1.f), "CrowdAudio.FadeIn");
	co_await ShowPrePlayInfo();

	if(IsSoloAIActive())
		co_await AIPlayCard(Players::Player2);
	else
	{
		co_await tutorial.ShowLessonWhenDue(TutorialStates::Section6_1, TutorialLesson::Lesson6);
		co_await tutorial.GetTutorialCardPlayRecommendation();
	}
}

engine::Task<> GameControl::SetupForLastPlayOfHalf()
{
	Log::Write("Entering GameControl.SetupForLastPlayOfHalf");
	// Taken before the last play so that DoEndOfGameProcessing can tell a late comeback: 14 to 17
	// here gives true, and a final 20 to 17 is then a win from behind. A tie, or the first half,
	// gives false.
	playerLosingAtLastCard = half == 2 && player1Score < player2Score;
	co_await OfferDefensiveAudibleCards();
	co_await engine::NextFrame();
}

engine::Task<> GameControl::CommercialBreak(CommercialBreakMode mode)
{
	CommercialBreakNotify &box = MatchTable::Require(commercialBreakNotify, "commercialBreakNotify");
	// Set before the dialog opens. It is a pointer to the season's week and not a copy, so that
	// week has to outlive the box's use of it.
	box.quicksimWeek = &MatchSeason::Of(this).SimulatedWeek();
	// The cast goes by number, so CommercialBreakMode and DialogModes must keep their values in
	// step.
	co_await box.ShowDialog(static_cast<CommercialBreakNotify::DialogModes>(mode));
	co_await MatchTable::UntilHidden(box);
}

}  // namespace gridiron
