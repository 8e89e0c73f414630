// SpecialTestTable.h
// The loaded GamePlay table for the scenario tests of field goals, penalties, injuries,
// two-point tries, take-a-knee discards and offensive audibles: the match test table with
// player 1 (the human) to move and defending, the play deck built for injury replacements, and
// the offence's reset as the player's answer to an offensive penalty unless a test says
// otherwise.
#pragma once

#include "core/PlayDeck.h"
#include "tests/match/MatchTestTable.h"

namespace gridiron {

class SpecialTestTable : public MatchTestTable {
public:
	SpecialTestTable()
	{
		control->activeTeam = Players::Player1;
		control->playDeck->Initialize(false);
		offensivePenaltyButton = "ResetOffenseButton";
	}
};

}  // namespace gridiron
