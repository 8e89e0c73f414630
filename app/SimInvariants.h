// SimInvariants.h
#pragma once

#include "core/GameControl.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace gridiron {

class DeckCard;
class PlayerHand;

// The rules a simulated match must keep. Scores never fall (checked every frame). At quiet
// moments every card is in exactly one place: each player card id and each action card id
// in one shown slot of one deck or pile, or in one hand, draft, discard or saved-audible row
// of the scene; and no card ever comes or goes, so the first quiet moment's places are the
// census later ones are held to, except that the cards the rules let leave the game may go:
// those seen in a draft pool or a draft-discard row (the cards not drafted, the halftime
// discards), in the injury draft pool (the offers not taken) or in the injured-player deck
// (the injured player replaced). Each check answers nothing, or the one-line reason the match
// fails. The scene's decks and rows are found once, at the first card check: a table keeps
// its piles and their slots for the whole match.
class SimInvariants {
public:
	std::optional<std::string> CheckScores(const GameControl &control)
	{
		if(control.player1Score == player1Score && control.player2Score == player2Score)
			return std::nullopt;
		return CheckNewScores(control);
	}
	// The card check and the note look at the table again only when it may have changed since
	// their last look: the engine's activity moved (every card shown, hidden or moved comes
	// with it), or the caller told of a change the engine does not count. A check left out
	// passes, as the last one did.
	std::optional<std::string> CheckCardPlaces(const engine::Scene &scene);
	// Notes the cards now in the rows and the deck they may leave the game from.
	void NoteLeavingCards(const engine::Scene &scene);
	// The table changed uncounted (a press's handler may only set a field; a test may set the
	// table by hand): the next check and note look again.
	void NoteUncountedChange()
	{
		checkedAt.reset();
		notedAt.reset();
	}

private:
	// A deck or pile (its slots' cards) or a row of the scene.
	struct Place {
		std::string name;
		bool actionCards = false;
		std::vector<const DeckCard *> slots;
		const PlayerHand *row = nullptr;
		bool mayLeaveFrom = false;
	};
	// Per kind of card, the place of each card id (index into places), or -1.
	struct Census {
		std::vector<int> player;
		std::vector<int> action;
	};

	// What a component is to the census, by its type.
	enum class PlaceKind { None, Deck, Row };

	std::optional<std::string> CheckNewScores(const GameControl &control);
	void FindPlaces(const engine::Scene &scene);
	PlaceKind KindOf(const engine::Component &component);
	std::optional<std::string> TakeCensus(Census &census) const;
	std::string Describe(bool action, int cardId) const;

	std::optional<int> player1Score;
	std::optional<int> player2Score;
	std::vector<Place> places;
	bool placesFound = false;
	std::unordered_map<const std::type_info *, PlaceKind> placeKinds;
	std::optional<Census> first;
	std::set<int> mayLeave;  // player card ids
	// The engine's activity at the last check that passed and at the last note.
	std::optional<std::uint64_t> checkedAt;
	std::optional<std::uint64_t> notedAt;
};

}  // namespace gridiron
