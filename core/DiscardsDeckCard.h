// DiscardsDeckCard.h
#pragma once

#include "core/DeckCard.h"

#include <memory>

namespace gridiron {

// The card kind on the discard piles' slots; it adds nothing to DeckCard.
class DiscardsDeckCard : public DeckCard {
public:
	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
