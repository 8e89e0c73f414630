// InPlayDiscardsCard.cpp
#include "core/InPlayDiscardsCard.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the in-play card kind with the fields DeckCard describes, and clones a card by copying
// its fields onto a new object of the same kind.
const engine::ComponentRegistry::Registration<InPlayDiscardsCard> kInPlayDiscardsCardType(
	"InPlayDiscardsCard", [](auto &type) { DeckCard::DescribeFields(type); });

}  // namespace

std::unique_ptr<engine::Component> InPlayDiscardsCard::Clone() const
{
	auto copy = std::make_unique<InPlayDiscardsCard>();
	CopyFieldsTo(*copy);
	return copy;
}

}  // namespace gridiron
