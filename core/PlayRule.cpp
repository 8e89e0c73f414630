// PlayRule.cpp
#include "core/PlayRule.h"

#include <algorithm>

namespace gridiron {

namespace {

// The sector index of a direction, or -1 outside the three sectors.
int SectorIndex(OffensivePlay::PlayDirection direction)
{
	// An enum object can hold a number that has no name, so the range is checked before the value
	// may index an array.
	int index = static_cast<int>(direction);
	return index >= 0 && index < 3 ? index : -1;
}

}  // namespace

int PlayRule::Footballs(const Sectors &footballs, OffensivePlay::PlayDirection direction)
{
	int index = SectorIndex(direction);
	return index < 0 ? 0 : footballs[index];
}

int PlayRule::FacingHelmets(const Sectors &helmets, OffensivePlay::PlayDirection direction)
{
	int index = SectorIndex(direction);
	// An attack to the Left, 0, meets helmets[2], one to the Right, 2, meets helmets[0], and the
	// Middle meets its own index.
	return index < 0 ? 0 : helmets[2 - index];
}

bool PlayRule::PlayMismatch(PlayerCardPlayType offensive, PlayerCardPlayType defensive)
{
	if(defensive == PlayerCardPlayType::Maul)
		return false;
	// None has no special case: None against None is no mismatch, None against Pass is one.
	return offensive != PlayerCardPlayType::Maul && offensive != defensive;
}

bool PlayRule::IsFullMatch(
	const Sectors &footballs, const Sectors &helmets, OffensivePlay::PlayDirection direction)
{
	// A direction outside the sectors compares 0 with 0 and so counts as a full match.
	return FacingHelmets(helmets, direction) >= Footballs(footballs, direction);
}

bool PlayRule::AnyMatch(const Sectors &footballs, const Sectors &helmets)
{
	// Footballs {2, 0, 1} against helmets {1, 0, 1} match in sector 2, where helmets[0] covers the
	// one football, but not in sector 0. A card without footballs has no match here, while
	// AllMatch accepts it.
	for(int sector = 2; sector >= 0; --sector)
		if(footballs[sector] >= 1 && helmets[2 - sector] >= footballs[sector])
			return true;
	return false;
}

bool PlayRule::AllMatch(const Sectors &footballs, const Sectors &helmets)
{
	for(int sector = 0; sector < 3; ++sector)
		if(helmets[2 - sector] < footballs[sector])
			return false;
	return true;
}

int PlayRule::HelmetDefenseYardage(
	const Sectors &helmets, OffensivePlay::PlayDirection direction, int offensiveYards)
{
	// Two facing helmets stop up to 10 yards: all of a 7-yard play, but only 10 of a 15-yard one.
	return std::min(offensiveYards, kYardsPerHelmet * FacingHelmets(helmets, direction));
}

bool PlayRule::IsPassTooLong(const OffensivePlay &offensivePlay, int fieldPosition)
{
	// At field position 20 a 25-yard pass is still good and a 26-yard one is too long.
	return offensivePlay.offensivePlayType == PlayerCardPlayType::Pass
		   && offensivePlay.offensivePlayYardage > fieldPosition + 5;
}

bool PlayRule::IsBigDefensivePlay(DefensivePlay::DefensivePlaySubType subType, bool defenceTrails)
{
	using SubType = DefensivePlay::DefensivePlaySubType;
	switch(subType)
	{
	case SubType::NoGainEndDrive:
	case SubType::Pick6AI:
	case SubType::PickFG:
	case SubType::Scoop6AI:
	case SubType::ScoopFG:
	case SubType::Turnover:
	case SubType::Loss:
		return true;
	case SubType::Pick6:
	case SubType::Scoop6:
		return defenceTrails;
	default:
		return false;
	}
}

bool PlayRule::ReplacesBestPlay(const PlayResult &candidate, const PlayResult &best)
{
	using Match = PlayResult::PlayMatch;
	// The tests run in order of weight, so yards decide only when no earlier test has settled the
	// choice.
	if(candidate.touchdown && !best.touchdown)
		return true;
	if(best.touchdown)
		return best.playMatch != Match::Mismatch && candidate.totalGain > best.totalGain;
	if(best.turnover && !candidate.turnover)
		return true;
	if(best.offReset && !candidate.offReset)
		return true;
	if(candidate.playMatch != Match::Mismatch)
		return best.playMatch != Match::Mismatch && candidate.totalGain > best.totalGain;
	// A mismatch counts in the offence's favour: a mismatched candidate gaining 3 replaces a
	// matched best gaining 8. Only between two mismatches do the yards decide.
	return best.playMatch != Match::Mismatch || candidate.totalGain > best.totalGain;
}

}  // namespace gridiron
