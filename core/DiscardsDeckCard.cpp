// DiscardsDeckCard.cpp
#include "core/DiscardsDeckCard.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the discard piles' card kind with DeckCard's scene fields, and clones it as its own
// type with the field copying left to DeckCard.
const engine::ComponentRegistry::Registration<DiscardsDeckCard> kDiscardsDeckCardType(
	"DiscardsDeckCard", [](auto &type) { DeckCard::DescribeFields(type); });

}  // namespace

std::unique_ptr<engine::Component> DiscardsDeckCard::Clone() const
{
	auto copy = std::make_unique<DiscardsDeckCard>();
	CopyFieldsTo(*copy);
	return copy;
}

}  // namespace gridiron
