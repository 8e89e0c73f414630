// NextPlayReadings.h
#pragma once

#include "core/GameControl.h"

namespace gridiron {

// What the down-and-yards strip reads that the match controller does not answer itself: the
// card id the table's threat card shows (-1 when that card is hidden) and the offence's
// field-goal chance in percent. The table's threat card and the field-goal rules answer it.
class NextPlayReadings {
public:
	virtual ~NextPlayReadings() = default;

	virtual int GetShownThreatCardId() const = 0;
	virtual float GetFGChanceOfSuccess(GameControl::Players team, bool defensiveFG) const = 0;
};

}  // namespace gridiron
