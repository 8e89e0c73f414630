// DeckCard.cpp
#include "core/DeckCard.h"

#include "core/CardDictionary.h"
#include "core/CardRow.h"
#include "core/Deck.h"
#include "core/ObjectAnimator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Finger.h"
#include "engine/FingerSelectable.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/PreferenceStore.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"

#include <stdexcept>

namespace gridiron {

namespace {

// Makes a scene object act as one card: it shows a side, hides, moves, answers taps and restores
// itself from stored keys. ShowFace and ShowBack fetch a picture from the dictionary and hand it
// to ShowSide, which activates the object and sets up its renderer; that active state is what Deck
// reads as a filled slot. Taps arrive through a subscription opened in OnShown and closed in
// OnHidden, and pass to the deck or row above the card.
const engine::ComponentRegistry::Registration<DeckCard> kDeckCardType(
	"DeckCard", [](auto &type) { DeckCard::DescribeFields(type); });

}  // namespace

const engine::EnumNames<DeckCard::DisplayType> &DeckCard::DisplayTypeNames()
{
	static const engine::EnumNames<DisplayType> names = {
		{"Back", DisplayType::Back}, {"Face", DisplayType::Face}};
	return names;
}

void DeckCard::ShowFace()
{
	// The face is looked up before anything changes, so an unknown id throws and leaves the card
	// as it was.
	const std::string &face = RequireDictionary("DeckCard.ShowFace()").GetFace(cardId);
	isFaceUp = true;
	ShowSide(true, face);
	display = DisplayType::Face;
}

void DeckCard::ShowBack()
{
	const CardDictionary &dictionary = RequireDictionary("DeckCard.ShowBack()");
	isFaceUp = false;
	ShowSide(false, dictionary.back);
	display = DisplayType::Back;
}

// The id and the last displayed side stay; deactivating the object is what frees the slot.
void DeckCard::HideCard()
{
	isFaceUp = false;
	if(engine::QuadRenderer *renderer = Renderer())
		renderer->SetEnabled(false);
	GetObject().SetActive(false);
}

void DeckCard::Mask()
{
	if(engine::QuadRenderer *renderer = Renderer())
		renderer->alpha = 0.5f;
	DisableMovement();
}

// Restores the opacity only; movement, which Mask also stops, needs its own EnableMovement call.
void DeckCard::Unmask()
{
	if(engine::QuadRenderer *renderer = Renderer())
		renderer->alpha = 1.f;
}

// Where movementAllowed is false, this and DisableMovement both leave movementEnabled as it
// stands.
void DeckCard::EnableMovement()
{
	if(movementAllowed)
		movementEnabled = true;
}

void DeckCard::DisableMovement()
{
	if(movementAllowed)
		movementEnabled = false;
}

// The renderer's own width times the world scale: 2 at scale 1.5 gives 3. Without a renderer the
// result is 0.
float DeckCard::GetWidth() const
{
	engine::QuadRenderer *renderer = Renderer();
	return renderer ? renderer->width * GetObject().WorldScale().x : 0.f;
}

float DeckCard::GetHeight() const
{
	engine::QuadRenderer *renderer = Renderer();
	return renderer ? renderer->height * GetObject().WorldScale().y : 0.f;
}

engine::Task<> DeckCard::AnimateToPosition(engine::Vec3 newLocalPosition)
{
	// The OutBack ease runs slightly past the target and settles back. The position is relative to
	// the parent.
	activeTween = engine::Tweens::MoveLocal(
		GetObject(), newLocalPosition, dealDuration, {.ease = engine::Ease::OutBack});
	co_await activeTween;
}

// Asks the direct parent only, and a Deck there takes precedence over a CardRow. A face-down card
// refuses, so its identity is not given away.
bool DeckCard::IsZoomEnabled() const
{
	if(!isFaceUp)
		return false;
	engine::SceneObject *parent = GetObject().GetParent();
	if(!parent)
		return false;
	if(const Deck *deck = parent->GetComponent<Deck>())
		return deck->zoomEnabled && !deck->IsUIDialogActive();
	if(const CardRow *row = parent->GetComponent<CardRow>())
		return row->IsZoomEnabled();
	return false;
}

void DeckCard::OnFingerTap(engine::Finger &finger)
{
	if(finger.StartedOverGui())
		return;
	auto hit = engine::Physics::Of(GetEngine())
				   .RaycastFromScreen(finger.ScreenPoint(), engine::PhysicsLayerMask::Only({"Cards"}));
	// Each subscribed card hears the same tap; only the one the ray hits goes on.
	if(!hit || hit->object != &GetObject() || !IsZoomEnabled())
		return;
	if(auto *selectable = GetObject().GetComponent<engine::FingerSelectable>())
		selectable->Deselect();
	engine::SceneObject *parent = GetObject().GetParent();
	if(!parent)
		return;
	if(Deck *deck = parent->GetComponentInParent<Deck>(true))
		deck->Zoom(cardId);
	else if(CardRow *row = parent->GetComponentInParent<CardRow>(true))
		row->Zoom(cardId);
}

std::array<int, DeckCard::kSavedFields.size()> DeckCard::SavedValues() const
{
	return {cardId, static_cast<int>(display), isFaceUp ? 1 : 0, movementAllowed ? 1 : 0, isFaceUp ? 1 : 0};
}

void DeckCard::Restore(const std::string &prefix)
{
	const engine::PreferenceStore &store = GetEngine().Store();
	// The id must be read before a side is shown, because ShowFace looks up the picture by it.
	cardId = store.GetInt(prefix + "_cardId", cardId);
	isFaceUp = store.GetInt(prefix + "_isFaceUp") != 0;
	display = store.GetInt(prefix + "_display") == 1 ? DisplayType::Face : DisplayType::Back;
	movementAllowed = store.GetInt(prefix + "_movementAllowed") != 0;
	isFaceUp = store.GetInt(prefix + "_movementEnabled", 0) != 0;
	if(isFaceUp)
		ShowFace();
	else
		ShowBack();
}

std::unique_ptr<engine::Component> DeckCard::Clone() const
{
	auto copy = std::make_unique<DeckCard>();
	CopyFieldsTo(*copy);
	return copy;
}

void DeckCard::OnShown()
{
	// A subscription of 0 means none; the check keeps a second OnShown from subscribing twice. The
	// callback holds this card's address, so it must be removed before the card goes away.
	if(!ListensToTaps() || tapSubscription)
		return;
	tapSubscription =
		engine::Input::Of(GetEngine()).SubscribeTap([this](engine::Finger &finger) { OnFingerTap(finger); });
}

void DeckCard::OnHidden()
{
	if(!tapSubscription)
		return;
	engine::Input::Of(GetEngine()).Unsubscribe(tapSubscription);
	tapSubscription = 0;
}

void DeckCard::ShowSide(bool face, const std::string &texture)
{
	// Done even without a renderer, so the deck still counts the slot as shown.
	GetObject().SetActive(true);
	if(engine::QuadRenderer *renderer = Renderer())
	{
		renderer->SetEnabled(true);
		renderer->faceUp = face;
		if(face)
			renderer->texture = texture;
		else
			renderer->backTexture = texture;
	}
}

const CardDictionary &DeckCard::RequireDictionary(const char *caller) const
{
	if(!cardDictionary)
		throw std::logic_error(
			std::string(caller) + " - card object " + GetObject().GetName() + " has no card dictionary");
	return *cardDictionary;
}

// The tap subscription must stay out of the copy: with the original's number the copy would never
// subscribe itself, and hiding it would end the original's subscription.
void DeckCard::CopyFieldsTo(DeckCard &copy) const
{
	copy.cardId = cardId;
	copy.isFaceUp = isFaceUp;
	copy.display = display;
	copy.cardDictionary = cardDictionary;
	copy.movementAllowed = movementAllowed;
	copy.movementEnabled = movementEnabled;
	copy.SetEnabled(IsEnabled());
}

engine::QuadRenderer *DeckCard::Renderer() const
{
	return renderer.Get(*this);
}

ObjectAnimator *DeckCard::Animator() const
{
	return animator.Get(*this);
}

}  // namespace gridiron
