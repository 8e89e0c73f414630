// TeamDeck.h
#pragma once

#include "core/Deck.h"
#include "core/TeamCardPile.h"
#include "core/TeamInfo.h"

namespace gridiron {

class PlayerCardDictionary;

// A team's deck of player cards, built from every card of its team (or only its stars) and
// shuffled, except in the tutorial: there it lies in id order, and San Francisco's first and
// fifteenth cards are exchanged for the lesson script. It stores its team under the object's
// name beside the deck's keys, and its count badge follows it every frame.
class TeamDeck final : public Deck, public TeamCardPile {
public:
	using Deck::Initialize;

	// Building. Both throw std::logic_error without a player-card dictionary; the tutorial
	// exchange throws std::out_of_range on a deck of fewer than 15 slots.
	void SetTeam(TeamInfo::Teams team, bool startWithOnlyStars, bool tutorial);
	void Initialize(bool onlyStars, bool tutorial);

	// The stored team: N + "_Team" beside the deck's keys; FreeAgents when absent.
	void Restore() override;

	// What the match controller reads.
	int GetCardCount() const override { return cardCount; }
	TeamInfo::Teams GetTeam() const override { return team; }

	const PlayerCardDictionary *playerCardDictionary = nullptr;
	TeamInfo::Teams team = TeamInfo::Teams::FreeAgents;

protected:
	void AddSavedKeys(PileKeys &keys) const override;
	void Update(float dt) override;
	// The badge follows the card count, which only routines change.
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override { return !RoundelOutOfDate(); }
};

}  // namespace gridiron
