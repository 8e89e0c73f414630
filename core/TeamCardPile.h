// TeamCardPile.h
#pragma once

#include "core/CardPile.h"
#include "core/TeamInfo.h"

namespace gridiron {

// What the match controller reads of a team deck: a pile that also names the team it was
// built for. The team deck implements it.
class TeamCardPile : public CardPile {
public:
	// The team stored in the deck.
	virtual TeamInfo::Teams GetTeam() const = 0;
};

}  // namespace gridiron
