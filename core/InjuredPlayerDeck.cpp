// InjuredPlayerDeck.cpp
#include "core/InjuredPlayerDeck.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Makes the injured-player pile known to the component registry by name, with no fields beyond
// those Deck describes.
const engine::ComponentRegistry::Registration<InjuredPlayerDeck> kInjuredPlayerDeckType(
	"InjuredPlayerDeck", [](auto &type) { Deck::DescribeFields(type); });

}  // namespace

}  // namespace gridiron
