// PlayDeckCard.h
#pragma once

#include "core/DeckCard.h"

#include <memory>

namespace gridiron {

// The card kind on the play deck's slots; it adds nothing to DeckCard.
class PlayDeckCard : public DeckCard {
public:
	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
