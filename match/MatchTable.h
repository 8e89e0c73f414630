// MatchTable.h
#pragma once

#include "core/GameControl.h"
#include "engine/Task.h"

namespace engine {
class Component;
}  // namespace engine

namespace gridiron {

class Deck;
class HandManager;

// The table as the match's routines reach it: the concrete decks and views behind the
// controller's narrow references, and the wait for a dialog to hide itself. A reference the
// scene left unset is broken content and throws std::logic_error naming it.
class MatchTable {
public:
	using Players = GameControl::Players;

	static Deck &InPlay(const GameControl &control, Players player);
	static Deck &Discards(const GameControl &control, Players player);
	static Deck &TeamDeck(const GameControl &control, Players player);
	static Deck &SavedAudibleDeck(const GameControl &control, Players player);
	static HandManager &HandView(const GameControl &control, Players player);
	static PlayerHand &Hand(const GameControl &control, Players player);
	// The top card of the team's in-play pile, -1 when it is empty.
	static int TopInPlayCardId(const GameControl &control, Players player);
	// Player 1's team deck and saved-audible pile can be dragged only while an audible is
	// chosen from them (their cards' movementAllowed is scene data); outside it a deck card
	// must not be picked up, or it could be dropped as a hand card.
	static void SetCardsMovable(Deck &deck, bool movable);

	// A field the scene must set.
	template <class T>
	static T &Require(T *reference, const char *name)
	{
		if(!reference)
			Missing(name);
		return *reference;
	}

	// Polls once per frame, from the next frame, until the dialog's object is hidden.
	static engine::Task<> UntilHidden(const engine::Component &dialog);

private:
	[[noreturn]] static void Missing(const char *name);
};

}  // namespace gridiron
