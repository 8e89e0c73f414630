// OffensivePlay.h
#pragma once

#include "core/PlayerCardPlayType.h"

namespace gridiron {

// One offensive play printed on a player card: its type, the sector it attacks, its yardage
// and its special subtype. A Mojo play carries the condition for its extra yards; a Spur
// play only the extra yards.
struct OffensivePlay {
	enum class PlayDirection { Left = 0, Middle = 1, Right = 2 };
	enum class OffensivePlaySubType {
		None = 0,
		Clutch = 1,
		HailMary = 2,
		Mojo = 3,
		NoHuddle = 4,
		QBSneak = 5,
		Spur = 6,
		TakeKnee = 7
	};
	enum class RacLastPlayType { None = 0, Run = 1, Pass = 2, TD = 3 };

	PlayerCardPlayType offensivePlayType = PlayerCardPlayType::None;
	PlayDirection playDirection = PlayDirection::Left;
	int offensivePlayYardage = 0;
	OffensivePlaySubType offensivePlaySubType = OffensivePlaySubType::None;
	bool racLastPlayCheck = false;
	RacLastPlayType racLastPlayType = RacLastPlayType::None;
	int extraYards = 0;

	friend bool operator==(const OffensivePlay &, const OffensivePlay &) = default;
};

}  // namespace gridiron
