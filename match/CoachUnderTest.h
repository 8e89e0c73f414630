// CoachUnderTest.h
#pragma once

#include "engine/Task.h"
#include "match/AIPlay.h"

#include <string>

namespace gridiron {

class DeckCard;
class GameControl;
class PlayerHand;

// The developer mode that tests the computer coach: before a card-play or saved-audible answer
// is carried out, the chosen card is enlarged and brought into view and the answer is shown in
// the developer panel until it is closed; then the card is shrunk back.
class CoachUnderTest {
public:
	// "AIPlayCard\n" + the answer's type and reason.
	static std::string Describe(const AIPlay &answer);
	// Shows the text beside the enlarged card and ends when the panel has been closed. Without
	// a panel on the table it only logs the text.
	static engine::Task<> ShowAnswer(
		GameControl &control, PlayerHand &hand, DeckCard &card, std::string text);
};

}  // namespace gridiron
