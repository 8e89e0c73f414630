// CardContentChecker.h
#pragma once

#include "core/CardContent.h"

#include <string>
#include <vector>

namespace gridiron {

// Holds the card content to the rules the game relies on and returns every violation as a
// message naming the file, the card (or the team or deck) and the field concerned. The general
// rules keep the play rule, the decks and the drafts working on any card set; the practice-match
// rules pin the values that the tutorial's scripted first half and its lesson texts depend on,
// so that a later value change cannot silently break the tutorial.
class CardContentChecker {
public:
	// The bonus from which an action card scores whatever the field position (a field position
	// beyond 54 is a safety, so no offence stands farther out).
	static constexpr int kAutomaticTouchdownYards = 55;

	// Everything: load errors, general rules and practice-match rules.
	static std::vector<std::string> Check(const CardContent &content);
	static std::vector<std::string> CheckRules(const CardContent &content);
	static std::vector<std::string> CheckPracticeMatch(const CardContent &content);

	// The one line that stops a start on broken content: the first fault, with how many more
	// there are; empty when the content is sound. Everything that starts with the shipped
	// cards (the game, the match driver, the gallery) asks it before any scene is loaded.
	static std::string StartFault(const CardContent &content);

	// Per team and for the action deck, the figures by which balance is judged.
	static std::string Summary(const CardContent &content);
};

}  // namespace gridiron
