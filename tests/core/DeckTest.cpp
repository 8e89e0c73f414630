// DeckTest.cpp
// Decks and their card slots: the card of the object a slot holds now, adding into the lowest
// free slot, ids of 0 and below, deletion of hidden slots, the top card, the shuffle's draws,
// compaction and its failures, masking and movement, the count badge, the quad's face and back,
// tap-to-zoom, and the stored keys with their face rule and the fallback for a damaged save.
#include "core/Deck.h"

#include "core/DeckCard.h"
#include "core/SavedAudibleDeck.h"
#include "core/TeamDeck.h"
#include "core/TeamDeckCard.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/PreferenceStore.h"
#include "engine/QuadRenderer.h"
#include "engine/RoutineHandle.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "tests/core/DeckTestScene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {
namespace {

using DisplayType = DeckCard::DisplayType;

// GoogleTest builds the fixture anew for each test, so every test starts with its own engine,
// scripted random source and memory store, and no keys or draws carry over from one to the next.
class DeckTest : public DeckTestScene {};

TEST_F(DeckTest, CreationHidesEverySlot)
{
	Deck &deck = MakeDeck("deck", 3);
	EXPECT_EQ(Shown(deck), (std::vector<bool>{false, false, false}));
	EXPECT_EQ(deck.cardCount, 0);
	// An empty deck answers -1 for the index and the id and null for the card, so a caller has to
	// check before it indexes a slot with the result.
	EXPECT_EQ(deck.GetTopCardIdx(), -1);
	EXPECT_EQ(deck.GetTopCard(), nullptr);
	EXPECT_EQ(deck.GetTopCardId(), -1);
}

TEST_F(DeckTest, AddCardFillsTheLowestFreeSlot)
{
	Deck &deck = MakeDeck("deck", 4);
	// Slots 0 and 2 are in use with a hole at 1. The count is set by hand because only the slots
	// are changed here.
	ShowSlots(deck, {{0, 5}, {2, 6}});
	deck.cardCount = 2;
	deck.AddCard(7, true);
	EXPECT_EQ(Shown(deck), (std::vector<bool>{true, true, true, false}));
	EXPECT_EQ(deck.GetCardAt(1).cardId, 7);
	EXPECT_TRUE(deck.GetCardAt(1).isFaceUp);
	EXPECT_EQ(deck.GetCardAt(1).display, DisplayType::Face);
	EXPECT_EQ(deck.cardCount, 3);
	// The top goes by slot and not by age: card 7 came last but sits in slot 1, below card 6 in
	// slot 2.
	EXPECT_EQ(deck.GetTopCardId(), 6);
}

TEST_F(DeckTest, AnIdOfZeroIsCountedButNotShown)
{
	Deck &deck = MakeDeck("deck", 3);
	// An id of 0 raises the count but leaves slot 0 free, so the next card, 4, lands in that same
	// slot. The deck then counts 2 with one slot shown: the count and the shown slots can differ.
	deck.AddCard(0, true);
	EXPECT_EQ(deck.cardCount, 1);
	EXPECT_EQ(deck.GetTopCardId(), -1);
	deck.AddCard(4, false);
	EXPECT_EQ(deck.GetCardAt(0).cardId, 4);
	EXPECT_EQ(Shown(deck), (std::vector<bool>{true, false, false}));
	EXPECT_EQ(deck.cardCount, 2);
}

TEST_F(DeckTest, AddingToAFullDeckFailsAndChangesNothing)
{
	Deck &deck = MakeDeck("deck", 2);
	deck.AddCard(1, false);
	deck.AddCard(2, false);
	try
	{
		deck.AddCard(3, false);
		// FAIL returns from the test body, so the checks after the catch run only when the
		// exception came.
		FAIL() << "no failure";
	}
	catch(const std::runtime_error &error)
	{
		EXPECT_STREQ(error.what(), "Unable to find free slot in deck for card addition");
	}
	// The failed add must not have raised the count or replaced an id, so a caller that catches
	// the error still holds the same two cards.
	EXPECT_EQ(ShownIds(deck), (std::vector<int>{1, 2}));
	EXPECT_EQ(deck.cardCount, 2);
}

TEST_F(DeckTest, ASlotGivesTheCardOfTheObjectItHoldsNow)
{
	Deck &deck = MakeDeck("deck", 2);
	Deck &other = MakeDeck("other", 2);
	EXPECT_EQ(&deck.GetCardAt(0).GetObject(), deck.cards[0].Get());
	// Slot 0 now refers to an object of the other deck. GetCardAt has to look the card up on that
	// object; a pointer remembered from the call above would give the old card.
	deck.cards[0] = other.cards[1];
	EXPECT_EQ(&deck.GetCardAt(0), &other.GetCardAt(1))
		<< "a card found before is not kept for another object";
	// The frame step comes between the destruction and the read. After it the slot has no object
	// to take a card from, and GetCardAt throws instead of giving the card it found before.
	other.cards[1]->Destroy();
	Step();
	EXPECT_THROW(deck.GetCardAt(0), std::logic_error);
}

TEST_F(DeckTest, DeleteCardTakesTheLowestSlotEvenWhenHidden)
{
	Deck &deck = MakeDeck("deck", 5);
	// Slot 1 keeps a stale id after being hidden; slot 3 shows the same id.
	deck.GetCardAt(1).cardId = 8;
	ShowSlots(deck, {{0, 2}, {3, 8}});
	deck.cardCount = 2;
	// The search goes by id from slot 0 upwards and meets the hidden slot 1 before slot 3. The
	// count drops from 2 to 1 while the visible card 8 stays on the table.
	deck.DeleteCard(8);
	EXPECT_EQ(deck.cardCount, 1);
	EXPECT_EQ(Shown(deck), (std::vector<bool>{true, false, false, true, false}));
	EXPECT_EQ(deck.GetCardIdxForId(8), 3);

	// An id that no slot holds leaves the count as it was; the call is not an error.
	deck.DeleteCard(99);
	EXPECT_EQ(deck.cardCount, 1);
}

TEST_F(DeckTest, TopCardIsTheHighestShownSlotWhateverTheCount)
{
	Deck &deck = MakeDeck("deck", 20);
	ShowSlots(deck, {{5, 3}});
	// The count of 9 contradicts the single shown slot on purpose: an answer derived from the
	// count would be slot 8, while the search for the highest shown slot gives 5.
	deck.cardCount = 9;
	EXPECT_EQ(deck.GetTopCardIdx(), 5);
	EXPECT_EQ(deck.GetTopCardId(), 3);
	// GetCardForId returns the slot's scene object, not its DeckCard, so the addresses of the
	// objects are compared.
	EXPECT_EQ(deck.GetCardForId(3), &deck.cards[5]->GetComponent<DeckCard>()->GetObject());
	EXPECT_EQ(deck.GetCardIdxForId(4), -1);
	EXPECT_EQ(deck.GetCardForId(4), nullptr);
}

TEST_F(DeckTest, ShuffleIsOneFisherYatesPassOverTheIds)
{
	struct Case {
		std::vector<int> ids;
		std::vector<int> draws;
		std::vector<int> expected;
	};
	// A deck of n cards takes n - 1 draws, and none for 0 or 1 cards. With two cards a draw of 0
	// exchanges slots 0 and 1, and a draw of 1 exchanges slot 1 with itself, which keeps the
	// order. In the last case 1 2 3 becomes 3 2 1 and then 2 3 1.
	const Case cases[] = {
		{{}, {}, {}},
		{{4}, {}, {4}},
		{{4, 5}, {0}, {5, 4}},
		{{4, 5}, {1}, {4, 5}},
		// n = 3 draws k = 0 (exchange slots 0 and 2), then n = 2 draws k = 0 (slots 0 and 1).
		{{1, 2, 3}, {0, 0}, {2, 3, 1}},
	};
	for(const Case &c : cases)
	{
		Deck &deck = MakeDeck("deck" + std::to_string(c.ids.size()) + std::to_string(c.draws.size()), 4);
		for(int id : c.ids)
			deck.AddCard(id, false);
		for(int draw : c.draws)
			random.Push(draw);
		// The difference in what remains gives the draws the shuffle took. As each case uses up
		// just what it pushed, the next case starts with no leftovers.
		std::size_t before = random.Remaining();
		deck.Shuffle();
		EXPECT_EQ(before - random.Remaining(), c.draws.size()) << "draws for " << c.ids.size() << " cards";
		EXPECT_EQ(ShownIds(deck), c.expected);
	}
}

TEST_F(DeckTest, CompactionTakesTheHigherSlotFirstAndTurnsCardsDown)
{
	Deck &deck = MakeDeck("deck", 20);
	deck.AddCard(1, true);
	ShowSlots(deck, {{4, 4}, {7, 7}});
	// Card 7 is turned up before the compaction, so that finding its back afterwards shows that
	// the move turned it down.
	deck.GetCardAt(7).ShowFace();
	// The count sets the range to fill: with 3 cards, slots 0 to 2. Slot 7 moves first into hole
	// 1, then slot 4 into hole 2, which gives the order 1, 7, 4.
	deck.cardCount = 3;
	deck.FillHolesInCardList();
	std::vector<bool> expectedShown(20, false);
	expectedShown[0] = expectedShown[1] = expectedShown[2] = true;
	EXPECT_EQ(Shown(deck), expectedShown);
	EXPECT_EQ(ShownIds(deck), (std::vector<int>{1, 7, 4}));
	// Card 1 already lay within the range, so it was not moved and keeps its face up.
	EXPECT_TRUE(deck.GetCardAt(0).isFaceUp);
	EXPECT_FALSE(deck.GetCardAt(1).isFaceUp);
	EXPECT_EQ(deck.GetCardAt(1).display, DisplayType::Back);
	// A slot that gave its card away gets the id -1, so a later search by id cannot find the moved
	// card there a second time.
	EXPECT_EQ(deck.GetCardAt(4).cardId, -1);
	EXPECT_EQ(deck.GetCardAt(7).cardId, -1);
}

TEST_F(DeckTest, CompactionFailsWhenNoHoleIsFreeKeepingTheCardsMoved)
{
	struct Case {
		const char *name;
		// Chosen smaller than the number of shown cards, so that there are too few places below
		// it: none for the one card of the first case, three for the four cards of the second.
		int cardCount;
		std::vector<std::pair<int, int>> shown;
		std::vector<int> idsAfter;
	};
	const Case cases[] = {
		{"count below 1", 0, {{2, 9}}, {9}},
		// Slot 4 moves into slot 2 and stays there; slot 3 then finds no free slot below 3.
		{"no free slot", 3, {{0, 1}, {1, 2}, {3, 3}, {4, 4}}, {1, 2, 4, 3}},
	};
	for(const Case &c : cases)
	{
		Deck &deck = MakeDeck(std::string("deck ") + c.name, 5);
		ShowSlots(deck, c.shown);
		deck.cardCount = c.cardCount;
		try
		{
			deck.FillHolesInCardList();
			// ADD_FAILURE records the failure and goes on, so the remaining cases still run.
			ADD_FAILURE() << c.name << ": no failure";
		}
		catch(const std::runtime_error &error)
		{
			EXPECT_STREQ(error.what(), "Unable to fill hole in deck.") << c.name;
		}
		// Nothing is rolled back when the compaction throws. In the second case card 4 stays in
		// slot 2, so whoever catches the error holds a partly compacted deck.
		EXPECT_EQ(ShownIds(deck), c.idsAfter) << c.name;
	}
}

TEST_F(DeckTest, MaskingAndMovementTouchOnlyCardsThatMayMove)
{
	Deck &deck = MakeDeck("deck", 2);
	deck.AddCard(1, true);
	deck.AddCard(2, true);
	DeckCard &movable = deck.GetCardAt(0);
	DeckCard &fixed = deck.GetCardAt(1);
	movable.movementAllowed = true;
	movable.movementEnabled = true;
	// This card has movement enabled but not allowed. Its flag must come through DisableMovement
	// unchanged, which shows that only allowed cards are switched.
	fixed.movementEnabled = true;

	// With true the cards are also masked at half alpha, and this reaches both of them, movable or
	// not. The deck's zoom closes as well.
	deck.DisableMovement(true);
	EXPECT_FALSE(movable.movementEnabled);
	EXPECT_TRUE(fixed.movementEnabled);
	EXPECT_FLOAT_EQ(movable.GetObject().GetComponent<engine::QuadRenderer>()->alpha, 0.5f);
	EXPECT_FLOAT_EQ(fixed.GetObject().GetComponent<engine::QuadRenderer>()->alpha, 0.5f);
	EXPECT_FALSE(deck.zoomEnabled);

	deck.EnableMovement();
	EXPECT_TRUE(movable.movementEnabled);
	EXPECT_FLOAT_EQ(movable.GetObject().GetComponent<engine::QuadRenderer>()->alpha, 1.f);
	EXPECT_TRUE(deck.zoomEnabled);

	// With false the movement stops just the same, but the cards keep their full alpha.
	deck.DisableMovement(false);
	EXPECT_FALSE(movable.movementEnabled);
	EXPECT_FLOAT_EQ(movable.GetObject().GetComponent<engine::QuadRenderer>()->alpha, 1.f);
}

TEST_F(DeckTest, TheBadgeShowsCountsOfTwoAndMore)
{
	Deck &deck = MakeDeck("deck", 3);
	engine::SceneObject &badge = Scene().CreateObject("badge");
	auto &label = badge.CreateChild("label").AddComponent<engine::Text>();
	deck.useRoundel = true;
	deck.roundel = badge;
	struct Case {
		int cards;
		bool shown;
		std::string text;
	};
	label.text = "untouched";
	// The order of the cases matters, as the label carries over: one card hides the badge without
	// writing the label, and zero cards after three leave the old "3" in it.
	const Case cases[] = {{1, false, "untouched"}, {2, true, "2"}, {3, true, "3"}, {0, false, "3"}};
	for(const Case &c : cases)
	{
		deck.DeleteAllCards();
		for(int id = 1; id <= c.cards; ++id)
			deck.AddCard(id, false);
		deck.UpdateRoundel();
		EXPECT_EQ(badge.IsActiveSelf(), c.shown) << c.cards << " cards";
		EXPECT_EQ(label.text, c.text) << c.cards << " cards";
	}

	// With useRoundel off, UpdateRoundel leaves the badge alone: it stays visible even though the
	// deck is empty.
	deck.useRoundel = false;
	badge.SetActive(true);
	deck.DeleteAllCards();
	deck.UpdateRoundel();
	EXPECT_TRUE(badge.IsActiveSelf());
}

TEST_F(DeckTest, FacesAndBacksGoOnTheQuad)
{
	TeamDeck &deck = MakeDeck<TeamDeck, TeamDeckCard>("deck", 2);
	cards = MakeFixtureCards();
	PlayerCard solitaire;
	solitaire.cardId = 11;
	solitaire.face = "Face11";
	solitaire.teamId = TeamInfo::Teams::Solitaire;
	// Card 11 must be in the dictionary before the deck adds it, as its team decides which back
	// the quad gets: SolitaireBack here, Back for card 3.
	cards.AddCard("Card11", solitaire);

	deck.AddCard(11, false);
	deck.AddCard(3, false);
	const engine::QuadRenderer &soloQuad = *deck.cards[0]->GetComponent<engine::QuadRenderer>();
	const engine::QuadRenderer &quad = *deck.cards[1]->GetComponent<engine::QuadRenderer>();
	EXPECT_EQ(soloQuad.VisibleTexture(), "SolitaireBack");
	EXPECT_EQ(quad.VisibleTexture(), "Back");

	deck.GetCardAt(1).ShowFace();
	EXPECT_EQ(quad.VisibleTexture(), "Face3");
	EXPECT_TRUE(quad.IsEnabled());

	// Hiding switches off the quad and the slot and clears isFaceUp, but the id and the display
	// stay. On a hidden slot display can say Face while isFaceUp is false, so neither the id nor
	// the display tells whether a card is on the table.
	deck.GetCardAt(1).HideCard();
	EXPECT_FALSE(quad.IsEnabled());
	EXPECT_FALSE(deck.cards[1]->IsActiveSelf());
	EXPECT_EQ(deck.GetCardAt(1).cardId, 3);
	EXPECT_EQ(deck.GetCardAt(1).display, DisplayType::Face);
	EXPECT_FALSE(deck.GetCardAt(1).isFaceUp);
}

TEST_F(DeckTest, AnimateToPositionTakesTheDealDuration)
{
	Deck &deck = MakeDeck("deck", 1);
	deck.AddCard(1, true);
	DeckCard &card = deck.GetCardAt(0);
	engine::RoutineHandle move = control.StartRoutine(card.AnimateToPosition({3.f, 4.f, 0.f}));
	// The tween plays as soon as the routine is started, before any frame has passed.
	EXPECT_TRUE(card.activeTween.IsPlaying());
	// Two frames of a quarter second leave the move under way at 0.5 s; the third, at 0.75 s, ends
	// it.
	Step(2, 0.25);
	EXPECT_FALSE(move.IsDone());
	Step(1, 0.25);
	EXPECT_TRUE(move.IsDone());
	EXPECT_FALSE(card.activeTween.IsPlaying());
	EXPECT_EQ(card.GetObject().LocalPosition(), (engine::Vec3{3.f, 4.f, 0.f}));
}

TEST_F(DeckTest, ZoomIsOpenOnlyForFaceUpCardsOfAnOpenDeckOrRow)
{
	Deck &deck = MakeDeck("deck", 1);
	deck.AddCard(1, true);
	DeckCard &card = deck.GetCardAt(0);
	EXPECT_TRUE(card.IsZoomEnabled());
	uiRoot.dialogActive = true;
	EXPECT_FALSE(card.IsZoomEnabled());
	// Each condition is closed alone and opened again before the next, so every refusal has a
	// single cause.
	uiRoot.dialogActive = false;
	deck.zoomEnabled = false;
	EXPECT_FALSE(card.IsZoomEnabled());
	deck.zoomEnabled = true;
	card.ShowBack();
	EXPECT_FALSE(card.IsZoomEnabled());

	RecordingRow &row = MakeRow("row");
	// This card is a child of a row and not a slot of a deck, so the row's zoomEnabled decides.
	auto &rowCard = row.GetObject().CreateChild("HandCard 1").AddComponent<TeamDeckCard>();
	rowCard.cardDictionary = &cards;
	rowCard.cardId = 2;
	rowCard.ShowFace();
	EXPECT_TRUE(rowCard.IsZoomEnabled());
	row.zoomEnabled = false;
	EXPECT_FALSE(rowCard.IsZoomEnabled());

	// A face-up card with neither deck nor row has nothing that could open a zoom, so it is
	// refused.
	auto &loose = Scene().CreateObject("loose").AddComponent<DeckCard>();
	loose.cardDictionary = &cards;
	loose.cardId = 2;
	loose.ShowFace();
	EXPECT_FALSE(loose.IsZoomEnabled());
}

// A tap through the touch input: the ray from the tap point hits the card's collider on
// "Cards", and the deck opens the scene's card chooser in its own mode.
TEST_F(DeckTest, ATappedCardOpensTheChooserOfItsDeck)
{
	engine.Service<engine::Screen>();
	auto &camera = Scene().CreateObject("Camera").AddComponent<engine::Camera>();
	camera.GetObject().SetLocalPosition({0.f, 0.f, -50.f});
	engine::Camera::SetMain(engine, &camera);
	auto &chooser = Scene().CreateObject("ZoomDialog").AddComponent<RecordingChooser>();

	Deck &deck = MakeDeck<Deck, TeamDeckCard>("deck", 2, {-3.f, 0.f, 0.f});
	SavedAudibleDeck &saved = MakeDeck<SavedAudibleDeck, TeamDeckCard>("saved", 1, {3.f, 0.f, 0.f});
	// The casts give both pointers one type; without them the braced list could not be deduced.
	for(Deck *each : {static_cast<Deck *>(&deck), static_cast<Deck *>(&saved)})
		for(auto &slot : each->cards)
		{
			slot->SetLayer("Cards");
			slot->AddComponent<engine::BoxCollider>();
		}
	deck.AddCard(4, true);
	deck.AddCard(5, false);
	saved.AddCard(6, true);
	Step();

	auto tapAt = [&](engine::Vec3 world) {
		engine::Vec3 screen = camera.WorldToScreen(world);
		engine::Input &input = engine::Input::Of(engine);
		// Press and release are put in separate frames, so the input sees the finger go down
		// before it sees it lifted.
		input.PressFinger(0, {screen.x, screen.y});
		Step();
		input.ReleaseFinger(0);
		Step();
	};
	tapAt(deck.cards[0]->WorldPosition());
	tapAt(deck.cards[1]->WorldPosition());  // face down: no zoom
	tapAt(saved.cards[0]->WorldPosition());
	uiRoot.dialogActive = true;
	tapAt(deck.cards[0]->WorldPosition());

	// Four taps give two calls: the face-down card and the tap under an open dialog leave none.
	// The assertion also guards the indexing below.
	ASSERT_EQ(chooser.calls.size(), 2u);
	EXPECT_EQ(chooser.calls[0].mode, DeckCardChooser::DialogModes::Other);
	EXPECT_EQ(chooser.calls[0].deck, &deck);
	EXPECT_EQ(chooser.calls[0].cardId, 4);
	EXPECT_EQ(chooser.calls[1].mode, DeckCardChooser::DialogModes::OffensiveAudible);
	EXPECT_EQ(chooser.calls[1].cardId, 6);
}

TEST_F(DeckTest, SaveWritesShownSlotsWithTheFaceFlagTwice)
{
	Deck &deck = MakeDeck("pile", 13);
	deck.AddCard(3, true);
	deck.AddCard(4, false);
	ShowSlots(deck, {{12, 9}});
	deck.GetCardAt(12).ShowFace();
	deck.GetCardAt(12).movementAllowed = true;
	// Set against the card's face on purpose: the stored movementEnabled is expected to be 1,
	// which shows that the key carries the face flag and not this field.
	deck.GetCardAt(12).movementEnabled = false;
	deck.Save();

	const auto &entries = engine.Store().Snapshot();
	auto at = [&](const std::string &key) { return std::get<int>(entries.at(key)); };
	// The stored count is the deck's cardCount, which ShowSlots did not raise, and not the three
	// slots that are shown.
	EXPECT_EQ(at("pile_CardCount"), 2);
	EXPECT_EQ(at("pile_Card0_cardId"), 3);
	EXPECT_EQ(at("pile_Card0_isFaceUp"), 1);
	EXPECT_EQ(at("pile_Card0_display"), 1);
	EXPECT_EQ(at("pile_Card0_movementAllowed"), 0);
	EXPECT_EQ(at("pile_Card0_movementEnabled"), 1);
	EXPECT_EQ(at("pile_Card1_isFaceUp"), 0);
	EXPECT_EQ(at("pile_Card1_display"), 0);
	EXPECT_EQ(at("pile_Card1_movementEnabled"), 0);
	EXPECT_EQ(at("pile_Card12_cardId"), 9);
	EXPECT_EQ(at("pile_Card12_movementAllowed"), 1);
	EXPECT_EQ(at("pile_Card12_movementEnabled"), 1);
	EXPECT_FALSE(entries.contains("pile_Card2_cardId"));
	// One key for the count and five for each of the three shown slots, 16 in all; hidden slots
	// write nothing.
	EXPECT_EQ(entries.size(), 1u + 3u * 5u);
}

// A deck saved again over its own keys holds just its present cards' keys, in any number of
// slots ("_Card10" sorts before "_Card2"), and no key of a neighbour whose name starts alike.
TEST_F(DeckTest, SavingAgainReplacesOnlyTheDecksOwnKeys)
{
	engine::PreferenceStore &store = engine.Store();
	const std::vector<std::pair<std::string, int>> neighbours = {
		{"pile", 1}, {"pil_Card0_cardId", 2}, {"pileDiscards_Card0_cardId", 3}, {"pilf", 4}};
	for(const auto &[key, value] : neighbours)
		store.SetInt(key, value);
	store.SetInt("pile_Card7_cardId", 99);  // of an older save
	Deck &deck = MakeDeck("pile", 13);
	// Builds the whole store as it must look, neighbours included, so that a surviving old key
	// fails the comparison as surely as a missing one. The cards lie face down and unmovable,
	// hence the zeros.
	auto expected = [&](const std::vector<int> &slots) {
		engine::PreferenceStore::Entries entries;
		for(const auto &[key, value] : neighbours)
			entries.emplace(key, value);
		for(int slot : slots)
		{
			const std::string card = "pile_Card" + std::to_string(slot);
			entries.emplace(card + "_cardId", 20 + slot);
			for(const char *field : {"_display", "_isFaceUp", "_movementAllowed", "_movementEnabled"})
				entries.emplace(card + field, 0);
		}
		entries.emplace("pile_CardCount", static_cast<int>(slots.size()));
		return entries;
	};

	std::vector<int> slots;
	for(int slot = 0; slot < 12; ++slot)
	{
		ShowSlots(deck, {{slot, 20 + slot}});
		slots.push_back(slot);
	}
	deck.cardCount = 12;
	deck.Save();
	EXPECT_EQ(store.Snapshot(), expected(slots));

	// Of the twelve saved slots only 1 stays, and 12 is new. The second save must drop the keys of
	// the eleven others, the two-digit slots 10 and 11 among them.
	for(int slot = 0; slot < 12; ++slot)
		if(slot != 1)
			deck.GetCardAt(slot).HideCard();
	ShowSlots(deck, {{12, 32}});
	deck.cardCount = 2;
	deck.Save();
	EXPECT_EQ(store.Snapshot(), expected({1, 12}));
	// The underscore at the end is part of the family; without it the prefix would also take in
	// the keys of pileDiscards.
	EXPECT_EQ(deck.SavedFamily(), "pile_");
}

TEST_F(DeckTest, RestoreTakesTheFaceFromTheMovementKeyAlone)
{
	struct Case {
		int isFaceUp;
		int movementEnabled;  // the stored face flag
		bool restoredFaceUp;
	};
	// The last two cases let the two stored flags disagree, and the restored face follows
	// movementEnabled both times.
	const Case cases[] = {{1, 1, true}, {0, 0, false}, {1, 0, false}, {0, 1, true}};
	int n = 0;
	for(const Case &c : cases)
	{
		std::string name = "pile" + std::to_string(n++);
		engine::PreferenceStore &store = engine.Store();
		store.SetInt(name + "_CardCount", 1);
		// The card is stored for slot 1 with slot 0 empty, so the restore has to put it back into
		// its own slot and not into the lowest free one.
		store.SetInt(name + "_Card1_cardId", 7);
		store.SetInt(name + "_Card1_isFaceUp", c.isFaceUp);
		store.SetInt(name + "_Card1_display", c.isFaceUp);
		store.SetInt(name + "_Card1_movementAllowed", 1);
		store.SetInt(name + "_Card1_movementEnabled", c.movementEnabled);
		Deck &deck = MakeDeck(name, 3);
		// Set before the restore because the stored key is read as the face: the field itself must
		// keep this value even where the key holds 0.
		deck.GetCardAt(1).movementEnabled = true;
		deck.Restore();
		const DeckCard &card = deck.GetCardAt(1);
		EXPECT_EQ(deck.cardCount, 1);
		EXPECT_EQ(Shown(deck), (std::vector<bool>{false, true, false}));
		EXPECT_EQ(card.cardId, 7);
		EXPECT_EQ(card.isFaceUp, c.restoredFaceUp) << name;
		EXPECT_EQ(card.display, c.restoredFaceUp ? DisplayType::Face : DisplayType::Back) << name;
		EXPECT_TRUE(card.movementAllowed);
		EXPECT_TRUE(card.movementEnabled) << "kept from before the load";
	}
}

TEST_F(DeckTest, ADamagedSaveGetsALogLineAndACleanFallback)
{
	engine::PreferenceStore &store = engine.Store();
	store.SetInt("pile_CardCount", 2);
	store.SetInt("pile_Card0_cardId", 2);
	store.SetInt("pile_Card0_movementEnabled", 1);
	// The fixture cards have no id 999. That slot stays hidden and the count falls from the stored
	// 2 to the 1 card that could be shown.
	store.SetInt("pile_Card1_cardId", 999);
	store.SetInt("pile_Card1_movementEnabled", 1);
	Deck &deck = MakeDeck("pile", 3);
	engine::LogCapture log;
	deck.Restore();
	EXPECT_EQ(log.Count("Deck.Restore() - pile slot 1 holds card id 999"), 1);
	EXPECT_EQ(Shown(deck), (std::vector<bool>{true, false, false}));
	EXPECT_EQ(deck.cardCount, 1);

	// Both counts lie outside 0 to 3 for a deck of three slots, one below and one above. The
	// restore counts the shown cards instead, which gives 1 each time.
	for(int count : {-4, 9})
	{
		std::string name = "counted" + std::to_string(count);
		store.SetInt(name + "_CardCount", count);
		store.SetInt(name + "_Card2_cardId", 3);
		Deck &counted = MakeDeck(name, 3);
		log.Clear();
		counted.Restore();
		EXPECT_EQ(counted.cardCount, 1) << count;
		EXPECT_EQ(log.Count("Deck.Restore() - " + name + " holds a card count of " + std::to_string(count)
							+ " for 3 slots; its 1 shown cards are counted"),
			1);
	}
}

}  // namespace
}  // namespace gridiron::test
