// CardContentLoader.h
#pragma once

#include "core/ActionCardDictionary.h"
#include "core/CardContent.h"
#include "core/PlayerCardDictionary.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace gridiron {

// Reads the card content files (cards/player_cards.json and cards/action_cards.json under a
// content root). Reading never throws: a missing file, bad JSON, a missing or mistyped field,
// an integer outside its field's range or an unknown key becomes a message in loadErrors
// naming the file, the card and the field. Each player card's face is named "Card" + its id,
// the name that diagnostic lines print; an action card's "ActionCard" + its id, so that the
// two kinds never share a texture key.
//
// The ranges bound every integer of the content, so that no sum the rules make of them can
// overflow; they admit every value the rules give a meaning to (plays of zero or negative
// yards, a blocked field-goal check of 0). What the rules need beyond them is the checker's.
class CardContentLoader {
public:
	struct Range {
		int low;
		int high;
	};
	// A field is a hundred yards: no play, bonus or extra gains or loses more.
	static constexpr Range kYards{-99, 99};
	static constexpr Range kCardIds{1, 9999};
	// The field-goal target is at most 10 (a kick from the 44); a rating at or above it needs no draw.
	static constexpr Range kKickerRatings{0, 10};
	static constexpr Range kSectorCounts{0, 9};
	static constexpr Range kFgChecks{0, 99};

	static constexpr std::string_view kPlayerCardsFile = "cards/player_cards.json";
	static constexpr std::string_view kActionCardsFile = "cards/action_cards.json";

	// Reading. Load keeps what it read for the life of the process and reads the files again
	// only when their text has changed.
	static CardContent Load(const std::filesystem::path &contentRoot);
	static CardContent Parse(std::string_view playerCardsJson, std::string_view actionCardsJson);

	// The dictionaries of loaded content. Content with load errors or that breaks a rule of
	// the checker throws std::runtime_error listing every fault, since a match cannot run on
	// broken cards.
	static PlayerCardDictionary MakePlayerCardDictionary(const CardContent &content);
	static ActionCardDictionary MakeActionCardDictionary(const CardContent &content);

	// Both dictionaries of the content under a root, made once and shared for as long as its
	// files read the same (they are only read once made); throws as the two above do.
	struct Dictionaries {
		std::shared_ptr<const PlayerCardDictionary> players;
		std::shared_ptr<const ActionCardDictionary> actions;
	};
	static Dictionaries LoadDictionaries(const std::filesystem::path &contentRoot);
};

}  // namespace gridiron
