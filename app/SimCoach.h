// SimCoach.h
#pragma once

namespace engine {
class Random;
}  // namespace engine

namespace gridiron {

class DeckCard;
class GameControl;
class PlayerHand;

// The computer coach's choice for the human's side of a simulated match: the card the coach
// would take from the row now, by the phase (the card to play, the overtime card, the draft
// pick or injury replacement, the halftime discard, the saved audible, the take-a-knee
// discard). The human's side never calls a defensive audible through it: where the coach
// would, it plays the card it would have played without one. Ties draw from the given source.
class SimCoach {
public:
	// The row holds at least one card; a row the coach names no card of gives its leftmost.
	static DeckCard &ChooseCard(const GameControl &control, PlayerHand &row, engine::Random &random);
};

}  // namespace gridiron
