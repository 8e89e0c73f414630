// PlayerCard.h
#pragma once

#include "core/Card.h"
#include "core/DefensivePlay.h"
#include "core/OffensivePlay.h"
#include "core/PlayerCardPlayType.h"
#include "core/TeamInfo.h"

#include <array>
#include <string>
#include <vector>

namespace gridiron {

// A player: the card's team and marks, its helmets (defence) and footballs (offence) per
// sector indexed by OffensivePlay::PlayDirection, up to three offensive plays and one
// defensive play. The sector counts are fixed at three so that a rule can index any sector.
// A few free agents' faces name a city that is no team of the game; faceTeamName carries it.
struct PlayerCard : Card {
	using PlayType = PlayerCardPlayType;

	bool star = false;
	TeamInfo::Teams teamId = TeamInfo::Teams::None;
	int fieldGoalAttemptNum = 0;
	bool penalty = false;
	bool injury = false;
	std::array<int, 3> helmets{};
	std::array<int, 3> footballs{};
	std::vector<OffensivePlay> offensivePlays = std::vector<OffensivePlay>(3);
	DefensivePlay defensivePlays;
	// The team name printed on the face; empty means the description of teamId.
	std::string faceTeamName;
};

}  // namespace gridiron
