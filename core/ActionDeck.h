// ActionDeck.h
#pragma once

#include "core/Deck.h"

namespace gridiron {

class ActionCardDictionary;

// The deck of action cards, drawn one at a time onto its child, the action discard pile.
// A draw from an empty action deck first shuffles the drawn cards back in, as the start of
// each half does, so that broken state never leaves the previous draw on top to be read again.
class ActionDeck final : public Deck {
public:
	// Every action card, face down, shuffled unless in the tutorial. Throws std::logic_error
	// without an action-card dictionary.
	void Initialize(bool tutorial) override;
	// The base's deal, after refilling an empty deck from its child pile with one log line.
	engine::Task<> DealToChildDeck(
		int numCardsToDeal, bool showFaceUp, bool animate, bool sortByPlayType) override;

	const ActionCardDictionary *actionCardDictionary = nullptr;
};

}  // namespace gridiron
