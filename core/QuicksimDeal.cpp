// QuicksimDeal.cpp
#include "core/QuicksimDeal.h"

#include "core/CardContentNames.h"
#include "core/TeamInfo.h"

#include <algorithm>

namespace gridiron {

// Counts the cards each league team owns in the content and returns a message for every team that
// cannot fill the larger hand. With hands of 11 and 10 the limit is 11, so 10 cards are reported
// and 11 pass.
std::vector<std::string> QuicksimDeal::Check(const CardContent &content)
{
	constexpr int kNeeded = std::max(kFirstSideCards, kSecondSideCards);
	std::vector<std::string> violations;
	for(TeamInfo::Teams team : TeamInfo::GetActiveTeams())
	{
		const auto owned = std::count_if(content.playerCards.begin(), content.playerCards.end(),
			[&](const PlayerCard &card) { return card.teamId == team; });
		if(owned < kNeeded)
			violations.push_back("Team " + std::string(CardContentNames::Name(team)) + ": "
								 + std::to_string(owned) + " cards where a simulated season game deals "
								 + std::to_string(kNeeded) + " to a side each half");
	}
	return violations;
}

}  // namespace gridiron
