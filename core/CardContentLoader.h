// CardContentLoader.h
#pragma once

#include "core/ActionCardDictionary.h"
#include "core/CardContent.h"
#include "core/PlayerCardDictionary.h"

#include <filesystem>
#include <string_view>

namespace gridiron {

// Reads the card content files (cards/player_cards.json and cards/action_cards.json under a
// content root). Reading never throws: a missing file, bad JSON, a missing or mistyped field or
// an unknown key becomes a message in loadErrors naming the card. Each player card's face is
// named "Card" + its id, the name that diagnostic lines print; an action card's "ActionCard" +
// its id, so that the two kinds never share a texture key.
class CardContentLoader {
public:
	static constexpr std::string_view kPlayerCardsFile = "cards/player_cards.json";
	static constexpr std::string_view kActionCardsFile = "cards/action_cards.json";

	// Reading.
	static CardContent Load(const std::filesystem::path &contentRoot);
	static CardContent Parse(std::string_view playerCardsJson, std::string_view actionCardsJson);

	// The dictionaries of loaded content. Content with load errors throws std::runtime_error
	// listing them, since a match cannot run on broken cards.
	static PlayerCardDictionary MakePlayerCardDictionary(const CardContent &content);
	static ActionCardDictionary MakeActionCardDictionary(const CardContent &content);
};

}  // namespace gridiron
