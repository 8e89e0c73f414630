// ActionDeckDiscards.cpp
#include "core/ActionDeckDiscards.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the discard pile as a component type by name, with the field descriptions of Deck
// alone.
const engine::ComponentRegistry::Registration<ActionDeckDiscards> kActionDeckDiscardsType(
	"ActionDeckDiscards", [](auto &type) { Deck::DescribeFields(type); });

}  // namespace

}  // namespace gridiron
