// GameControlActions.h
#pragma once

#include "engine/Component.h"
#include "table/MatchActions.h"

namespace gridiron {

// The match controller's side of the table's actions: a component on the controller's object
// that starts the controller's own routines for the drops, choosers and dialog buttons of
// the table. The table finds it through MatchActions::Of.
class GameControlActions : public engine::Component, public MatchActions {
public:
	engine::Task<> PlayCardFromHand(DeckCard &playedCard) override;

private:
	GameControl &Control() const;
};

}  // namespace gridiron
