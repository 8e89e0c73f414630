// OpponentOffensiveThreat.cpp
#include "table/OpponentOffensiveThreat.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Finger.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PhysicsLayerMask.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneObject.h"
#include "table/ClutchWarning.h"
#include "table/ZoomDialog.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

// How much nearer the viewer than the pile's top card the threat lies.
constexpr float kAbovePile = 0.5f;

const engine::ComponentRegistry::Registration<OpponentOffensiveThreat> kOpponentOffensiveThreatType(
	"OpponentOffensiveThreat", [](auto &type) {
		type.Field("cardId", &OpponentOffensiveThreat::cardId)
			.Field("gameControl", &OpponentOffensiveThreat::gameControl);
	});

}  // namespace

void OpponentOffensiveThreat::SetCard(int newCardId)
{
	engine::SceneObject &object = GetObject();
	// Stored before PlaceOverItsPile, which looks the card up by this member. It is also stored
	// when the card is hidden, so the field then holds the id of 0 or below.
	cardId = newCardId;
	if(cardId > 0)
	{
		if(!playerDictionary)
			throw std::logic_error(
				"OpponentOffensiveThreat.SetCard() - " + object.GetName() + " has no card dictionary");
		if(auto *quad = object.GetComponent<engine::QuadRenderer>())
		{
			quad->texture = playerDictionary->GetFace(cardId);
			quad->faceUp = true;
		}
		PlaceOverItsPile();
		object.SetActive(true);
	}
	else
		object.SetActive(false);
	// Both warnings are cleared on every change of card, whether the new one is shown or hidden,
	// so none stays up from the card before.
	if(GameControl *control = gameControl.Get())
	{
		if(control->passTooLongWarning)
			control->passTooLongWarning->SetActive(false);
		if(control->clutchWarning)
			control->clutchWarning->Hide();
	}
}

void OpponentOffensiveThreat::PlaceOverItsPile()
{
	engine::SceneObject &object = GetObject();
	// The home place is read only once: after the first move the object may lie over a pile, and
	// that position would wrongly become the fallback.
	if(!placeKnown)
	{
		homePosition = object.WorldPosition();
		placeKnown = true;
	}
	object.SetWorldPosition(PlaceOver(gameControl.Get(), cardId, homePosition));
}

// Checks the top card of each player's in-play pile, Player1 first, and returns a point just in
// front of the first one with the shown id. Without a controller or a match it returns home.
// OpponentDefensiveThreat uses it too.
engine::Vec3 OpponentOffensiveThreat::PlaceOver(const GameControl *control, int shownId, engine::Vec3 home)
{
	if(!control)
		return home;
	for(GameControl::Players player : {GameControl::Players::Player1, GameControl::Players::Player2})
	{
		// A null pile, or one that is not a Deck, gives null here and is passed over like an empty
		// one.
		const auto *pile = dynamic_cast<const Deck *>(control->GetInPlayDiscards(player));
		const DeckCard *top = pile ? pile->GetTopCard() : nullptr;
		// Smaller z is nearer the viewer: a top card at z 2 puts the threat at z 1.5.
		if(top && top->cardId == shownId)
			return top->GetObject().WorldPosition() + engine::Vec3{0.f, 0.f, -kAbovePile};
	}
	return home;
}

void OpponentOffensiveThreat::Zoom()
{
	ZoomDialog *chooser = ZoomDialog::Find(GetObject(), gameControl.Get());
	if(!chooser)
	{
		engine::Log::Write("OpponentOffensiveThreat.Zoom() - no card chooser in the scene");
		return;
	}
	chooser->ShowDialog(*this);
}

void OpponentOffensiveThreat::OnFingerTap(engine::Finger &finger)
{
	if(finger.StartedOverGui())
		return;
	// The tap arrives for the whole screen, so a ray limited to the Cards layer decides whether it
	// landed on this object.
	std::optional<engine::RaycastHit> hit =
		engine::Physics::Of(GetEngine())
			.RaycastFromScreen(finger.ScreenPoint(), engine::PhysicsLayerMask::Only({std::string("Cards")}));
	if(hit && hit->object == &GetObject())
		Zoom();
}

std::unique_ptr<engine::Component> OpponentOffensiveThreat::Clone() const
{
	auto copy = std::make_unique<OpponentOffensiveThreat>(*this);
	// The subscription belongs to the original; with its id, the copy's OnDestroyed would end the
	// original's taps. The copy subscribes for itself in Start.
	copy->tapSubscription = 0;
	return copy;
}

void OpponentOffensiveThreat::Start()
{
	tapSubscription =
		engine::Input::Of(GetEngine()).SubscribeTap([this](engine::Finger &finger) { OnFingerTap(finger); });
}

void OpponentOffensiveThreat::OnDestroyed()
{
	// The callback holds a bare this, so it must not outlive the component. Zero means Start never
	// subscribed.
	if(tapSubscription)
		engine::Input::Of(GetEngine()).Unsubscribe(tapSubscription);
	tapSubscription = 0;
}

}  // namespace gridiron
