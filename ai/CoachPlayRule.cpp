// CoachPlayRule.cpp
#include "ai/CoachPlayRule.h"

#include <stdexcept>

namespace gridiron {

// Takes a snapshot of the view's values for the private controller. A value the rule starts to
// read must be copied here as well, or previews will run on the controller's default.
CoachPlayRule::CoachPlayRule(const CoachView &view)
{
	if(!view.cards)
		throw std::logic_error("CoachPlayRule - the view has no player cards");
	const CoachView::Side &player1 = view.Of(Players::Player1);
	const CoachView::Side &player2 = view.Of(Players::Player2);
	control.playerDictionary = view.cards;
	control.gameType = view.gameType;
	control.gameState = view.gameState;
	control.activeTeam = view.activeTeam;
	control.half = view.half;
	control.numCardsSinceOffTD = view.numCardsSinceOffTD;
	control.player1FieldPosition = player1.fieldPosition;
	control.player2FieldPosition = player2.fieldPosition;
	control.player1PrePlayFieldPosition = player1.prePlayFieldPosition;
	control.player2PrePlayFieldPosition = player2.prePlayFieldPosition;
	control.player1Score = player1.score;
	control.player2Score = player2.score;
	control.player1AudibleCnt = player1.audibleCount;
	control.player2AudibleCnt = player2.audibleCount;
	control.player1PrevOffPlay = player1.prevOffensivePlay;
	control.player2PrevOffPlay = player2.prevOffensivePlay;
	// The order is reversed: slot 0 belongs to Player2 and slot 1 to Player1. The counts and the
	// pointers below must agree on it.
	inPlay[0].cardCount = player2.inPlayCount;
	inPlay[1].cardCount = player1.inPlayCount;
	// These pointers lead into this object's own array, so a copied or moved rule would still
	// refer to the old piles.
	control.player2InPlay = &inPlay[0];
	control.player1InPlay = &inPlay[1];
}

const OffensivePlay &CoachPlayRule::GetBestOffensivePlay2(int offensiveCardId, int defensiveCardId)
{
	return control.GetBestOffensivePlay2(offensiveCardId, defensiveCardId);
}

// The defensive card comes first here, unlike in GetBestOffensivePlay2.
PlayResult CoachPlayRule::GetPlayResult(const OffensivePlay &play, int defensiveCardId, int offensiveCardId)
{
	return control.GetPlayResult(play, defensiveCardId, offensiveCardId, true, 0);
}

// The caller sets playMatch in the record beforehand, as the coach's touchdown checks do, and
// reads the yards from the same record afterwards.
PlayResult &CoachPlayRule::GetOffensivePlayYardage(
	const OffensivePlay &play, int offensiveCardId, int defensiveCardId, PlayResult &playResult)
{
	return control.GetOffensivePlayYardage(play, offensiveCardId, defensiveCardId, 0, playResult, true);
}

bool CoachPlayRule::IsPassTooLong(const OffensivePlay &play, Players team) const
{
	return control.IsPassTooLong(play, team);
}

bool CoachPlayRule::PlayMismatch(int offensiveCardId, int defensiveCardId) const
{
	return control.PlayMismatch(offensiveCardId, defensiveCardId);
}

bool CoachPlayRule::IsBigDefensivePlay(DefensivePlay::DefensivePlaySubType subType) const
{
	return control.IsBigDefensivePlay(subType);
}

}  // namespace gridiron
