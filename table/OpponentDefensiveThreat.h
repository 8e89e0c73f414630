// OpponentDefensiveThreat.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec3.h"

#include <memory>

namespace gridiron {

class GameControl;
class PlayerCardDictionary;

// The defending card shown on the table while an offensive audible is chosen. Like the
// offensive threat it lies right over that card on its in-play pile, so that the card does not
// show twice.
class OpponentDefensiveThreat final : public engine::Component {
public:
	// Shows the card's face (ids above 0) or hides the card.
	void SetCard(int cardId);

	std::unique_ptr<Component> Clone() const override;

	// Not a scene component: whoever builds the table sets it.
	const PlayerCardDictionary *playerDictionary = nullptr;
	engine::Ref<GameControl> gameControl;  // reads the in-play piles; none: the card stays put

private:
	bool placeKnown = false;
	engine::Vec3 homePosition;  // its world position in the scene
};

}  // namespace gridiron
