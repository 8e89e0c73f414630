// InjuredPlayerDeck.h
#pragma once

#include "core/Deck.h"

namespace gridiron {

// The pile that holds the injured player during an injury. It adds nothing to Deck.
class InjuredPlayerDeck : public Deck {};

}  // namespace gridiron
