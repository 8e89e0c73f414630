// CoachPlayRule.h
#pragma once

#include "ai/CoachView.h"
#include "core/CardPile.h"
#include "core/DefensivePlay.h"
#include "core/GameControl.h"
#include "core/OffensivePlay.h"
#include "core/PlayResult.h"

#include <array>

namespace gridiron {

// The match's own play rule, asked in preview over a coach view. The rule is the match
// controller's, so the coach judges a card exactly as the play would resolve it; it runs on a
// private controller that holds only the view's values the rule reads (positions, scores,
// the phase, previous plays, drive counts), never on the match's own.
class CoachPlayRule {
public:
	using Players = GameControl::Players;

	explicit CoachPlayRule(const CoachView &view);
	// The private controller points at the rule's own piles, so it stays where it was made.
	CoachPlayRule(const CoachPlayRule &) = delete;
	CoachPlayRule &operator=(const CoachPlayRule &) = delete;

	// The best play of the offensive card against the defensive card and its preview result.
	const OffensivePlay &GetBestOffensivePlay2(int offensiveCardId, int defensiveCardId);
	PlayResult GetPlayResult(const OffensivePlay &play, int defensiveCardId, int offensiveCardId);
	// The play's yards under its subtype's rule, into the given record, with no clutch bonus.
	PlayResult &GetOffensivePlayYardage(
		const OffensivePlay &play, int offensiveCardId, int defensiveCardId, PlayResult &playResult);

	bool IsPassTooLong(const OffensivePlay &play, Players team) const;
	bool PlayMismatch(int offensiveCardId, int defensiveCardId) const;
	bool IsBigDefensivePlay(DefensivePlay::DefensivePlaySubType subType) const;

private:
	// A pile that only counts.
	class CountedPile : public CardPile {
	public:
		int GetCardCount() const override { return cardCount; }
		int cardCount = 0;
	};

	std::array<CountedPile, 2> inPlay;  // Player2, Player1
	GameControl control;
};

}  // namespace gridiron
