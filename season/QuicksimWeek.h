// QuicksimWeek.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/PreferenceStore.h"
#include "season/Quicksim.h"
#include "season/TeamCardIndex.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}  // namespace engine

namespace gridiron {

class PlayerCardDictionary;

// The week's simulated games, the season's games that the table does not play, in the order
// they were added (fixture order). The table steps every game once per card it plays outside
// overtime; a bye week plays them all out at once. The draws come in list order. Its games
// refer to its index of the teams' cards, so the week stays where it was made.
class QuicksimWeek {
public:
	using Teams = TeamInfo::Teams;

	// The start of every key of the saved week: a save replaces every key under it.
	static constexpr std::string_view kSavedPrefix = "QuickSim";

	// Every game made here is given this dictionary and draw.
	QuicksimWeek(const PlayerCardDictionary &playerCardDictionary, engine::Random &random);
	QuicksimWeek(const QuicksimWeek &) = delete;
	QuicksimWeek &operator=(const QuicksimWeek &) = delete;

	// A new week: no games.
	void Initialize() { gameList.clear(); }
	void AddGame(Teams team1, Teams team2, bool playoff);
	// A new game of the two teams with its first half dealt.
	Quicksim CreateNewGame(Teams team1, Teams team2, bool playoff) const;
	// One step of every game; every game played out.
	void StepAllGames();
	void PlayAllGames();
	// The week's games in the saved game: written (every key under kSavedPrefix replaced), and
	// read back over a new list (each game
	// made afresh for its teams, then given its saved state). A saved week is outside input:
	// SavedRefusal tells in one line why it cannot be used with the league given (a team
	// outside it, a card id no card bears, a list longer than a deck), empty when it can.
	void Save(engine::PreferenceStore &store) const;
	// The keys and values Save writes, in byte order, for a save of the whole game at once;
	// they stay until the next save.
	std::span<const engine::PreferenceStore::Entry> SavedEntries() const;
	void Restore(const engine::PreferenceStore &store);
	static std::string SavedRefusal(const engine::PreferenceStore &store, const std::vector<Teams> &league,
		const PlayerCardDictionary &cards);

	std::vector<Quicksim> gameList;
	const PlayerCardDictionary *playerCardDictionary;
	engine::Random *random;
	TeamCardIndex teamCards;

private:
	// The last save's keys and values, reused by the next: the week is saved at every save
	// point of the table's game.
	mutable std::vector<std::string> savedKeys;
	mutable std::vector<int> savedValues;
	mutable std::vector<engine::PreferenceStore::Entry> savedEntries;
};

}  // namespace gridiron
