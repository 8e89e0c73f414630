// TeamCardIndex.h
#pragma once

#include "core/TeamInfo.h"

#include <array>
#include <vector>

namespace gridiron {

class PlayerCardDictionary;

// Each team's player-card ids in increasing id order, read once from the dictionary, which
// never changes once filled. A simulated half deals from its teams' lists instead of searching
// every card of the dictionary for them.
class TeamCardIndex {
public:
	using Teams = TeamInfo::Teams;

	explicit TeamCardIndex(const PlayerCardDictionary &dictionary);

	// Empty for a team without cards.
	const std::vector<int> &GetCardIds(Teams team) const;

private:
	static constexpr std::size_t kTeamValues = static_cast<std::size_t>(Teams::None) + 1;

	std::array<std::vector<int>, kTeamValues> cardIds;
	std::vector<int> none;
};

}  // namespace gridiron
