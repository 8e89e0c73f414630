// DraftPool.h
#pragma once

#include "table/PlayerHand.h"

namespace gridiron {

// A row of draftable cards (the two pregame and halftime draft pools). It is a PlayerHand in
// every respect but its start: it measures the view and records where it stands, but keeps
// the height at which the scene places it.
class DraftPool : public PlayerHand {
protected:
	void Start() override;
};

}  // namespace gridiron
