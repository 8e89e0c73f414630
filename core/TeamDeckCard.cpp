// TeamDeckCard.cpp
#include "core/TeamDeckCard.h"

#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"

namespace gridiron {

namespace {

// Registers the card kind with DeckCard's fields and lets it pick its back at the moment it is
// turned, from the team its id has in the dictionary.
const engine::ComponentRegistry::Registration<TeamDeckCard> kTeamDeckCardType(
	"TeamDeckCard", [](auto &type) { DeckCard::DescribeFields(type); });

}  // namespace

void TeamDeckCard::ShowBack()
{
	const CardDictionary &dictionary = RequireDictionary("TeamDeckCard.ShowBack()");
	// The cast gives null for any other kind of dictionary; the team is then never looked up and
	// the common back is used.
	const auto *players = dynamic_cast<const PlayerCardDictionary *>(&dictionary);
	bool solitaire = players && players->GetTeamId(cardId) == TeamInfo::Teams::Solitaire;
	isFaceUp = false;
	ShowSide(false, solitaire ? players->solitaireBack : dictionary.back);
	display = DisplayType::Back;
}

std::unique_ptr<engine::Component> TeamDeckCard::Clone() const
{
	auto copy = std::make_unique<TeamDeckCard>();
	CopyFieldsTo(*copy);
	return copy;
}

}  // namespace gridiron
