// ActionCardDictionary.cpp
#include "core/ActionCardDictionary.h"

#include <utility>

namespace gridiron {

// Keeps the action-card records in a deque, in step with the child names held by the base class,
// so the index found for a card's key also picks its record. Filling goes through AddCard, and the
// getters share Require, which resolves the id and passes on the caller's name for the error.
ActionCardDictionary::ActionCardDictionary(std::vector<ActionCard> cards)
{
	for(ActionCard &card : cards)
	{
		std::string name = GetCardKey(card.cardId);
		AddCard(name, std::move(card));
	}
}

void ActionCardDictionary::AddCard(const std::string &objectName, ActionCard card)
{
	EnterChild(objectName);
	// One record per entered name, in the same order, or ids would resolve to another card's
	// values. Pushing at a deque's end leaves references handed out earlier valid.
	cards.push_back(std::move(card));
}

const ActionCard &ActionCardDictionary::GetCard(int cardId) const
{
	return Require(cardId, "ActionCardDictionary.GetCard()");
}

int ActionCardDictionary::GetRunYards(int cardId) const
{
	return Require(cardId, "ActionCardDictionary.GetRunYards()").runYards;
}

int ActionCardDictionary::GetPassYards(int cardId) const
{
	return Require(cardId, "ActionCardDictionary.GetPassYards()").passYards;
}

ActionCard::PenaltyType ActionCardDictionary::GetPenaltyType(int cardId) const
{
	return Require(cardId, "ActionCardDictionary.GetPenaltyType()").penaltyType;
}

bool ActionCardDictionary::GetInjury(int cardId) const
{
	return Require(cardId, "ActionCardDictionary.GetInjury()").injury;
}

int ActionCardDictionary::GetFGCheck(int cardId) const
{
	return Require(cardId, "ActionCardDictionary.GetFGCheck()").fgCheck;
}

const Card &ActionCardDictionary::ChildCard(std::size_t index) const
{
	return cards[index];
}

const ActionCard &ActionCardDictionary::Require(int cardId, const char *caller) const
{
	return cards[RequireIndex(cardId, caller)];
}

}  // namespace gridiron
