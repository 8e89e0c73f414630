// Deck.cpp
#include "core/Deck.h"

#include "core/CardRow.h"
#include "core/DeckCard.h"
#include "core/DeckSoundPlayer.h"
#include "core/DeckUIRoot.h"
#include "core/GameControl.h"
#include "core/ObjectAnimator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/RoutineHandle.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Wait.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace gridiron {

namespace {

// Moves cards between piles by showing and hiding a fixed set of slot objects and passing ids
// between them; the objects themselves stay in their deck. A card that changes hands is picked
// from a shown slot, turned face up if asked and perhaps flown by Fly; its id then enters the
// destination deck through AddCard or is gathered for a row, and its slot is hidden and cardCount
// lowered. SetCardDictionary must come before Initialize, Restore or adding a card with a positive
// id, since showing either side reads the dictionary. Saves build their entries in the shared
// savedKeys, and Restore reads the same keys back.
const char *const kNoFreeSlot = "Unable to find free slot in deck for card addition";
const char *const kCannotFillHole = "Unable to fill hole in deck.";
// The world z of a lifted card in flight, above everything on the table.
constexpr float kLiftedZ = -20.f;
// The pause after each card of an animated MoveAllToChildDeck.
constexpr double kMoveAllPause = 0.5;
// After the name in every stored key of a deck, so that "actionDeck" never covers the keys of
// "actionDeckDiscards".
constexpr std::string_view kFamilyMark = "_";

const engine::ComponentRegistry::Registration<Deck> kDeckType(
	"Deck", [](auto &type) { Deck::DescribeFields(type); });

}  // namespace

void Deck::Zoom(int selectedCardId)
{
	ShowChooser(DeckCardChooser::DialogModes::Other, selectedCardId);
}

int Deck::GetTopCardIdx() const
{
	for(int i = SlotCount() - 1; i >= 0; --i)
		if(IsSlotShown(i))
			return i;
	return -1;
}

// The deck is emptied first so that AddCard fills from slot 0 upwards and id n lands in slot n -
// 1. In the tutorial that order stands: with 52 slots the top card is id 52.
void Deck::Initialize(bool tutorial)
{
	DeleteAllCards();
	for(int id = 1; id <= SlotCount(); ++id)
		AddCard(id, false);
	if(!tutorial)
		Shuffle();
}

engine::Task<> Deck::MoveTopToChildDeck(bool, bool)
{
	co_await engine::NextFrame();
}

// Walks the slots from the top rather than counting down from cardCount, so gaps between shown
// cards need no packing first. The order turns over on the way: slots 0, 1, 2 holding 7, 8, 9 give
// 9, 8, 7, so an empty child deck ends with 9 at the bottom.
engine::Task<> Deck::MoveAllToChildDeck(bool showFaceUp, bool animate, bool sortByPlayType)
{
	Child child = ResolveChild("Deck.MoveAllToChildDeck()");
	std::vector<int> ids;
	for(int i = SlotCount() - 1; i >= 0; --i)
	{
		if(!IsSlotShown(i))
			continue;
		DeckCard &card = GetCardAt(i);
		ids.push_back(card.cardId);
		if(showFaceUp)
			card.ShowFace();
		// Only a child deck gets a flight from here; a row receives the ids in one deal after the
		// loop and animates them itself. The flight must end before AddCard, because MoveCard aims
		// at the free slot that AddCard then fills.
		if(animate && child.deck)
			co_await StartRoutine(MoveCard(SlotAt(i), *child.deck), "Deck.MoveCard");
		if(child.deck)
			child.deck->AddCard(card.cardId, showFaceUp);
		card.HideCard();
		cardCount -= 1;
		// The pause also follows the last card, and it applies to a row as well as to a deck.
		if(animate)
			co_await engine::Seconds(kMoveAllPause);
	}
	if(child.row)
	{
		engine::RoutineHandle deal = StartRowDeal(*child.row, ids, showFaceUp, animate, sortByPlayType);
		co_await deal;
	}
	engine::Log::Write("Deck::MoveAllToChildDeck() completed");
}

engine::Task<> Deck::MoveCardToPosition(int cardId, engine::Vec3 destination, bool showFaceUp)
{
	co_await engine::NextFrame();
	engine::Log::Write("Executing Deck::MoveCardToLocation()");
	int idx = -1;
	// This search compares ids alone, unlike GetCardIdxForId, so a hidden slot that still holds
	// the id matches too. ShowFace or ShowBack below then brings it into view for the flight.
	for(int i = 0; i < SlotCount() && idx < 0; ++i)
		if(GetCardAt(i).cardId == cardId)
			idx = i;
	if(idx < 0)
	{
		engine::Log::Write("Unable to find played card in hand");
		GetEngine().Quit();
		co_return;
	}
	engine::Log::Write("Moving card at position " + std::to_string(idx));
	DeckCard &card = GetCardAt(idx);
	if(showFaceUp)
		card.ShowFace();
	else
		card.ShowBack();
	card.Unmask();
	// Movement stays off for the length of the flight and comes back once the slot has been put
	// home.
	card.DisableMovement();
	// Named first: GCC 12 cannot take a braced list inside a co_await.
	std::vector<engine::Vec3> path(1, destination);
	co_await Fly(SlotAt(idx), std::move(path));
	card.EnableMovement();
	engine::Log::Write("Deck::MoveCardToLocation() completed");
}

engine::Task<> Deck::MoveCardToObject(int cardId, engine::SceneObject &destination, bool showFaceUp)
{
	engine::Log::Write("Deck::MoveCardToObject() completed");
	// The destination's position is read once, here, so the card flies to where the object stood
	// at the start even if it moves meanwhile.
	co_await StartRoutine(
		MoveCardToPosition(cardId, destination.WorldPosition(), showFaceUp), "Deck.MoveCardToPosition");
	engine::Log::Write("Deck::MoveCardToObject() completed");
}

engine::Task<> Deck::MoveCardToChildDeck(int, bool, bool, bool)
{
	co_await engine::NextFrame();
}

engine::Task<> Deck::DealToChildDeck(int numCardsToDeal, bool showFaceUp, bool animate, bool sortByPlayType)
{
	Child child = ResolveChild("Deck.DealToChildDeck()");
	// Asking for more than the deck holds deals what is there: 5 wanted from 3 gives 3. A count of
	// 0 or below skips the loop, though a child row is still sent an empty deal.
	int n = std::min(numCardsToDeal, cardCount);
	// The loop takes slot cardCount - 1 as the top card, which holds only once the shown cards are
	// packed below cardCount. Each pass hides that slot and lowers the count by one, so the
	// packing lasts: with 5 cards, dealing 2 empties slots 4 and 3.
	FillHolesInCardList();
	std::vector<int> ids;
	for(int dealt = 0; dealt < n; ++dealt)
	{
		int top = cardCount - 1;
		DeckCard &card = GetCardAt(top);
		if(showFaceUp)
			card.ShowFace();
		ids.push_back(card.cardId);
		if(animate && child.deck)
			co_await StartRoutine(MoveCard(SlotAt(top), *child.deck), "Deck.MoveCard");
		if(child.deck)
			child.deck->AddCard(card.cardId, showFaceUp);
		card.HideCard();
		cardCount -= 1;
	}
	if(child.row)
	{
		engine::RoutineHandle deal = StartRowDeal(*child.row, ids, showFaceUp, animate, sortByPlayType);
		co_await deal;
	}
}

engine::Task<> Deck::MoveCardToDeck(
	int cardId, Deck &destinationDeck, bool showFaceUp, bool animate, bool adjustDecks)
{
	co_await engine::NextFrame();
	// The slot is looked up after the frame's wait, so a card that left the deck during that frame
	// is not moved again.
	int idx = GetCardIdxForId(cardId);
	if(idx < 0)
		co_return;
	DeckCard &card = GetCardAt(idx);
	if(showFaceUp)
		card.ShowFace();
	if(animate)
	{
		// The landing place is found before the flight starts, so a full destination stops the
		// move while the card is still in its slot. For a destination hidden in the scene the
		// flight heads for slot 0, while AddCard below still takes the lowest free slot.
		int landing = destinationDeck.GetFirstUnshownSlotIdx();
		if(landing < 0)
			throw std::runtime_error(kNoFreeSlot);
		co_await Fly(SlotAt(idx), LiftedPath(SlotAt(idx), destinationDeck.SlotAt(landing)));
	}
	// Without adjustDecks neither deck's count changes and the id is not entered in the
	// destination; the caller must do both. An animated move has hidden the slot by now even so.
	if(adjustDecks)
	{
		// AddCard goes first because it throws when the destination has no free slot; this deck
		// then still has its count.
		destinationDeck.AddCard(card.cardId, showFaceUp);
		card.HideCard();
		cardCount -= 1;
	}
}

engine::Task<> Deck::MoveAllToDeck(Deck &destination, bool showFaceUp, bool animate)
{
	// Cards leave from the top, one finished move at a time, so the pile arrives upside down: the
	// former top card takes the destination's lowest free slot.
	for(int i = SlotCount() - 1; i >= 0; --i)
		if(IsSlotShown(i))
			co_await Host("Deck.MoveAllToDeck()")
				.StartRoutine(MoveCardToDeck(GetCardAt(i).cardId, destination, showFaceUp, animate, true),
					"Deck.MoveCardToDeck");
}

engine::Task<> Deck::MoveCard(engine::SceneObject &cardToMove, Deck &destinationDeck)
{
	int landing = destinationDeck.GetFirstFreeSlotIdx();
	if(landing < 0)
		throw std::runtime_error(kNoFreeSlot);
	co_await Fly(cardToMove, LiftedPath(cardToMove, destinationDeck.SlotAt(landing)));
}

engine::Task<> Deck::DealToHand(CardRow &destHand, int numCardsToDeal, bool showFaceUp, bool animate)
{
	// As in DealToChildDeck, slot cardCount - 1 is the top card only after packing.
	FillHolesInCardList();
	int n = std::min(numCardsToDeal, cardCount);
	std::vector<int> ids;
	for(int dealt = 0; dealt < n; ++dealt)
	{
		DeckCard &card = GetCardAt(cardCount - 1);
		if(showFaceUp)
			card.ShowFace();
		ids.push_back(card.cardId);
		card.HideCard();
		cardCount -= 1;
	}
	// The row gets the ids only after their slots are hidden and the count is lowered, so the
	// deck's books are settled before the deal runs. The deal is never sorted here, and animate
	// reaches the row alone.
	engine::RoutineHandle deal = StartRowDeal(destHand, ids, showFaceUp, animate, false);
	co_await deal;
}

engine::Task<> Deck::MoveToDeck(int, Deck &, bool, bool)
{
	co_await engine::NextFrame();
}

// The card goes to the lowest hidden slot, which is not the top of the pile when there are gaps:
// with slots 0, 1 and 3 shown it lands in slot 2. Throws before changing anything when every slot
// is shown.
void Deck::AddCard(int cardId, bool showFaceUp)
{
	int idx = GetFirstFreeSlotIdx();
	if(idx < 0)
		throw std::runtime_error(kNoFreeSlot);
	DeckCard &card = GetCardAt(idx);
	card.cardId = cardId;
	// An id of 0 or below leaves the slot hidden, so the slot still counts as free and the next
	// AddCard takes it again.
	if(cardId > 0)
	{
		if(showFaceUp)
			card.ShowFace();
		else
			card.ShowBack();
	}
	cardCount += 1;
}

// Removes at most one card, the lowest match, and may leave a gap that FillHolesInCardList closes
// before the next deal.
void Deck::DeleteCard(int cardId)
{
	for(int i = 0; i < SlotCount(); ++i)
	{
		DeckCard &card = GetCardAt(i);
		if(card.cardId == cardId)
		{
			card.HideCard();
			cardCount -= 1;
			return;
		}
	}
}

void Deck::DeleteAllCards()
{
	for(int i = SlotCount() - 1; i >= 0; --i)
		GetCardAt(i).HideCard();
	cardCount = 0;
}

// A Fisher-Yates shuffle over slots 0 to cardCount - 1, so the cards must be packed there, as they
// are after Initialize.
void Deck::Shuffle()
{
	engine::Random &random = GetEngine().GetRandom();
	int n = cardCount;
	while(n > 1)
	{
		// k must fall in 0 to n - 1, with n before the decrement. With 4 cards the first pass
		// swaps slot 3 with one of slots 0 to 3, the next slot 2 with one of 0 to 2.
		int k = random.Range(0, n);
		n -= 1;
		// Only the ids trade places and no picture is redrawn. That suits cards lying face down,
		// which share one back; ShowFace looks up the face by id when a card is turned.
		std::swap(GetCardAt(k).cardId, GetCardAt(n).cardId);
	}
}

// With cardCount 3 and slots 0, 2 and 4 shown, the card in slot 4 moves to slot 1 and slots 0 to 2
// are full. Cards already below cardCount keep their place and side. Afterwards no slot at or
// above cardCount is shown, but a hidden one may remain below it when the count exceeds the shown
// cards.
void Deck::FillHolesInCardList()
{
	for(int i = SlotCount() - 1; i >= 0 && i >= cardCount; --i)
	{
		if(!IsSlotShown(i))
			continue;
		if(cardCount < 1)
			throw std::runtime_error(kCannotFillHole);
		int hole = -1;
		for(int j = 0; j < cardCount && j < SlotCount() && hole < 0; ++j)
			if(!IsSlotShown(j))
				hole = j;
		// More cards are shown than cardCount admits, so the books cannot be squared by moving
		// cards.
		if(hole < 0)
			throw std::runtime_error(kCannotFillHole);
		DeckCard &moved = GetCardAt(i);
		DeckCard &filled = GetCardAt(hole);
		filled.cardId = moved.cardId;
		filled.ShowBack();
		// HideCard keeps the id, and the searches in MoveCardToPosition and DeleteCard do not ask
		// whether a slot is shown; clearing it stops the emptied slot from answering for the moved
		// card.
		moved.cardId = -1;
		moved.HideCard();
	}
}

DeckCard *Deck::GetTopCard() const
{
	int idx = GetTopCardIdx();
	return idx < 0 ? nullptr : &GetCardAt(idx);
}

int Deck::GetTopCardId() const
{
	const DeckCard *top = GetTopCard();
	return top ? top->cardId : -1;
}

int Deck::GetCardIdxForId(int cardId) const
{
	// The shown test matters because a hidden slot keeps the id of its last card.
	for(int i = 0; i < SlotCount(); ++i)
		if(IsSlotShown(i) && GetCardAt(i).cardId == cardId)
			return i;
	return -1;
}

engine::SceneObject *Deck::GetCardForId(int cardId) const
{
	int idx = GetCardIdxForId(cardId);
	return idx < 0 ? nullptr : &SlotAt(idx);
}

int Deck::GetFirstFreeSlotIdx() const
{
	for(int i = 0; i < SlotCount(); ++i)
		if(!IsSlotShown(i))
			return i;
	return -1;
}

int Deck::GetFirstUnshownSlotIdx() const
{
	for(int i = 0; i < SlotCount(); ++i)
		if(!SlotAt(i).IsActiveInHierarchy())
			return i;
	return -1;
}

DeckCard &Deck::GetCardAt(int idx) const
{
	engine::SceneObject &slot = SlotAt(idx);
	// Keeps the cache as long as the slot list, so the index below is in range; SlotAt has already
	// refused an idx outside cards.
	slotCards.resize(cards.size());
	engine::Ref<DeckCard> &kept = slotCards[static_cast<std::size_t>(idx)];
	if(DeckCard *card = kept.Get(); card && &card->GetObject() == &slot)
		return *card;
	DeckCard *card = slot.GetComponent<DeckCard>();
	if(!card)
		throw std::logic_error("Deck - slot " + std::to_string(idx) + " of " + Name() + " has no DeckCard");
	kept = engine::Ref<DeckCard>(*card);
	return *card;
}

// Mask also stops movement, so the separate call serves the case without masking. Clearing
// zoomEnabled makes DeckCard::IsZoomEnabled refuse taps on this deck's cards.
void Deck::DisableMovement(bool mask)
{
	for(int i = 0; i < SlotCount(); ++i)
	{
		DeckCard &card = GetCardAt(i);
		if(mask)
			card.Mask();
		card.DisableMovement();
	}
	zoomEnabled = false;
}

void Deck::EnableMovement()
{
	for(int i = 0; i < SlotCount(); ++i)
	{
		DeckCard &card = GetCardAt(i);
		card.Unmask();
		card.EnableMovement();
	}
	zoomEnabled = true;
}

// The badge shows only for two cards or more, and its text is set before it appears so that it
// never comes up with an old number.
void Deck::UpdateRoundel()
{
	if(!useRoundel)
		return;
	if(cardCount < 2)
	{
		roundel->SetActive(false);
		return;
	}
	if(auto *label = roundel->GetComponentInChildren<engine::Text>(true))
		label->text = std::to_string(cardCount);
	roundel->SetActive(true);
}

// Mirrors the cases of UpdateRoundel, so a change to one must be made in the other. A count of 12
// against a label "11" is out of date; a badge without a label is judged by its visibility alone.
bool Deck::RoundelOutOfDate() const
{
	if(!useRoundel)
		return false;
	// Without its badge the update fails, as it should every frame.
	if(!roundel.Get())
		return true;
	if(cardCount < 2)
		return roundel->IsActiveSelf();
	const auto *label = roundel->GetComponentInChildren<engine::Text>(true);
	return !roundel->IsActiveSelf() || (label && label->text != std::to_string(cardCount));
}

bool Deck::IsUIDialogActive() const
{
	const engine::SceneObject *root = qzUI.Get();
	const DeckUIRoot *uiRoot = root ? root->GetComponent<DeckUIRoot>() : nullptr;
	return uiRoot && uiRoot->IsUIDialogActive();
}

// The deck keeps no copy of the pointer, so slots added to cards later have no dictionary until
// this is called again. The dictionary must outlive its use by the cards.
void Deck::SetCardDictionary(const CardDictionary *dictionary)
{
	for(int i = 0; i < SlotCount(); ++i)
		GetCardAt(i).cardDictionary = dictionary;
}

void Deck::Save() const
{
	SavedEntries();
	savedKeys.Replace(GetEngine().Store());
}

std::span<const engine::PreferenceStore::Entry> Deck::SavedEntries() const
{
	savedKeys.Begin(Name(), kFamilyMark);
	FillSavedKeys();
	return savedKeys.Entries();
}

bool Deck::AddSavedChanges(engine::EntryChanges &changes) const
{
	if(!savedKeys.BeginChanges(Name(), kFamilyMark, changes))
		return false;
	FillSavedKeys();
	return true;
}

// Runs between a Begin or BeginChanges and the End here. Hidden slots get no keys, and Restore
// takes a missing id to mean an empty slot.
void Deck::FillSavedKeys() const
{
	// Entries go in by byte order of their keys, which is not slot order: "_Card10_" sorts before
	// "_Card1_" because '0' is below '_'.
	for(int slot : savedKeys.PlacesInKeyOrder(SlotCount()))
		if(IsSlotShown(slot))
			savedKeys.AddCard(slot, GetCardAt(slot));
	// Follows the card keys because 'C' sorts above the digits, so "_CardCount" comes after
	// "_Card9_".
	savedKeys.Add("_CardCount", cardCount);
	AddSavedKeys(savedKeys);
	savedKeys.End();
}

// Slots without a stored id are passed over as they are, so the slots should already be hidden, as
// Awake leaves them.
void Deck::Restore()
{
	const engine::PreferenceStore &store = GetEngine().Store();
	cardCount = store.GetInt(Name() + "_CardCount", 0);
	for(int i = 0; i < SlotCount(); ++i)
	{
		std::string prefix = Name() + "_Card" + std::to_string(i);
		int storedId = store.GetInt(prefix + "_cardId", -1);
		if(storedId == -1)
			continue;
		DeckCard &card = GetCardAt(i);
		try
		{
			// The out_of_range comes from the dictionary's GetFace, reached through ShowFace.
			card.Restore(prefix);
		}
		catch(const std::out_of_range &)
		{
			engine::Log::Write("Deck.Restore() - " + Name() + " slot " + std::to_string(i) + " holds card id "
							   + std::to_string(storedId) + ", which no card bears; the slot is left free");
			card.HideCard();
			cardCount -= 1;
		}
	}
	// Only an impossible count is replaced. A stored 4 with 3 shown cards is kept, since cards
	// with ids of 0 or below are counted without being shown.
	if(cardCount < 0 || cardCount > SlotCount())
	{
		int shown = 0;
		for(int i = 0; i < SlotCount(); ++i)
			shown += IsSlotShown(i) ? 1 : 0;
		engine::Log::Write("Deck.Restore() - " + Name() + " holds a card count of "
						   + std::to_string(cardCount) + " for " + std::to_string(SlotCount())
						   + " slots; its " + std::to_string(shown) + " shown cards are counted");
		cardCount = shown;
	}
}

const std::string &Deck::SavedFamily() const
{
	savedKeys.Follow(Name(), kFamilyMark);
	return savedKeys.Family();
}

void Deck::Awake()
{
	for(int i = 0; i < SlotCount(); ++i)
		GetCardAt(i).HideCard();
}

void Deck::AddSavedKeys(PileKeys &) const {}

void Deck::ShowChooser(DeckCardChooser::DialogModes mode, int selectedCardId)
{
	DeckCardChooser *chooser = nullptr;
	if(const engine::Scene *scene = GetObject().GetScene())
		for(int i = 0; i < scene->RootCount() && !chooser; ++i)
			chooser = scene->GetRoot(i).GetComponentInChildren<DeckCardChooser>(true);
	if(!chooser)
	{
		engine::Log::Write("Deck.Zoom() - no card chooser in the scene of " + Name());
		return;
	}
	chooser->ShowDialog(mode, *this, selectedCardId);
}

void Deck::ThrowNoSlot(int idx) const
{
	if(idx < 0 || idx >= SlotCount())
		throw std::out_of_range("Deck - " + Name() + " has no slot " + std::to_string(idx));
	throw std::logic_error("Deck - slot " + std::to_string(idx) + " of " + Name() + " is not set");
}

// On return exactly one of deck and row is set; an object carrying both is treated as a deck.
Deck::Child Deck::ResolveChild(const char *caller) const
{
	Child child;
	if(engine::SceneObject *object = childDeck.Get())
	{
		child.deck = object->GetComponent<Deck>();
		if(!child.deck)
			child.row = object->GetComponent<CardRow>();
	}
	if(!child.deck && !child.row)
		throw std::logic_error(std::string(caller) + " - " + Name() + " has no child deck or row");
	return child;
}

engine::Component &Deck::Host(const char *caller) const
{
	GameControl *host = gameControl.Get();
	if(!host)
		throw std::logic_error(std::string(caller) + " - " + Name() + " has no match controller");
	return *host;
}

engine::RoutineHandle Deck::StartRowDeal(
	CardRow &row, const std::vector<int> &ids, bool showFaceUp, bool animate, bool sortByPlayType)
{
	engine::Component &host = Host("Deck - a deal into a row");
	// The two calls take their flags in opposite order, showFaceUp first when sorted and animate
	// first otherwise. Both are bools, so a swap would compile unnoticed.
	if(sortByPlayType)
		return host.StartRoutine(
			row.ReceiveDealSorted(ids, showFaceUp, animate), "CardRow.ReceiveDealSorted");
	return host.StartRoutine(row.ReceiveDeal(ids, animate, showFaceUp), "CardRow.ReceiveDeal");
}

engine::Task<> Deck::Fly(engine::SceneObject &slot, std::vector<engine::Vec3> path)
{
	auto *animator = slot.GetComponent<ObjectAnimator>();
	if(!animator)
		throw std::logic_error(
			"Deck - card object " + slot.GetName() + " of " + Name() + " has no ObjectAnimator");
	co_await Host("Deck.Fly()").StartRoutine(animator->MoveTo(std::move(path)), "ObjectAnimator.MoveTo");
	PlayCardDropSound();
	// The slot object is part of the deck's layout and must go home, or the next card added to it
	// would appear where this one landed. The card's id is untouched, so callers can still read it
	// after the flight.
	slot.SetActive(true);
	slot.SetWorldPosition(animator->startPosition);
	slot.SetActive(false);
}

// Straight up first, then across and down: from (3, 2, 0) to (8, 2, 0) the points are (3, 2, -20)
// and (8, 2, 0).
std::vector<engine::Vec3> Deck::LiftedPath(const engine::SceneObject &from, const engine::SceneObject &to)
{
	engine::Vec3 here = from.WorldPosition();
	return {{here.x, here.y, kLiftedZ}, to.WorldPosition()};
}

void Deck::PlayCardDropSound() const
{
	engine::SceneObject *player = soundAudio.Get();
	if(auto *sound = player ? player->GetComponent<DeckSoundPlayer>() : nullptr)
		sound->PlayCardDropSound();
}

}  // namespace gridiron
