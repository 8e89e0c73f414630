// SavedAudibleDeck.h
#pragma once

#include "core/Deck.h"

namespace gridiron {

// A team's saved-audible pile: the saved audible while it is being played. A tap on its card
// opens the card chooser for an offensive audible.
class SavedAudibleDeck : public Deck {
public:
	void Zoom(int selectedCardId) override;
};

}  // namespace gridiron
