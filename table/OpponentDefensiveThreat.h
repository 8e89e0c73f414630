// OpponentDefensiveThreat.h
#pragma once

#include "engine/Component.h"

#include <memory>

namespace gridiron {

class PlayerCardDictionary;

// The defending card shown on the table while an offensive audible is chosen.
class OpponentDefensiveThreat : public engine::Component {
public:
	// Shows the card's face (ids above 0) or hides the card.
	void SetCard(int cardId);

	std::unique_ptr<Component> Clone() const override;

	// Not a scene component: whoever builds the table sets it.
	const PlayerCardDictionary *playerDictionary = nullptr;
};

}  // namespace gridiron
