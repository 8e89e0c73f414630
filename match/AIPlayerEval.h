// AIPlayerEval.h
#pragma once

namespace gridiron {

// The computer coach's evaluation of one card that it may keep or give up outside normal
// play (a draft pick, a discard, an injury replacement): an offensive and a defensive value,
// their sum, and the card. A record without a card has cardId -1.
struct AIPlayerEval {
	float offensiveEval = 0.f;
	float defensiveEval = 0.f;
	float totalEval = 0.f;
	int cardId = -1;
};

}  // namespace gridiron
