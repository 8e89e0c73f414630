// ActionCardDictionary.h
#pragma once

#include "core/ActionCard.h"
#include "core/CardDictionary.h"

#include <deque>
#include <string>
#include <vector>

namespace gridiron {

// The action cards, read by id. Every lookup but GetCardName throws std::out_of_range
// naming the id when no card bears its key.
class ActionCardDictionary : public CardDictionary {
public:
	ActionCardDictionary() = default;
	// One child per card, in this order, each named after its cardId.
	explicit ActionCardDictionary(std::vector<ActionCard> cards);

	// Filling: one more child under the given object name.
	void AddCard(const std::string &objectName, ActionCard card);

	// The whole record.
	const ActionCard &GetCard(int cardId) const;

	// Values of one card.
	int GetRunYards(int cardId) const;
	int GetPassYards(int cardId) const;
	ActionCard::PenaltyType GetPenaltyType(int cardId) const;
	bool GetInjury(int cardId) const;
	int GetFGCheck(int cardId) const;

protected:
	const Card &ChildCard(std::size_t index) const override;

private:
	const ActionCard &Require(int cardId, const char *caller) const;

	std::deque<ActionCard> cards;
};

}  // namespace gridiron
