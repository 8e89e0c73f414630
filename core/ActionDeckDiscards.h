// ActionDeckDiscards.h
#pragma once

#include "core/Deck.h"

namespace gridiron {

// The pile of drawn action cards; its top card is the current draw. It adds nothing to Deck.
class ActionDeckDiscards final : public Deck {};

}  // namespace gridiron
