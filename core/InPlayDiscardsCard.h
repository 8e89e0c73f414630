// InPlayDiscardsCard.h
#pragma once

#include "core/DeckCard.h"

#include <memory>

namespace gridiron {

// The card kind of the in-play piles: it answers taps while shown, so that a team's threat
// can be looked at in the card chooser.
class InPlayDiscardsCard : public DeckCard {
public:
	std::unique_ptr<Component> Clone() const override;

protected:
	bool ListensToTaps() const override { return true; }
};

}  // namespace gridiron
