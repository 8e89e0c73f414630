// OpponentDefensiveThreat.cpp
#include "table/OpponentDefensiveThreat.h"

#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneObject.h"
#include "table/OpponentOffensiveThreat.h"

#include <stdexcept>

namespace gridiron {

namespace {

// Shows a card's face on this object's quad and lays it over the matching in-play card, or hides
// the object for ids of 0 and below. The placing rule is borrowed from
// OpponentOffensiveThreat::PlaceOver, which falls back to the home position kept here.
const engine::ComponentRegistry::Registration<OpponentDefensiveThreat> kOpponentDefensiveThreatType(
	"OpponentDefensiveThreat",
	[](auto &type) { type.Field("gameControl", &OpponentDefensiveThreat::gameControl); });

}  // namespace

void OpponentDefensiveThreat::SetCard(int cardId)
{
	engine::SceneObject &object = GetObject();
	if(cardId <= 0)
	{
		object.SetActive(false);
		return;
	}
	if(!playerDictionary)
		throw std::logic_error(
			"OpponentDefensiveThreat.SetCard() - " + object.GetName() + " has no card dictionary");
	if(auto *quad = object.GetComponent<engine::QuadRenderer>())
	{
		quad->texture = playerDictionary->GetFace(cardId);
		quad->faceUp = true;
	}
	// Recorded once, before the first move; read later, it could be a place over a pile.
	if(!placeKnown)
	{
		homePosition = object.WorldPosition();
		placeKnown = true;
	}
	// Moved while still hidden on a first showing, so the card does not appear at its old place.
	object.SetWorldPosition(OpponentOffensiveThreat::PlaceOver(gameControl.Get(), cardId, homePosition));
	object.SetActive(true);
}

std::unique_ptr<engine::Component> OpponentDefensiveThreat::Clone() const
{
	return std::make_unique<OpponentDefensiveThreat>(*this);
}

}  // namespace gridiron
