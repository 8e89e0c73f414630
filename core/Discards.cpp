// Discards.cpp
#include "core/Discards.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the discard pile for scenes under its type name, with the same fields as Deck.
const engine::ComponentRegistry::Registration<Discards> kDiscardsType(
	"Discards", [](auto &type) { Deck::DescribeFields(type); });

}  // namespace

}  // namespace gridiron
