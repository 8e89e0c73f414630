// InjuredPlayerDeckCard.cpp
#include "core/InjuredPlayerDeckCard.h"

#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the injured-pile card kind with DeckCard's fields, and overrides Clone so that a
// copied slot is again of this kind and not a plain DeckCard.
const engine::ComponentRegistry::Registration<InjuredPlayerDeckCard> kInjuredPlayerDeckCardType(
	"InjuredPlayerDeckCard", [](auto &type) { DeckCard::DescribeFields(type); });

}  // namespace

std::unique_ptr<engine::Component> InjuredPlayerDeckCard::Clone() const
{
	auto copy = std::make_unique<InjuredPlayerDeckCard>();
	CopyFieldsTo(*copy);
	return copy;
}

}  // namespace gridiron
