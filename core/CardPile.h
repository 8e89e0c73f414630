// CardPile.h
#pragma once

namespace gridiron {

// What the match controller reads of a deck or pile on the table. The concrete decks implement
// it, so the controller and its rules can be built and tested before the decks exist and
// without a scene.
class CardPile {
public:
	virtual ~CardPile() = default;

	// The number of cards the pile holds (a deck's cardCount).
	virtual int GetCardCount() const = 0;
};

}  // namespace gridiron
