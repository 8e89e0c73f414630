// ActionCard.h
#pragma once

#include "core/Card.h"

namespace gridiron {

// An action card: bonus yards after a run or a pass, a penalty, an injury signal and the
// number a field-goal try compares with its need (0 means blocked).
struct ActionCard : Card {
	enum class PenaltyType { None = 0, Offense = 1, Defense = 2 };

	int runYards = 0;
	int passYards = 0;
	PenaltyType penaltyType = PenaltyType::None;
	bool injury = false;
	int fgCheck = 0;
};

}  // namespace gridiron
