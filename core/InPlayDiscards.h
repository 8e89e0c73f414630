// InPlayDiscards.h
#pragma once

#include "core/Deck.h"

namespace gridiron {

// A team's in-play pile: the cards it played in the current drive. Its top card is the team's
// offensive threat. Its count badge follows the pile every frame.
class InPlayDiscards : public Deck {
public:
	// The same rule as the base: the highest shown slot, -1 when none.
	int GetTopCardIdx() const override;

protected:
	void Update(float dt) override;
	// The badge follows the card count, which only routines change.
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override { return !RoundelOutOfDate(); }
};

}  // namespace gridiron
