// DefensivePlay.h
#pragma once

#include "core/PlayerCardPlayType.h"

namespace gridiron {

// The defensive play printed on a player card. Its subtype decides what a full match does;
// the yardage serves the Minus, Loss and Turnover subtypes. Several subtypes exist only as
// values that the rules refuse, so content must never use them.
struct DefensivePlay {
	enum class DefensivePlaySubType {
		EndDrive = 0,
		Fumble = 1,
		Minus = 2,
		Mojo = 3,
		NoAudible = 4,
		NoDef = 5,
		NoGain = 6,
		NoGainEndDrive = 7,
		Pick6 = 8,
		Pick6AI = 9,
		PickFG = 10,
		Scoop6AI = 11,
		Scoop6 = 12,
		ScoopFG = 13,
		Strip = 14,
		Turnover = 15,
		Loss = 16,
		LossBigSafety = 17,
		NoGainGoalLine = 18,
		NoGainPrevent = 19
	};

	PlayerCardPlayType defensivePlayType = PlayerCardPlayType::None;
	int defensivePlayYardage = 0;
	DefensivePlaySubType defensivePlaySubType = DefensivePlaySubType::EndDrive;

	friend bool operator==(const DefensivePlay &, const DefensivePlay &) = default;
};

}  // namespace gridiron
