// Quicksim.h
#pragma once

#include "core/GameControl.h"
#include "core/TeamInfo.h"

#include <vector>

namespace engine {
class Random;
}  // namespace engine

namespace gridiron {

class PlayerCardDictionary;
class TeamCardIndex;

// One simulated game of the season week, played card by card in step with the game on the
// table. Each side is dealt real cards of its team (11 and 10 each half); every card answers
// the other side's last card: when the first offensive play of the one and the defensive play
// of the other differ in type and neither is a Maul, the side that has just played moves by
// that play's yardage. Seven points at 10 yards or less; on the fourth card of a drive three
// points at 30 or less, and two to the other side at 45 or more. A level game at the end is
// settled by the draw, though a regular-season tie stands one time in four.
//
// The sides are named Player1 (team1, plays first and last) and Player2 (team2); they are
// neither coach. Lists hold card ids: hands are played from the front, and the last in-play
// card is the side's current card. The game is plain state so that a saved game can write it.
class Quicksim {
public:
	using Players = GameControl::Players;
	using Teams = TeamInfo::Teams;

	static constexpr int kStartFieldPosition = 45;
	static constexpr int kTouchdownLine = 10;
	static constexpr int kFieldGoalLine = 30;
	static constexpr int kDriveCards = 4;

	// The game's dictionary, its index of the teams' cards and the draw stay referenced for its
	// lifetime.
	Quicksim(const PlayerCardDictionary &playerCardDictionary, const TeamCardIndex &teamCards,
		engine::Random &random);

	// A new game of the two teams: scores 0, half 1, nothing played, the first half dealt.
	void SetupGame(Teams team1, Teams team2, bool playoff);
	// Both sides' decks built from their teams, shuffled and dealt; positions back to 45.
	void SetupForStartOfHalf();
	// One card, by the side whose turn it is; at the end of a half the next one is dealt, at
	// the end of the game a level score may be settled.
	void Step();
	// Steps until both hands are empty: from a new game, 42 steps.
	void PlayGame();

	// Per side.
	std::vector<int> &GetHand(Players player);
	std::vector<int> &GetInPlayDiscards(Players player);
	std::vector<int> &GetTeamDeck(Players player);
	Teams GetTeam(Players player) const { return player == Players::Player1 ? team1 : team2; }
	int GetFieldPosition(Players player) const;
	int GetScore(Players player) const { return player == Players::Player1 ? team1Score : team2Score; }
	void AdjustFieldPosition(Players player, int yards);
	void ResetFieldPosition(Players player);
	void AdjustScore(Players player, int score);

	// The steps of a half and of a card. Dealing from an empty deck throws std::logic_error.
	void InitializeDeck(Players player);
	void ShuffleDeck(Players player);
	void DealHand(Players player, int numCardsToDeal);
	void PlayCard(Players player);
	// player has just played defensiveCardId against the other side's offensiveCardId.
	void ResolvePlay(Players player, int offensiveCardId, int defensiveCardId);

	Teams team1 = Teams::None;
	Teams team2 = Teams::None;
	std::vector<int> team1Deck;
	std::vector<int> team2Deck;
	std::vector<int> team1Hand;
	std::vector<int> team2Hand;
	std::vector<int> team1InPlayDiscards;
	std::vector<int> team2InPlayDiscards;
	int team1Score = 0;
	int team2Score = 0;
	int team1FieldPosition = kStartFieldPosition;  // yards still needed
	int team2FieldPosition = kStartFieldPosition;
	int half = 1;
	int cardsPlayed = 0;   // both sides, both halves
	bool playoff = false;  // a playoff game is never left level
	const PlayerCardDictionary *playerCardDictionary;
	const TeamCardIndex *teamCards;
	engine::Random *random;

private:
	static Players Other(Players player);
	// A side that has played and the other side's last card, if both have one.
	void PlayAndAnswer(Players player);
	void ClearDrive(Players player);
	void SettleLevelGame();
};

}  // namespace gridiron
