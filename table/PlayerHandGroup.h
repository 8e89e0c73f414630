// PlayerHandGroup.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace gridiron {

class PlayerHand;

// One of a player's two views on the table (the hand or the saved audible): an object shown
// and hidden together with its row.
class PlayerHandGroup : public engine::Component {
public:
	// Shows or hides the row, then the group's own object.
	void SetActive(bool active);

	engine::Ref<PlayerHand> hand;
};

}  // namespace gridiron
