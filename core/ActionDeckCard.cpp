// ActionDeckCard.cpp
#include "core/ActionDeckCard.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the card kind by name with DeckCard's field descriptions; Clone copies through
// CopyFieldsTo, so a field added here would need both extended.
const engine::ComponentRegistry::Registration<ActionDeckCard> kActionDeckCardType(
	"ActionDeckCard", [](auto &type) { DeckCard::DescribeFields(type); });

}  // namespace

std::unique_ptr<engine::Component> ActionDeckCard::Clone() const
{
	auto copy = std::make_unique<ActionDeckCard>();
	CopyFieldsTo(*copy);
	return copy;
}

}  // namespace gridiron
