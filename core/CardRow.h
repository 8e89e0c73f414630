// CardRow.h
#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

#include <vector>

namespace gridiron {

// What the decks ask of a row of cards on the table (a hand row): to take a deal of card ids,
// and the row's side of tap-to-zoom. The rows live in the table layer above the core and
// derive from this, so that a deck deals into a row it cannot see.
class CardRow : public engine::Component {
public:
	// Deals of the ids in the order given, top card first; the sorted form orders the row by
	// play type. Both are routines the deck starts and waits for.
	virtual engine::Task<> ReceiveDeal(std::vector<int> cardIds, bool animate, bool showFaceUp) = 0;
	virtual engine::Task<> ReceiveDealSorted(std::vector<int> cardIds, bool showFaceUp, bool animate) = 0;

	// Tap-to-zoom: whether the row lets its cards open the card chooser now (its own switch
	// and no blocking dialog), and opening the chooser on one of its cards.
	virtual bool IsZoomEnabled() const = 0;
	virtual void Zoom(int selectedCardId) = 0;
};

}  // namespace gridiron
