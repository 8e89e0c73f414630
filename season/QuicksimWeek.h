// QuicksimWeek.h
#pragma once

#include "core/TeamInfo.h"
#include "season/Quicksim.h"
#include "season/TeamCardIndex.h"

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

	std::vector<Quicksim> gameList;
	const PlayerCardDictionary *playerCardDictionary;
	engine::Random *random;
	TeamCardIndex teamCards;
};

}  // namespace gridiron
