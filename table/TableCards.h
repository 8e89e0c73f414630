// TableCards.h
#pragma once

#include "engine/Component.h"

#include <memory>

namespace gridiron {

class ActionCardDictionary;
class PlayerCardDictionary;

// Hands the engine's shipped cards (CardLibrary) to the match table when its scene wakes: the
// match controller on the same object, every row, every deck and its slots (the action piles
// the action cards, every other deck the player cards), and each table piece that shows cards.
// A piece that shows cards and is added to the table gets its line in HandOut().
class TableCards : public engine::Component {
public:
	std::unique_ptr<Component> Clone() const override;

protected:
	void Awake() override;

private:
	void HandOut(const PlayerCardDictionary &players, const ActionCardDictionary &actions);
};

}  // namespace gridiron
