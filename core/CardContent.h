// CardContent.h
#pragma once

#include "core/ActionCard.h"
#include "core/PlayerCard.h"

#include <string>
#include <vector>

namespace gridiron {

// The card content as read from the content files, in record order, before it is entered in
// the dictionaries. Faults found while reading are kept as messages, so that the checker can
// report them with every other violation.
struct CardContent {
	std::vector<PlayerCard> playerCards;
	std::vector<ActionCard> actionCards;
	std::string playerBack;
	std::string solitaireBack;
	std::string actionBack;
	std::vector<std::string> loadErrors;
};

}  // namespace gridiron
