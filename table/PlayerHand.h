// PlayerHand.h
#pragma once

#include "core/CardRow.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/PileKeys.h"
#include "engine/ComponentRegistryBuilder.h"
#include "engine/PreferenceStore.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Vec3.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Camera;
class RigidBody;
}  // namespace engine

namespace gridiron {

class Deck;
class PlayerCardDictionary;

// One horizontal row of card objects on the table: a player's hand, a draft pool, the
// saved-audible row or the draft-discards row. The row creates its cards from a template as
// its own children, lays them out in equal slots (the gap plus the template's rendered width)
// centred on its origin, deals new cards in from the middle of the new slots outwards, moves
// single cards in and out, and saves its card ids under keys prefixed by its object name, so
// that name must never change once the scene content fixes it.
//
// The card list keeps the order in which cards were added; every positional question first
// sorts it left to right by local x. Deals, moves and flights are routines; the card
// animations and most routines run on the match controller's object, so gameControl must be
// set. The only interlock between overlapping routines is AnyCardAnimating: a deal waits for
// the row to come to rest before it shifts the held cards, and again before it releases them.
// While a deal or a delete runs, the row's scroll body (a rigid body on its object) is held
// kinematic. A row wider than the screen shows its swipe bar (a child of the row) and is
// bounded by two bumpers (its siblings); a row without a swipe bar never scrolls. Routines
// that take a card by reference hold on to it before their first wait, so they are started
// (or awaited) as soon as they are made.
class PlayerHand : public CardRow {
public:
	enum class HandTypes { PlayerHand = 0, DraftPool = 1, SavedAudible = 2, DraftDiscards = 3, None = 4 };

	// The ordering of two cards by their local x within the row.
	class CardPositionComparator {
	public:
		// 0 for the same x, -1 when a lies left of b, 1 otherwise.
		static int Compare(const DeckCard &a, const DeckCard &b);
		bool operator()(const engine::Ref<DeckCard> &a, const engine::Ref<DeckCard> &b) const;
	};

	// The gap between two neighbouring cards, in world units.
	static constexpr float spaceBetweenCards = 1.f;

	// The scene names of the hand types and of the players, and the fields the scene sets, for
	// the registrations of PlayerHand and its kinds.
	static const engine::EnumNames<HandTypes> &HandTypeNames();
	static const engine::EnumNames<GameControl::Players> &PlayerNames();
	template <class T>
	static void DescribeFields(engine::ComponentRegistryBuilder<T> &type)
	{
		type.Field("cardTemplate", &PlayerHand::cardTemplate)
			.Field("screenHeight", &PlayerHand::screenHeight)
			.Field("screenWidth", &PlayerHand::screenWidth)
			.Field("handType", &PlayerHand::handType, HandTypeNames())
			.Field("cards", &PlayerHand::cards)
			.Field("gameControl", &PlayerHand::gameControl)
			.Field("swipeBar", &PlayerHand::swipeBar)
			.Field("leftSwipeBumper", &PlayerHand::leftSwipeBumper)
			.Field("rightSwipeBumper", &PlayerHand::rightSwipeBumper)
			.Field("qzUI", &PlayerHand::qzUI)
			.Field("player", &PlayerHand::player, PlayerNames())
			.Field("normalPlayTarget", &PlayerHand::normalPlayTarget)
			.Field("audiblePlayTarget", &PlayerHand::audiblePlayTarget)
			.Field("saveAudibleTarget", &PlayerHand::saveAudibleTarget)
			.Field("selectDefensiveAudibleTarget", &PlayerHand::selectDefensiveAudibleTarget)
			.Field("selectOffensiveAudibleTarget", &PlayerHand::selectOffensiveAudibleTarget)
			.Field("injuryReplacementTarget", &PlayerHand::injuryReplacementTarget)
			.Field("chooseDraftPickTarget", &PlayerHand::chooseDraftPickTarget)
			.Field("takeKneeDiscardTarget", &PlayerHand::takeKneeDiscardTarget)
			.Field("discardDraftPickTarget", &PlayerHand::discardDraftPickTarget)
			.Field("dropDraftPicktooltip", &PlayerHand::dropDraftPicktooltip)
			.Field("origHandPosition", &PlayerHand::origHandPosition)
			.Field("target1", &PlayerHand::target1)
			.Field("target2", &PlayerHand::target2)
			.Field("target3", &PlayerHand::target3)
			.Field("target4", &PlayerHand::target4)
			.Field("zoomEnabled", &PlayerHand::zoomEnabled);
	}

	PlayerHand();

	// Queries. The positional ones sort the card list left to right first; a position outside
	// 1 to the card count throws std::out_of_range. GetPositionForCard answers -1 and
	// GetCardForId null for an id the row does not hold.
	int GetCardCount() const { return static_cast<int>(cards.size()); }
	DeckCard &GetCardAtPosition(int position);
	DeckCard &GetLeftmostCard();
	DeckCard &GetRightmostCard();
	int GetPositionForCard(const DeckCard &targetCard);
	DeckCard *GetCardForId(int targetCardId) const;
	// The ids as the row shows them from the left, which is also the order a save keeps,
	// without reordering the list: the list's own order depends on when a position was last
	// asked for, so a choice read from it would not survive a saved game.
	std::vector<int> CardIdsFromLeft() const;
	bool AnyCardAnimating() const;
	// The gap plus the template's rendered width; std::logic_error without a template.
	float GetSlot() const;

	// Cards and their movement. CreateNewCard makes a child card from the template, neither
	// listed nor placed; DeleteAllCards destroys every card at once.
	DeckCard &CreateNewCard(int cardId, const std::string &cardName);
	void DisableMovement(bool mask);
	void EnableMovement();
	void DeleteAllCards();
	void AdjustExisitingCardPositions(int numDealCards, bool animate);

	// Deals, in dealing order, into the right-hand part of the row. A card id the dictionary
	// does not know ends the sorted deal with std::out_of_range.
	engine::Task<> ReceiveDeal(std::vector<int> cardIds, bool animate, bool showFaceUp) override;
	engine::Task<> ReceiveDealSorted(std::vector<int> cardIds, bool showFaceUp, bool animate) override;
	engine::Task<> SetNewCardPosition(
		DeckCard &card, int cardIdx, int dealStartingHandSize, int dealEndHandSize, bool animate);

	// Stored keys under the object's name, which the save replaces: every key of the row
	// starts with SavedFamily(). Restore adds the stored cards to those held; a damaged save
	// (a hand type, owner or count out of range, an id no card bears) is logged and the
	// damaged part left out.
	void Save() const;
	engine::Task<> Restore();
	const std::string &SavedFamily() const;
	// The keys and values Save() gives the family, in byte order, for a save of the whole
	// game at once; they stay until the row saves again.
	std::span<const engine::PreferenceStore::Entry> SavedEntries() const;
	// The changes of the family since the row's last save (SavedEntries or this), added to the
	// changes, for a save of the whole game that finds its last save still stored; false, adding
	// nothing, when the row has no last save of its keys to compare with.
	bool AddSavedChanges(engine::EntryChanges &changes) const;

	// Tap to zoom: the row's switch and no blocking dialog; Zoom opens the scene's card
	// chooser in the mode of the row's kind and the phase (one line when there is none).
	bool IsZoomEnabled() const override;
	void Zoom(int selectedCardId) override;

	// Single-card moves. The cards passed must be this row's; positions outside the row throw
	// std::out_of_range. Flights hide the flown card back in its slot and leave it listed;
	// MoveCardToDeck then adds it to the deck and deletes it from the row.
	engine::Task<> DeleteCard(DeckCard &deleteCard);
	engine::Task<> AddCard(int cardId, bool animate, bool showFaceUp);
	engine::Task<> AddCardAtCardPosition(int cardId, bool animate, bool showFaceUp, DeckCard &position);
	engine::Task<> AddCardAtPosition(int cardId, bool animate, bool showFaceUp, int position);
	engine::Task<> SwapCards(DeckCard &card1, DeckCard &card2);
	engine::Task<> MoveCardToPosition(
		DeckCard &card, engine::Vec3 destination, bool showFaceUp, bool animate);
	engine::Task<> MoveCardToObject(
		DeckCard &card, engine::SceneObject &destination, bool showFaceUp, bool animate);
	engine::Task<> MoveCardToDeck(
		DeckCard &card, Deck &destinationDeck, bool showFaceUp, bool animate, bool adjustDecks);
	engine::Task<> MoveAllToDeck(Deck &destination, bool showFaceUp, bool animate);

	// Scrolling: the swipe-bar decision, the bar and bumpers, centring, the fixed scroll place
	// and bringing a card into view (a routine that always waits one frame, and moves only a
	// row whose swipe bar is shown). A card counts as in view only when its whole width, as it is
	// drawn now, lies on screen. ScrollCardIntoView is the move itself, bar or no bar, for a card
	// that has just grown: a row a little wider than the screen keeps no bar and clips its ends.
	bool ShouldDisplaySwipeBar() const;
	void AdjustSwipeBar();
	void AdjustBumpers(float spaceForFullHand);
	void CenterHand();
	void Swipe();
	engine::Task<> EnsureCardVisible(DeckCard &card);
	void ScrollCardIntoView(DeckCard &card);

	// Showing and hiding the row; the bumpers follow the swipe bar's own flag.
	void SetActive(bool active);

	engine::Ref<DeckCard> cardTemplate;  // every card of the row is made from it
	float screenHeight = 0.f;            // the visible height and width in world units
	float screenWidth = 0.f;
	HandTypes handType = HandTypes::None;
	std::vector<engine::Ref<DeckCard>> cards;
	// Not a scene component: whoever builds the table sets it.
	const PlayerCardDictionary *playerDictionary = nullptr;
	engine::Ref<GameControl> gameControl;  // hosts the card animations and most routines
	engine::Ref<engine::SceneObject> swipeBar;
	engine::Ref<engine::SceneObject> leftSwipeBumper;
	engine::Ref<engine::SceneObject> rightSwipeBumper;
	engine::Ref<engine::SceneObject> qzUI;  // carries the DeckUIRoot
	GameControl::Players player = GameControl::Players::Player2;
	engine::Ref<engine::SceneObject> normalPlayTarget;
	engine::Ref<engine::SceneObject> audiblePlayTarget;
	engine::Ref<engine::SceneObject> saveAudibleTarget;
	engine::Ref<engine::SceneObject> selectDefensiveAudibleTarget;
	engine::Ref<engine::SceneObject> selectOffensiveAudibleTarget;
	engine::Ref<engine::SceneObject> injuryReplacementTarget;
	engine::Ref<engine::SceneObject> chooseDraftPickTarget;
	engine::Ref<engine::SceneObject> takeKneeDiscardTarget;
	engine::Ref<engine::SceneObject> discardDraftPickTarget;
	engine::Ref<engine::SceneObject> dropDraftPicktooltip;  // carries the draft-pick tooltip
	engine::Vec3 origHandPosition;                          // world position when the row started
	engine::Ref<engine::SceneObject> target1;               // the developer buttons' targets
	engine::Ref<engine::SceneObject> target2;
	engine::Ref<engine::SceneObject> target3;
	engine::Ref<engine::SceneObject> target4;
	bool zoomEnabled = true;

protected:
	// A plain row moves to half a card above the view's bottom edge when it starts.
	void Start() override;
	// Follows the view (FollowScreen) and sleeps until it changes; while the developer flag is
	// on it stays awake, and a row named "PlayerHand" draws the developer buttons.
	void Update(float dt) override;
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override;
	// When the main camera's view has changed size since the row measured it (a window made
	// larger, smaller or of another shape), the row measures it again, keeps to the view's
	// bottom edge and decides its swipe bar afresh.
	void FollowScreen();
	bool ScreenChanged() const;
	// Leaves the frame's updates until the view may have changed (the screen's ViewWakes()).
	void SleepUntilViewChanges();

	// The view's size from the main camera, and the row's world position as its start place.
	void MeasureScreen(const char *caller);
	void RecordStartPosition();

	// The match controller, which hosts the long routines; std::logic_error without one.
	GameControl &Host(const char *caller) const;
	const std::string &Name() const { return GetObject().GetName(); }
	engine::RigidBody *ScrollBody() const;
	// Waits a frame at a time until no card of the row animates; no wait when none does.
	engine::Task<> WaitWhileAnimating();
	// The card's move animation to a new local x, keeping its y, with z 0, started on the
	// match controller and not waited for.
	void AnimateCardTo(DeckCard &card, float x);
	static engine::Camera &MainCamera(engine::Engine &engine, const char *caller);
	// The rendered width of a bumper (its quad times its world scale; 0 without one).
	static float RenderedWidth(const engine::SceneObject &object);
	// The index of the card in the list, or -1.
	int IndexOf(const DeckCard &card) const;

private:
	// A save of the row begun in savedKeys, given and ended.
	void FillSavedKeys() const;

	mutable PileKeys savedKeys;  // of the last save
};

}  // namespace gridiron
