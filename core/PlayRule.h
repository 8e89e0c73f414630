// PlayRule.h
#pragma once

#include "core/DefensivePlay.h"
#include "core/OffensivePlay.h"
#include "core/PlayResult.h"
#include "core/PlayerCardPlayType.h"

#include <array>

namespace gridiron {

// The pure parts of the play rule: play types against each other, helmets against footballs
// in the sectors where the two cards meet, the helmet defence, the pass that is too long, the
// big defensive plays and the order in which the best play of a card is chosen. Plain
// functions over card values and results, so each can be tested without a match. The two
// cards face each other: the offence's sector d meets the defender's helmets at 2 - d.
class PlayRule {
public:
	using Sectors = std::array<int, 3>;

	// Yards each facing helmet stops.
	static constexpr int kYardsPerHelmet = 5;

	// Sector counts: the offence's footballs in its sector d, the defender's helmets facing it.
	// A direction outside Left..Right counts 0 of either.
	static int Footballs(const Sectors &footballs, OffensivePlay::PlayDirection direction);
	static int FacingHelmets(const Sectors &helmets, OffensivePlay::PlayDirection direction);

	// Play types: a Maul defence never mismatches and a Maul offence is never mismatched;
	// otherwise the types mismatch when they differ.
	static bool PlayMismatch(PlayerCardPlayType offensive, PlayerCardPlayType defensive);

	// Helmets against footballs. A full match in the attacked sector when the facing helmets
	// are at least its footballs (so a sector without footballs always matches); a match in any
	// sector that holds footballs; a match in all three sectors.
	static bool IsFullMatch(
		const Sectors &footballs, const Sectors &helmets, OffensivePlay::PlayDirection direction);
	static bool AnyMatch(const Sectors &footballs, const Sectors &helmets);
	static bool AllMatch(const Sectors &footballs, const Sectors &helmets);

	// Yards stopped by the facing helmets, at most the offensive yards.
	static int HelmetDefenseYardage(
		const Sectors &helmets, OffensivePlay::PlayDirection direction, int offensiveYards);

	// A pass whose printed yardage is more than the field position + 5 goes out of bounds.
	static bool IsPassTooLong(const OffensivePlay &offensivePlay, int fieldPosition);

	// Defensive subtypes that stand even against a pass that is too long; Pick6 and Scoop6
	// only while the defence trails.
	static bool IsBigDefensivePlay(DefensivePlay::DefensivePlaySubType subType, bool defenceTrails);

	// Whether a later play's preview result replaces the best so far in the choice of a card's
	// best play. Equal results keep the earlier play.
	static bool ReplacesBestPlay(const PlayResult &candidate, const PlayResult &best);
};

}  // namespace gridiron
