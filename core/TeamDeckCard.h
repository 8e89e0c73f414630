// TeamDeckCard.h
#pragma once

#include "core/DeckCard.h"

#include <memory>

namespace gridiron {

// The card kind of the team decks and of every hand row: a solitaire card's back is the
// solitaire back, every other card's the common back; it answers taps while shown.
class TeamDeckCard : public DeckCard {
public:
	// As DeckCard::ShowBack, with the back chosen by the card's team.
	void ShowBack() override;

	std::unique_ptr<Component> Clone() const override;

protected:
	bool ListensToTaps() const override { return true; }
};

}  // namespace gridiron
