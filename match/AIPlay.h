// AIPlay.h
#pragma once

namespace gridiron {

class DeckCard;

// The computer coach's answer to "which card now", also the tutorial's recommendation: the hand
// card and how it is to be used. A fresh record has no card and is a normal play.
struct AIPlay {
	enum class AIPlayTypes { NormalPlay = 0, DiscardForAudibleFromDeck = 1, DiscardForSavedAudible = 2 };
	enum class AINormalPlayReason {
		BestDefense = 0,
		MostEconomicDefense = 1,
		DumpWeakDefense = 2,
		BestOffense = 3,
		Fallback = 4,
		FourthDownDefense = 5
	};

	DeckCard *cardToPlay = nullptr;
	AINormalPlayReason normalPlayReason = AINormalPlayReason::BestDefense;
	AIPlayTypes aiPlayType = AIPlayTypes::NormalPlay;
};

}  // namespace gridiron
