// PlayDeck.h
#pragma once

#include "core/Deck.h"
#include "core/TeamInfo.h"

#include <vector>

namespace gridiron {

class PlayerCardDictionary;

// The deck of draftable players: the free agents, and the non-star players of the teams that
// are not playing (every team in a stars-only single game, the teams outside the league in a
// season). Never a solitaire card.
class PlayDeck final : public Deck {
public:
	using Deck::Initialize;

	// The builds of a single game and of a season game. Both throw std::logic_error without
	// a player-card dictionary.
	void Initialize(bool addNonStarRegularTeamPlayers, bool tutorial);
	void Initialize(const std::vector<TeamInfo::Teams> &activeLeagueTeams);

	const PlayerCardDictionary *playerCardDictionary = nullptr;

private:
	// The common start of both builds: the log line, the empty deck and the dictionary.
	const PlayerCardDictionary &StartBuild();
};

}  // namespace gridiron
