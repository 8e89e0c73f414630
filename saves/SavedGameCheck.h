// SavedGameCheck.h
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace gridiron {

class ActionCardDictionary;
class CardDictionary;
class PlayerCardDictionary;

// Whether a saved game and a saved season can be used, read before the resume or the
// continue-season choice is offered and again before a load: a stored file is outside input,
// and a damaged one is refused whole, never half loaded. Each refusal is one line naming the
// first fault: a key missing or out of range, a count above what the cards allow, a card id
// no card bears, a card saved in two places (a card in none is valid: injured players and
// unchosen replacements leave the game), a league of no season's size, a week outside the
// season, or a season game whose teams are not the season's.
class SavedGameCheck {
public:
	// The fifteen objects of the table whose names prefix the saved game's keys, in saving
	// order: nine decks and piles, then six rows. The table's names; they never change.
	struct Layout {
		std::array<std::string, 9> decks;
		std::array<std::string, 6> rows;
	};
	static const Layout &TableLayout();

	// Why the saved game (the controller, the decks and the rows, and the saved season with
	// the week's games when the game belongs to a season) cannot be used; empty when it can.
	static std::string GameRefusal(const engine::PreferenceStore &store,
		const PlayerCardDictionary &playerCards, const ActionCardDictionary &actionCards,
		const Layout &layout = TableLayout());
	// Why the saved season alone cannot be used; empty when it can.
	static std::string SeasonRefusal(const engine::PreferenceStore &store);

	// What the start screen and the table ask before offering a resume or a season's
	// continuation: the saved season and the saved game checked, each damaged one erased with
	// one log line (a season game with its damaged season; a sound season stays when only the
	// game is damaged), a season found over settled and erased with any game of it, and the
	// store flushed; true when a usable game is saved. Afterwards
	// SeasonSchedule::SaveExists tells whether a usable season is saved.
	static bool Inspect(engine::PreferenceStore &store, const PlayerCardDictionary &playerCards,
		const ActionCardDictionary &actionCards, const Layout &layout = TableLayout());

	// Erasing one damaged family, keeping every other key: the game in progress (with the
	// week's simulated games) or the saved season.
	static void DeleteGame(engine::PreferenceStore &store);
	static void DeleteSeason(engine::PreferenceStore &store);
};

}  // namespace gridiron
