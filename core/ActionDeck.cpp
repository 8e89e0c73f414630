// ActionDeck.cpp
#include "core/ActionDeck.h"

#include "core/ActionCardDictionary.h"
#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

// Fills the action deck from its dictionary and, when a deal finds it empty, takes the drawn cards
// back from the child deck first. The dealing itself is left to Deck.
const engine::ComponentRegistry::Registration<ActionDeck> kActionDeckType(
	"ActionDeck", [](auto &type) { Deck::DescribeFields(type); });

}  // namespace

void ActionDeck::Initialize(bool tutorial)
{
	engine::Log::Write("Executing ActionDeck.Initialize()");
	if(!actionCardDictionary)
		throw std::logic_error("ActionDeck.Initialize() - " + Name() + " has no action-card dictionary");
	DeleteAllCards();
	// Ids must run from 1 without gaps: a count of 3 adds 1, 2 and 3.
	for(int id = 1; id <= actionCardDictionary->GetCardCount(); ++id)
		AddCard(id, false);
	if(!tutorial)
		Shuffle();
}

engine::Task<> ActionDeck::DealToChildDeck(
	int numCardsToDeal, bool showFaceUp, bool animate, bool sortByPlayType)
{
	engine::SceneObject *child = childDeck.Get();
	Deck *discards = child ? child->GetComponent<Deck>() : nullptr;
	// Tested once, before dealing: with 0 cards here and 12 drawn, the 12 return.
	if(numCardsToDeal > 0 && cardCount < 1 && discards && discards->cardCount > 0)
	{
		engine::Log::Write("ActionDeck.DealToChildDeck() - the action deck is empty; shuffling the "
						   + std::to_string(discards->cardCount) + " drawn cards back in");
		// Awaited so that the returned cards are in place before the shuffle.
		co_await discards->MoveAllToChildDeck(false, false, false);
		Shuffle();
	}
	co_await Deck::DealToChildDeck(numCardsToDeal, showFaceUp, animate, sortByPlayType);
}

}  // namespace gridiron
