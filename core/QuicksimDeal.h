// QuicksimDeal.h
#pragma once

#include "core/CardContent.h"

#include <string>
#include <vector>

namespace gridiron {

// How many of its team's cards each side of a simulated season game is dealt per half, and
// the content rule that follows: every league team owns at least the larger hand, so that a
// simulated week never runs out of cards halfway. The rule sits here, below the season,
// because the content checker that enforces it at start-up belongs to the core.
class QuicksimDeal {
public:
	static constexpr int kFirstSideCards = 11;
	static constexpr int kSecondSideCards = 10;

	// One message per league team with too few cards.
	static std::vector<std::string> Check(const CardContent &content);
};

}  // namespace gridiron
