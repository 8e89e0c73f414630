// CoachView.h
#pragma once

#include "core/GameControl.h"
#include "core/PlayerCard.h"

#include <array>
#include <vector>

namespace gridiron {

class PlayerCardDictionary;

// Everything the computer coach reads of a match, copied out as plain values: both sides'
// cards by id (rows in the order they show from the left, team decks in slot order), the
// standing threat, field positions, scores and the phase. The coach's decisions are functions
// of this view alone, so a test can set a position up without a table, and nothing a decision
// does can reach the match it judges. The card data itself stays in the dictionary.
struct CoachView {
	using Players = GameControl::Players;

	// One side of the table.
	struct Side {
		std::vector<int> hand;             // the hand row's cards, from the left
		std::vector<int> savedAudibleRow;  // the saved-audible row's cards; the first is the audible
		int savedAudibleDeckCount = 0;     // the saved-audible pile's count
		int savedAudibleDeckTop = -1;      // its top card, -1 when none is shown
		std::vector<int> teamDeck;         // the team deck's shown slots, bottom first
		int inPlayCount = 0;               // cards played in the current drive
		int fieldPosition = 45;            // yards still needed to score
		int prePlayFieldPosition = 45;     // kept at the start of each overtime card play
		int score = 0;
		int audibleCount = 0;  // audibles used this half
		PlayerCard::PlayType prevOffensivePlay = PlayerCard::PlayType::None;
		float fieldGoalChance = 0.f;  // the side's own kick now, in percent
	};

	const Side &Of(Players player) const { return sides[Index(player)]; }
	Side &Of(Players player) { return sides[Index(player)]; }
	// The side to move and the other side, which is on offence while a play is answered.
	Players Offence() const { return GameControl::OtherTeam(activeTeam); }

	const PlayerCardDictionary *cards = nullptr;
	std::array<Side, 2> sides;  // by GameControl::Players value: Player2, then Player1
	Players activeTeam = Players::Player2;
	GameControl::GameStates gameState = GameControl::GameStates::NormalPlay;
	GameControl::GameType gameType = GameControl::GameType::SoloVsAI;
	int half = 1;
	int threatCardId = 0;        // the card shown as the opponent's threat; 0 or less: none
	int numCardsSinceOffTD = 0;  // -1 right after an offensive touchdown
	bool defensiveAudiblePossible = false;
	bool tutorialEnabled = false;  // tutorial mode
	bool lesson30Completed = false;

private:
	static int Index(Players player) { return player == Players::Player1 ? 1 : 0; }
};

}  // namespace gridiron
