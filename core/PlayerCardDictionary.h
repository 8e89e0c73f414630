// PlayerCardDictionary.h
#pragma once

#include "core/CardDictionary.h"
#include "core/PlayerCard.h"

#include <deque>
#include <string>
#include <vector>

namespace gridiron {

// The player cards, read by id by everything that needs a card's values. Arrays and records
// are handed out as they stand, not copied. Every lookup but GetCardName throws
// std::out_of_range naming the id when no card bears its key.
class PlayerCardDictionary : public CardDictionary {
public:
	PlayerCardDictionary() = default;
	// One child per card, in this order, each named after its cardId.
	explicit PlayerCardDictionary(std::vector<PlayerCard> cards);

	// Filling: one more child under the given object name.
	void AddCard(const std::string &objectName, PlayerCard card);

	// The whole record, for readers that need many of its values (the card face).
	const PlayerCard &GetCard(int cardId) const;

	// Marks and team.
	bool IsStar(int cardId) const;
	TeamInfo::Teams GetTeamId(int cardId) const;
	int GetFieldGoalAttemptNum(int cardId) const;
	bool GetPenalty(int cardId) const;
	bool GetInjury(int cardId) const;

	// Sector counts and plays.
	const std::array<int, 3> &GetHelmets(int cardId) const;
	const std::array<int, 3> &GetFootballs(int cardId) const;
	const std::vector<OffensivePlay> &GetOffensivePlays(int cardId) const;
	const DefensivePlay &GetDefensivePlays(int cardId) const;
	// The first play in this direction, in array order; null when there is none.
	const OffensivePlay *GetOffensivePlay(int cardId, OffensivePlay::PlayDirection playDirection) const;
	// The distinct play types in order of first appearance, and the same joined with "/".
	std::vector<PlayerCard::PlayType> GetOffensivePlayTypes(int cardId) const;
	std::string GetOffensivePlayTypesStr(int cardId) const;

	// For diagnostic lines: the face name and the id, as in "Card7(7)".
	std::string GetCardIdString(int cardId) const;

	// The back shown for the solitaire deck's cards.
	std::string solitaireBack;

protected:
	const Card &ChildCard(std::size_t index) const override;

private:
	const PlayerCard &Require(int cardId, const char *caller) const;

	std::deque<PlayerCard> cards;
};

}  // namespace gridiron
