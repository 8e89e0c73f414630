// Deck.h
#pragma once

#include "core/CardPile.h"
#include "core/DeckCardChooser.h"
#include "core/PileKeys.h"
#include "engine/Component.h"
#include "engine/ComponentRegistryBuilder.h"
#include "engine/PreferenceStore.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Vec3.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace gridiron {

class CardDictionary;
class CardRow;
class DeckCard;
class GameControl;

// A pile of cards on the table that is not a hand row: a fixed row of card slots laid out in
// the scene, index 0 at the bottom. A card is in the deck while its slot object is shown; the
// slot's DeckCard carries the id. Decks never create or destroy card objects: adding shows the
// lowest free slot, removing hides a slot. cardCount is kept by the operations and never
// recomputed from the slots, so it can disagree with them (an id of 0 or below is counted but
// not shown; a card flown out by MoveCardToPosition is hidden but still counted); the top card
// is the highest shown slot whatever the count says.
//
// The moves and deals are routines the caller starts and waits for. Flights and the rows'
// deals run on the match controller's object, so they finish when a deck is hidden; the
// flights inside a deal run on the deck's own object. The deck's object name prefixes its
// stored keys, so it must stay the same between versions.
//
// Broken bookkeeping ends the calling routine with std::runtime_error: "Unable to find free
// slot in deck for card addition" and "Unable to fill hole in deck.".
class Deck : public engine::Component, public CardPile {
public:
	// The fields the scene sets, for the registrations of Deck and its kinds.
	template <class T>
	static void DescribeFields(engine::ComponentRegistryBuilder<T> &type)
	{
		type.Field("cards", &Deck::cards)
			.Field("cardCount", &Deck::cardCount)
			.Field("childDeck", &Deck::childDeck)
			.Field("gameControl", &Deck::gameControl)
			.Field("useRoundel", &Deck::useRoundel)
			.Field("roundel", &Deck::roundel)
			.Field("soundAudio", &Deck::soundAudio)
			.Field("zoomEnabled", &Deck::zoomEnabled)
			.Field("qzUI", &Deck::qzUI);
	}

	// Opening the card chooser on one of the deck's cards, in mode Other.
	virtual void Zoom(int selectedCardId);
	// The highest index whose slot is shown; -1 when none is.
	virtual int GetTopCardIdx() const;
	// Every id from 1 to the number of slots, face down, shuffled unless in the tutorial.
	virtual void Initialize(bool tutorial);

	// Moves and deals to the child deck or row (childDeck). MoveTopToChildDeck and
	// MoveCardToChildDeck wait one frame and move nothing. Deals take at most the cards held;
	// a deck without a child deck or row throws std::logic_error before anything moves.
	virtual engine::Task<> MoveTopToChildDeck(bool showFaceUp, bool animate);
	virtual engine::Task<> MoveAllToChildDeck(bool showFaceUp, bool animate, bool sortByPlayType);
	// Flies the card to a world point and hides it there; it stays counted. An id that no
	// slot holds writes "Unable to find played card in hand" and quits through the engine.
	virtual engine::Task<> MoveCardToPosition(int cardId, engine::Vec3 destination, bool showFaceUp);
	virtual engine::Task<> MoveCardToObject(int cardId, engine::SceneObject &destination, bool showFaceUp);
	virtual engine::Task<> MoveCardToChildDeck(int cardId, bool showFaceUp, bool animate, bool adjustDecks);
	virtual engine::Task<> DealToChildDeck(
		int numCardsToDeal, bool showFaceUp, bool animate, bool sortByPlayType);

	// Moves to a given deck or row. MoveCardToDeck of an id the deck does not show changes
	// nothing; MoveAllToDeck takes one frame per card even without a flight; MoveToDeck waits
	// one frame and moves nothing; MoveCard only flies a slot, the caller keeps the books.
	engine::Task<> MoveCardToDeck(
		int cardId, Deck &destinationDeck, bool showFaceUp, bool animate, bool adjustDecks);
	engine::Task<> MoveAllToDeck(Deck &destination, bool showFaceUp, bool animate);
	engine::Task<> MoveCard(engine::SceneObject &cardToMove, Deck &destinationDeck);
	engine::Task<> DealToHand(CardRow &destHand, int numCardsToDeal, bool showFaceUp, bool animate);
	engine::Task<> MoveToDeck(int numCardsToMove, Deck &destinationDeck, bool showFaceUp, bool animate);

	// Adding and removing.
	void AddCard(int cardId, bool showFaceUp);
	void DeleteCard(int cardId);
	void DeleteAllCards();
	void Shuffle();
	// Moves every shown card at or above cardCount down into a free slot below it, face down.
	void FillHolesInCardList();

	// Lookups: the top card and shown slots by id (-1 or null when none).
	DeckCard *GetTopCard() const;
	int GetTopCardId() const;
	int GetCardIdxForId(int cardId) const;
	engine::SceneObject *GetCardForId(int cardId) const;
	// The lowest slot whose object is hidden (free), and the lowest slot not shown in the
	// scene (a flight's landing place: slot 0 of a hidden deck); -1 when none.
	int GetFirstFreeSlotIdx() const;
	int GetFirstUnshownSlotIdx() const;
	// The card of slot idx; std::out_of_range outside the slots, std::logic_error for a slot
	// without a DeckCard.
	DeckCard &GetCardAt(int idx) const;
	int GetCardCount() const override { return cardCount; }

	// Movement, masking and the badge.
	void DisableMovement(bool mask);
	void EnableMovement();
	void UpdateRoundel();
	// Whether UpdateRoundel() would change the badge now (for an Update's due time).
	bool RoundelOutOfDate() const;
	// Whether the deck's UI root reports a blocking dialog (false without a UI root).
	bool IsUIDialogActive() const;

	// Gives every slot the dictionary its faces and backs come from.
	void SetCardDictionary(const CardDictionary *dictionary);

	// Stored keys under the object's name and "_", which the save replaces: every key of the
	// deck starts with SavedFamily(). A damaged save gets a log line and a clean fallback: a
	// card id the slot's dictionary does not know leaves the slot free and lowers the count by
	// 1; a count outside 0 to the number of slots becomes the shown cards'.
	void Save() const;
	virtual void Restore();
	const std::string &SavedFamily() const;
	// The keys and values Save() gives the family, in byte order, for a save of the whole
	// game at once; they stay until the deck saves again.
	std::span<const engine::PreferenceStore::Entry> SavedEntries() const;
	// The changes of the family since the deck's last save (SavedEntries or this), added to the
	// changes, for a save of the whole game that finds its last save still stored; false, adding
	// nothing, when the deck has no last save of its keys to compare with.
	bool AddSavedChanges(engine::EntryChanges &changes) const;

	std::vector<engine::Ref<engine::SceneObject>> cards;  // the slots, bottom first
	int cardCount = 0;
	engine::Ref<engine::SceneObject> childDeck;  // a deck or a hand row
	engine::Ref<GameControl> gameControl;        // hosts the long routines
	bool useRoundel = false;
	engine::Ref<engine::SceneObject> roundel;     // the count badge, with a text label below it
	engine::Ref<engine::SceneObject> soundAudio;  // carries the DeckSoundPlayer
	bool zoomEnabled = true;
	engine::Ref<engine::SceneObject> qzUI;  // carries the DeckUIRoot

protected:
	// Every slot is hidden when the deck object comes into the scene.
	void Awake() override;
	// A kind of deck's own stored keys, after the deck's in byte order.
	virtual void AddSavedKeys(PileKeys &keys) const;

	// Opens the chooser of the deck's scene in the given mode; one log line when the scene has
	// none.
	void ShowChooser(DeckCardChooser::DialogModes mode, int selectedCardId);
	// The object's name, which prefixes the stored keys and the diagnostics.
	const std::string &Name() const { return GetObject().GetName(); }
	int SlotCount() const { return static_cast<int>(cards.size()); }
	// Inline: the top-card lookups walk every slot, and a driver asks for them every frame.
	engine::SceneObject &SlotAt(int idx) const
	{
		if(idx >= 0 && idx < SlotCount())
			if(engine::SceneObject *slot = cards[static_cast<std::size_t>(idx)].Get())
				return *slot;
		ThrowNoSlot(idx);
	}
	bool IsSlotShown(int idx) const { return SlotAt(idx).IsActiveSelf(); }

private:
	// A save of the deck begun in savedKeys, given and ended.
	void FillSavedKeys() const;
	// Where a move or deal to the child goes: a deck or a row.
	struct Child {
		Deck *deck = nullptr;
		CardRow *row = nullptr;
	};
	Child ResolveChild(const char *caller) const;
	[[noreturn]] void ThrowNoSlot(int idx) const;

	// The card of each slot, found once per slot object: the lookups walk the slots many
	// times a play and in every save. A kept card stands only while it is alive on the object
	// the slot holds now.
	mutable std::vector<engine::Ref<DeckCard>> slotCards;
	// The component that hosts long routines: the match controller.
	engine::Component &Host(const char *caller) const;
	// Starts a row's deal on the host. Kept out of the routines: GCC 12 mishandles a
	// conditional of two tasks inside a coroutine.
	engine::RoutineHandle StartRowDeal(
		CardRow &row, const std::vector<int> &ids, bool showFaceUp, bool animate, bool sortByPlayType);
	// A flight of a slot through the path on the host, then the drop sound and the slot put
	// back, hidden, where the flight began.
	engine::Task<> Fly(engine::SceneObject &slot, std::vector<engine::Vec3> path);
	static std::vector<engine::Vec3> LiftedPath(
		const engine::SceneObject &from, const engine::SceneObject &to);
	void PlayCardDropSound() const;

	mutable PileKeys savedKeys;  // of the last save
};

}  // namespace gridiron
