// InjuredPlayerDeckCard.h
#pragma once

#include "core/DeckCard.h"

#include <memory>

namespace gridiron {

// The card kind on the injured-player pile's slots; it adds nothing to DeckCard.
class InjuredPlayerDeckCard : public DeckCard {
public:
	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
