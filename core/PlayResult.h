// PlayResult.h
#pragma once

#include "core/PlayerCardPlayType.h"

namespace gridiron {

// The outcome of one offensive play against one defensive card: what the offence gains, what
// the defence takes off or wins, and the flags that the resolution of the play acts on. A new
// record is all zero; every evaluation fills a fresh one and hands it to its caller.
struct PlayResult {
	enum class PlayMatch { Mismatch = 0, PartialMatch = 1, FullMatch = 2 };

	int offensiveYards = 0;       // the play's own yards, before any defence
	int defensiveMinusYards = 0;  // taken off by a Minus or Loss defence
	int helmetDefenseYards = 0;   // stopped by helmets in the attacked sector
	bool offReset = false;        // the offence's drive ends
	bool turnover = false;
	int defTurnoverYards = 0;  // the defence's gain on a Turnover
	bool defFgAttempt = false;
	bool defFgAttemptCancelledOvertime = false;
	bool defFgAttemptCancelledDistance = false;
	bool defTD = false;
	int totalGain = 0;             // net yards for the offence; negative for a loss
	bool possiblePenalty = false;  // a penalty check follows
	bool noGain = false;
	bool touchdown = false;
	bool passTooLong = false;  // out of bounds, no gain
	bool qbSneak = false;      // a QB sneak that succeeded
	PlayMatch playMatch = PlayMatch::Mismatch;
	PlayerCardPlayType offensivePlay = PlayerCardPlayType::None;
	PlayerCardPlayType defensivePlay = PlayerCardPlayType::None;

	friend bool operator==(const PlayResult &, const PlayResult &) = default;
};

}  // namespace gridiron
