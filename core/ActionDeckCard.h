// ActionDeckCard.h
#pragma once

#include "core/DeckCard.h"

#include <memory>

namespace gridiron {

// The card kind on the action deck's slots; it adds nothing to DeckCard.
class ActionDeckCard : public DeckCard {
public:
	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
