// Card.h
#pragma once

#include <string>

namespace gridiron {

// What every card shows: its number, its name and a reference to its face picture. The face
// is a name that the table turns into a texture drawn from the card's values.
struct Card {
	// Seconds a card takes to animate to a new position.
	static constexpr double dealDuration = 1.0;

	int cardId = 0;
	std::string cardName;
	std::string face;
};

}  // namespace gridiron
