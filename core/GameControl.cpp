// GameControl.cpp
#include "core/GameControl.h"

#include "engine/Log.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace gridiron {

namespace {

// Answers the match's per-side questions and keeps its phase and play flags. Per-side state lies
// in paired player1 and player2 fields, and the accessors choose between them through IsPlayer1.
// Roles, quarter and draft pool are not stored but worked out on each call from activeTeam,
// gameState, half, the hand counts and the pick counts. SetGameState changes the phase, which the
// quarter, pool and flag rules then read. The names here stand in enumerator order, because the
// log indexes them by value.
constexpr std::array<std::string_view, 18> kGameStateNames = {"Idle", "Player1ChooseAudible",
	"Player2ChooseAudible", "NormalPlay", "DefensiveAudible", "LastPlayOfHalf", "HalfOver", "GameOver",
	"OffensiveAudible", "Injury", "Overtime", "PregameDraftStage1", "PregameDraftStage2",
	"PregameDraftStage3", "PregameSoloDraft", "HalftimeDraft", "HalftimeDraftDiscard", "TakeKneeDiscards"};

// A phase's name for the log; a value outside the enumeration prints its number.
std::string GameStateName(GameControl::GameStates state)
{
	// A negative value turns into a huge index here, so the single bound check below rejects both
	// ends.
	auto index = static_cast<std::size_t>(state);
	if(index < kGameStateNames.size())
		return std::string(kGameStateNames[index]);
	return std::to_string(static_cast<int>(state));
}

constexpr bool IsPlayer1(GameControl::Players player)
{
	return player == GameControl::Players::Player1;
}

}  // namespace

TeamInfo::Teams GameControl::GetTeam(Players player) const
{
	return GetTeamDeck(player)->GetTeam();
}

std::string GameControl::GetTeamName(Players player) const
{
	return TeamInfo::GetTeamDescription(GetTeam(player));
}

TeamCardPile *GameControl::GetTeamDeck(Players player) const
{
	return IsPlayer1(player) ? player1Deck : player2Deck;
}

CardPile *GameControl::GetInPlayDiscards(Players player) const
{
	return IsPlayer1(player) ? player1InPlay : player2InPlay;
}

CardPile *GameControl::GetDiscards(Players player) const
{
	return IsPlayer1(player) ? player1Discards : player2Discards;
}

CardPile *GameControl::GetSavedAudibleDeck(Players player) const
{
	return IsPlayer1(player) ? player1SavedAudibleDeck : player2SavedAudibleDeck;
}

HandRows *GameControl::GetHandManager(Players player) const
{
	return IsPlayer1(player) ? player1HandManager : player2HandManager;
}

PlayerHand *GameControl::GetHand(Players player) const
{
	// The side's hand manager is used unchecked, so it must be set before a row is asked for.
	return GetHandManager(player)->GetHandRow();
}

PlayerHand *GameControl::GetSavedAudible(Players player) const
{
	return GetHandManager(player)->GetSavedAudibleRow();
}

int GameControl::GetFieldPosition(Players player) const
{
	return IsPlayer1(player) ? player1FieldPosition : player2FieldPosition;
}

int GameControl::GetPrePlayFieldPosition(Players player) const
{
	return IsPlayer1(player) ? player1PrePlayFieldPosition : player2PrePlayFieldPosition;
}

int GameControl::GetScore(Players player) const
{
	return IsPlayer1(player) ? player1Score : player2Score;
}

TeamStats &GameControl::GetTeamStats(Players player)
{
	return IsPlayer1(player) ? player1TeamStats : player2TeamStats;
}

int GameControl::GetAudibleCount(Players player) const
{
	return IsPlayer1(player) ? player1AudibleCnt : player2AudibleCnt;
}

int GameControl::GetDiscardCount(Players player) const
{
	return IsPlayer1(player) ? player1DiscardCnt : player2DiscardCnt;
}

void GameControl::IncrementDiscardCount(Players player)
{
	// The conditional yields the chosen field itself, not a copy, so the increment lands in the
	// match state.
	++(IsPlayer1(player) ? player1DiscardCnt : player2DiscardCnt);
}

int GameControl::GetDraftPickCount(Players player) const
{
	return IsPlayer1(player) ? player1DraftPickCnt : player2DraftPickCnt;
}

int GameControl::GetDraftPickNum(Players player) const
{
	return GetDraftPickCount(player);
}

void GameControl::IncrementDraftPickCount(Players player)
{
	++(IsPlayer1(player) ? player1DraftPickCnt : player2DraftPickCnt);
}

PlayerCard::PlayType GameControl::GetPrevOffensivePlay(Players player) const
{
	return IsPlayer1(player) ? player1PrevOffPlay : player2PrevOffPlay;
}

void GameControl::SetPrevOffensivePlay(Players player, PlayerCard::PlayType prevPlay)
{
	(IsPlayer1(player) ? player1PrevOffPlay : player2PrevOffPlay) = prevPlay;
}

std::vector<DriveSummaryEntry> &GameControl::GetDriveSummary(Players team)
{
	return IsPlayer1(team) ? player1DriveSummary : player2DriveSummary;
}

DriveSummaryEntry *GameControl::GetCurrentDriveSummaryEntry(Players team)
{
	std::vector<DriveSummaryEntry> &drives = GetDriveSummary(team);
	// The pointer leads into the vector, so adding a drive may leave it dangling; fetch it again
	// after the list grows.
	return drives.empty() ? nullptr : &drives.back();
}

GameControl::Players GameControl::OtherTeam(Players team)
{
	return IsPlayer1(team) ? Players::Player2 : Players::Player1;
}

GameControl::Players GameControl::GetDefensiveTeam() const
{
	return activeTeam;
}

GameControl::Players GameControl::GetOffensiveTeam() const
{
	return OtherTeam(activeTeam);
}

bool GameControl::PlayResetted() const
{
	return player1Resetted || player2Resetted;
}

bool GameControl::IsSoloAIActive() const
{
	return activeTeam == Players::Player2;
}

bool GameControl::IsSoloAIOffensive() const
{
	// The offence is the side not to move: with activeTeam at Player1, Player2 has the ball.
	return gameType == GameType::SoloVsAI && activeTeam == Players::Player1;
}

int GameControl::GetPointsForScoreType(ScoreType scoreType)
{
	// Indexed by ScoreType value: Touchdown gives 6, BigSafety 4, DefensiveFG 3. A value outside
	// the table scores 0.
	static constexpr std::array<int, 8> kPoints = {6, 4, 3, 2, 2, 1, 6, 3};
	auto index = static_cast<std::size_t>(scoreType);
	return index < kPoints.size() ? kPoints[index] : 0;
}

int GameControl::GetQuarter() const
{
	// The two finished phases answer first, before the hands are counted.
	if(gameState == GameStates::HalfOver)
		return 2;
	if(gameState == GameStates::GameOver)
		return 4;
	if(half > 2)
		return 5;
	int cardsInHands = GetHandManager(Players::Player1)->GetHandCardCount()
					   + GetHandManager(Players::Player2)->GetHandCardCount();
	// Cards held by both sides together mark the time: in the first half 11 cards mean quarter 1
	// and 10 mean quarter 2; in the second half the same counts give 3 and 4.
	int quarter = cardsInHands > 10 ? 1 : 2;
	return half == 2 ? quarter + 2 : quarter;
}

PlayerHand *GameControl::GetDraftPool(Players team) const
{
	// These cases draw from one pool, whatever the team and its pick count.
	if(gameType == GameType::StandardSolo || gameState == GameStates::PregameDraftStage2
		|| gameState == GameStates::PregameDraftStage3)
		return draftPool1;
	// Otherwise the sides swap pools with each pick. At count 0 Player1 draws from draftPool1 and
	// Player2 from draftPool2; at count 1 it is the other way round, so equal counts keep them on
	// different pools.
	if(team == Players::Player1)
		return player1DraftPickCnt % 2 != 0 ? draftPool2 : draftPool1;
	if(team == Players::Player2)
		return player2DraftPickCnt % 2 == 0 ? draftPool2 : draftPool1;
	return draftPool1;
}

void GameControl::SetGameState(GameStates newGameState)
{
	engine::Log::Write(
		"GameControl.SetGameState() - " + GameStateName(gameState) + "->" + GameStateName(newGameState));
	// The old phase must be kept before it is overwritten. Setting the current phase again makes
	// prevState equal to gameState.
	prevState = gameState;
	gameState = newGameState;
}

void GameControl::ResetFlags()
{
	playScored = false;
	penaltyOnPlay = false;
	takeAKnee = false;
	// In overtime the reset marks outlast this call, so PlayResetted still reports a reset made
	// earlier.
	if(gameState != GameStates::Overtime)
	{
		player1Resetted = false;
		player2Resetted = false;
	}
}

}  // namespace gridiron
