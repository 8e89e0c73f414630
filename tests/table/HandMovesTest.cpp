// HandMovesTest.cpp
// Single-card moves of a row on the hand-stepped clock: deletes closing the gap from both
// sides, insertions at a position or at a card, reordering by move-insert, flights that leave
// the card hidden in its slot, moves into a deck, and whole rows moved into a deck with and
// without flights.
#include "table/PlayerHand.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/ObjectAnimator.h"
#include "engine/LogCapture.h"
#include "engine/RigidBody.h"
#include "engine/RoutineHandle.h"
#include "tests/table/HandTestScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

class HandMovesTest : public HandTestScene {
protected:
	// A row of ids 1 to 5 dealt into an empty row: from the left 5, 3, 1, 2, 4 at -2 to +2
	// slots.
	PlayerHand &MakeFive(const std::string &name = rowNames::kPlayer1Hand)
	{
		PlayerHand &row = MakeRow(name);
		Deal(row, Range(5));
		return row;
	}
	// Local x in slots by card id.
	static std::map<int, float> SlotsById(const PlayerHand &row)
	{
		std::map<int, float> slots;
		for(const auto &card : row.cards)
			slots[card->cardId] = card->GetObject().LocalPosition().x / kSlot;
		return slots;
	}
	static void ExpectSlotsById(
		const PlayerHand &row, const std::map<int, float> &expected, const std::string &what)
	{
		std::map<int, float> actual = SlotsById(row);
		ASSERT_EQ(actual.size(), expected.size()) << what;
		for(const auto &[id, slot] : expected)
		{
			ASSERT_TRUE(actual.count(id)) << what << ": card " << id << " missing";
			EXPECT_NEAR(actual[id], slot, 1e-4) << what << ": card " << id;
		}
	}
	// Lets every card animation of the row run out.
	void Settle(PlayerHand &row)
	{
		for(int i = 0; i < 200 && row.AnyCardAnimating(); ++i)
			Step();
		EXPECT_FALSE(row.AnyCardAnimating());
	}
};

TEST_F(HandMovesTest, DeletingACardClosesTheGapFromBothSides)
{
	struct Case {
		int deleted;
		std::map<int, float> after;
	};
	const Case cases[] = {
		{1, {{5, -1.5f}, {3, -0.5f}, {2, 0.5f}, {4, 1.5f}}},  // the middle card
		{5, {{3, -1.5f}, {1, -0.5f}, {2, 0.5f}, {4, 1.5f}}},  // the leftmost card
	};
	int n = 0;
	for(const Case &c : cases)
	{
		std::string what = "deleting card " + std::to_string(c.deleted);
		PlayerHand &row = MakeFive("row" + std::to_string(n++));
		auto &body = row.GetObject().AddComponent<engine::RigidBody>();
		engine::SceneObject &deletedObject = row.GetCardForId(c.deleted)->GetObject();
		engine::RoutineHandle deletion = Start(row.DeleteCard(*row.GetCardForId(c.deleted)));
		EXPECT_EQ(row.GetCardCount(), 4) << what;
		EXPECT_TRUE(deletedObject.IsDestroyed());
		EXPECT_TRUE(body.IsKinematic());
		EXPECT_FALSE(deletion.IsDone()) << "the gap closes with an animation";
		int frames = StepUntilDone(deletion);
		// 0.6 s of animation, then one more frame.
		EXPECT_GE(frames, 37) << what;
		EXPECT_LE(frames, 39) << what;
		ExpectSlotsById(row, c.after, what);
		EXPECT_FALSE(body.IsKinematic());
	}
}

TEST_F(HandMovesTest, InsertingMovesTheTargetAndItsLeftNeighboursOneSlotLeft)
{
	PlayerHand &row = MakeFive();
	engine::Vec3 thirdPlace = row.GetCardAtPosition(3).GetObject().WorldPosition();
	engine::RoutineHandle insertion = Start(row.AddCardAtPosition(9, true, false, 3));
	ASSERT_EQ(row.GetCardCount(), 6);
	DeckCard &added = *row.cards.back();
	EXPECT_EQ(added.GetObject().GetName(), "HandCard 6");
	EXPECT_EQ(added.GetObject().WorldPosition(), thirdPlace);
	EXPECT_FALSE(added.isFaceUp);
	StepUntilDone(insertion);
	ExpectSlotsById(row, {{5, -3.f}, {3, -2.f}, {1, -1.f}, {9, 0.f}, {2, 1.f}, {4, 2.f}}, "inserted at 3");

	// At a card of the row: the position of its id (card 2 stands fifth now).
	engine::RoutineHandle atCard = Start(row.AddCardAtCardPosition(10, true, true, *row.GetCardForId(2)));
	StepUntilDone(atCard);
	EXPECT_EQ(row.cards.back()->GetObject().GetName(), "HandCard 7");
	EXPECT_NEAR(row.GetCardForId(10)->GetObject().LocalPosition().x / kSlot, 1.f, 1e-4);
	EXPECT_NEAR(row.GetCardForId(2)->GetObject().LocalPosition().x / kSlot, 0.f, 1e-4);

	std::string what;
	DeckCard &stranger = cardTemplate;
	stranger.cardId = 19;
	(void)Start(Catching(row.AddCardAtCardPosition(11, false, true, stranger), what));
	EXPECT_FALSE(what.empty()) << "a card the row does not hold is out of range";
	(void)Start(Catching(row.AddCardAtPosition(11, false, true, 8), what));
	EXPECT_NE(what.find("position 8"), std::string::npos);
	EXPECT_EQ(row.GetCardCount(), 7);
}

TEST_F(HandMovesTest, SwappingMovesTheDraggedCardIntoTheOtherCardsSlot)
{
	struct Case {
		int from;  // positions from the left
		int onto;
		std::map<int, float> after;
	};
	const Case cases[] = {
		{1, 4, {{5, 1.f}, {3, -2.f}, {1, -1.f}, {2, 0.f}, {4, 2.f}}},
		{4, 1, {{2, -2.f}, {5, -1.f}, {3, 0.f}, {1, 1.f}, {4, 2.f}}},
		{3, 3, {{5, -2.f}, {3, -1.f}, {1, 0.f}, {2, 1.f}, {4, 2.f}}},
	};
	int n = 0;
	for(const Case &c : cases)
	{
		std::string what = std::to_string(c.from) + " onto " + std::to_string(c.onto);
		PlayerHand &row = MakeFive("row" + std::to_string(n++));
		DeckCard &card1 = row.GetCardAtPosition(c.from);
		DeckCard &card2 = row.GetCardAtPosition(c.onto);
		engine::RoutineHandle swap = Start(row.SwapCards(card1, card2));
		EXPECT_FALSE(swap.IsDone()) << what;
		Step();
		EXPECT_TRUE(swap.IsDone()) << "a swap takes one frame: " << what;
		EXPECT_TRUE(card1.movementEnabled);
		Settle(row);
		ExpectSlotsById(row, c.after, what);
	}
}

TEST_F(HandMovesTest, AFlightLeavesTheCardHiddenInItsSlot)
{
	PlayerHand &row = MakeFive();
	for(const auto &card : row.cards)
		card->ShowBack();
	DeckCard &card = *row.GetCardForId(2);
	engine::Vec3 slot = card.GetObject().WorldPosition();

	// Without a flight the card only turns face up.
	engine::RoutineHandle turn = Start(row.MoveCardToPosition(card, {30.f, 10.f, 0.f}, true, false));
	EXPECT_TRUE(turn.IsDone());
	EXPECT_TRUE(card.isFaceUp);
	EXPECT_EQ(card.GetObject().WorldPosition(), slot);

	engine::SceneObject &target = Scene().CreateObject("normalPlayTarget");
	target.SetLocalPosition({30.f, 10.f, 0.f});
	engine::RoutineHandle flight = Start(row.MoveCardToObject(card, target, false, true));
	Step(30);
	EXPECT_TRUE(row.AnyCardAnimating()) << "a flight counts as the row animating";
	EXPECT_FALSE(flight.IsDone());
	int frames = StepUntilDone(flight);
	// One leg of moveSpeed (1 s), then the flight's closing frame.
	EXPECT_GE(30 + frames, 61);
	EXPECT_LE(30 + frames, 63);
	EXPECT_FALSE(card.GetObject().IsActiveSelf());
	EXPECT_EQ(card.GetObject().WorldPosition(), slot);
	EXPECT_EQ(card.GetObject().GetComponent<ObjectAnimator>()->startPosition, slot);
	EXPECT_EQ(row.GetCardForId(2), &card) << "still in the row";
}

TEST_F(HandMovesTest, MovingACardIntoADeckFliesAddsAndDeletes)
{
	PlayerHand &row = MakeFive();
	Deck &deck = MakeDeck("player1InPlayDiscards", 3, {40.f, 0.f, 0.f});
	DeckCard &card = *row.GetCardForId(3);

	engine::RoutineHandle stay = Start(row.MoveCardToDeck(card, deck, true, false, false));
	EXPECT_TRUE(stay.IsDone());
	EXPECT_EQ(row.GetCardCount(), 5);
	EXPECT_EQ(deck.cardCount, 0);

	engine::RoutineHandle move = Start(row.MoveCardToDeck(card, deck, true, true, true));
	Step(30);
	EXPECT_EQ(deck.cardCount, 0) << "the card is added when its flight has ended";
	StepUntilDone(move);
	EXPECT_EQ(deck.cardCount, 1);
	EXPECT_EQ(deck.GetTopCardId(), 3);
	EXPECT_TRUE(deck.GetCardAt(0).isFaceUp);
	EXPECT_EQ(row.GetCardForId(3), nullptr);
	ExpectSlotsById(row, {{5, -1.5f}, {1, -0.5f}, {2, 0.5f}, {4, 1.5f}}, "after the move");
}

TEST_F(HandMovesTest, MovingTheWholeRowLeavesOnlyHiddenCards)
{
	PlayerHand &row = MakeFive();
	Deck &deck = MakeDeck("player1Deck", 10);
	row.GetCardForId(1)->GetObject().SetActive(false);
	engine::LogCapture log;
	engine::RoutineHandle move = Start(row.MoveAllToDeck(deck, false, false));
	StepUntilDone(move);
	EXPECT_EQ(deck.cardCount, 4);
	ASSERT_EQ(row.GetCardCount(), 1);
	EXPECT_EQ(row.cards[0]->cardId, 1);
	EXPECT_TRUE(log.Contains("Executing PlayerHand.MoveAllToDeck()"));
	EXPECT_TRUE(log.Contains("PlayerHand.MoveAllToDeck() - Card Count = 5"));
	EXPECT_TRUE(log.Contains("PlayerHand.MoveAllToDeck() - Moving card index = 0"));

	// With flights all cards fly at once; the move ends once every card is in the deck.
	PlayerHand &flown = MakeFive(rowNames::kPlayer2Hand);
	Deck &target = MakeDeck("player2Deck", 10, {0.f, 30.f, 0.f});
	engine::RoutineHandle flight = Start(flown.MoveAllToDeck(target, false, true));
	int frames = StepUntilDone(flight);
	EXPECT_LE(frames, 110) << "the flights run side by side";
	EXPECT_EQ(flown.GetCardCount(), 0);
	EXPECT_EQ(target.cardCount, 5);
}

}  // namespace
}  // namespace gridiron::test
