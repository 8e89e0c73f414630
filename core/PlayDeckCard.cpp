// PlayDeckCard.cpp
#include "core/PlayDeckCard.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the play-deck card kind with DeckCard's fields, and clones a card into a new one of
// the same kind.
const engine::ComponentRegistry::Registration<PlayDeckCard> kPlayDeckCardType(
	"PlayDeckCard", [](auto &type) { DeckCard::DescribeFields(type); });

}  // namespace

std::unique_ptr<engine::Component> PlayDeckCard::Clone() const
{
	auto copy = std::make_unique<PlayDeckCard>();
	CopyFieldsTo(*copy);
	return copy;
}

}  // namespace gridiron
