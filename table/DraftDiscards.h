// DraftDiscards.h
#pragma once

#include "table/PlayerHand.h"

namespace gridiron {

// The halftime draft-discards row: the cards a side puts aside to come down to its hand size.
// Like the draft pools it keeps the height at which the scene places it; a saved game keeps
// its keys but restores no card into it.
class DraftDiscards : public PlayerHand {
protected:
	void Start() override;
};

}  // namespace gridiron
