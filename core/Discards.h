// Discards.h
#pragma once

#include "core/Deck.h"

namespace gridiron {

// A team's discard pile: the cards of its finished drives. It adds nothing to Deck.
class Discards : public Deck {};

}  // namespace gridiron
