// SavedAudibleDeck.cpp
#include "core/SavedAudibleDeck.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the deck under its scene name with Deck's fields and none of its own; its Zoom differs
// only in the chooser mode it passes on.
const engine::ComponentRegistry::Registration<SavedAudibleDeck> kSavedAudibleDeckType(
	"SavedAudibleDeck", [](auto &type) { Deck::DescribeFields(type); });

}  // namespace

void SavedAudibleDeck::Zoom(int selectedCardId)
{
	ShowChooser(DeckCardChooser::DialogModes::OffensiveAudible, selectedCardId);
}

}  // namespace gridiron
