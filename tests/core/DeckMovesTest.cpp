// DeckMovesTest.cpp
// Deck moves and deals on the hand-stepped clock: deals bounded by the cards held and
// compacted first, ids reaching a row top card first, the half-second pause per card of an
// animated move, flights with the drop sound and the slot put back, the card flown to a point
// staying counted, the quit path of an id no slot holds, the one-frame no-ops and the frame
// per card of MoveAllToDeck.
#include "core/Deck.h"

#include "core/DeckCard.h"
#include "core/ObjectAnimator.h"
#include "engine/LogCapture.h"
#include "engine/RoutineHandle.h"
#include "tests/core/DeckTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {
namespace {

// Runs the deck's move routines frame by frame and checks both what moved and how long it took.
// Start runs a routine at once up to its first wait, so a move without waits is finished before
// any step; the others are carried on by Step or StepUntilDone. Source decks are listed bottom
// first but give up their top card first, so the ids arrive in reverse. This quarter second is
// exact in binary and splits each one-second flight leg into four whole frames, which keeps the
// frame counts exact.
constexpr double kQuarter = 0.25;

class DeckMovesTest : public DeckTestScene {
protected:
	// A deck holding the ids face down, bottom first.
	Deck &MakeFilledDeck(
		const std::string &name, int slots, const std::vector<int> &ids, engine::Vec3 position = {})
	{
		Deck &deck = MakeDeck(name, slots, position);
		// AddCard fills the lowest free slot and keeps cardCount, so slot i ends up holding
		// ids[i].
		for(int id : ids)
			deck.AddCard(id, false);
		return deck;
	}

	// The task is moved into the controller, which runs it; the handle returned is only for
	// watching it finish.
	engine::RoutineHandle Start(engine::Task<> task) { return control.StartRoutine(std::move(task), "test"); }

	// Awaits the task and keeps the message of what it threw.
	static engine::Task<> Catching(engine::Task<> task, std::string &what)
	{
		// An exception thrown in the task comes out at the co_await. `what` is held by reference
		// across the waits, so the caller's string must live until the routine is done; it is left
		// unchanged when nothing is thrown.
		try
		{
			co_await task;
		}
		catch(const std::exception &error)
		{
			what = error.what();
		}
	}
};

TEST_F(DeckMovesTest, DealsTakeAtMostTheCardsHeldTopFirst)
{
	struct Case {
		int deal;
		std::vector<int> childIds;
		std::vector<int> leftIds;
	};
	// Asking for 10 of 4 cards takes all four, asking for 2 takes 4 and then 3, and asking for 0
	// leaves both decks as they were.
	const Case cases[] = {{10, {4, 3, 2, 1}, {}}, {2, {4, 3}, {1, 2}}, {0, {}, {1, 2, 3, 4}}};
	int n = 0;
	for(const Case &c : cases)
	{
		std::string name = "source" + std::to_string(n++);
		// Ten slots in the child, so that the cards held, not the free room, limit the deal.
		Deck &child = MakeDeck(name + "Child", 10);
		Deck &source = MakeFilledDeck(name, 6, {1, 2, 3, 4});
		source.childDeck = child.GetObject();
		engine::RoutineHandle deal = Start(source.DealToChildDeck(c.deal, true, false, false));
		EXPECT_TRUE(deal.IsDone()) << "a deal without flights takes no frame";
		EXPECT_EQ(ShownIds(child), c.childIds) << "deal " << c.deal;
		EXPECT_EQ(ShownIds(source), c.leftIds) << "deal " << c.deal;
		EXPECT_EQ(source.cardCount, static_cast<int>(c.leftIds.size()));
		EXPECT_EQ(child.cardCount, static_cast<int>(c.childIds.size()));
		for(int i = 0; i < child.cardCount; ++i)
			EXPECT_TRUE(child.GetCardAt(i).isFaceUp);
	}

	RecordingRow &row = MakeRow("row");
	Deck &empty = MakeDeck("empty", 3);
	empty.childDeck = row.GetObject();
	(void)Start(empty.DealToChildDeck(10, true, true, true));
	// An empty deck still makes one deal to the row, with no ids and the sort flag passed on. The
	// assert guards the index below.
	ASSERT_EQ(row.deals.size(), 1u);
	EXPECT_TRUE(row.deals[0].ids.empty());
	EXPECT_TRUE(row.deals[0].sorted);
}

TEST_F(DeckMovesTest, ADealCompactsTheDeckFirst)
{
	Deck &child = MakeDeck("child", 4);
	Deck &source = MakeDeck("source", 8);
	// Shows ids 1, 2 and 6 in slots 0, 1 and 5, leaving a gap in slots 2 to 4.
	ShowSlots(source, {{0, 1}, {1, 2}, {5, 6}});
	// Turned face up on purpose: the deal asks for face down, and the card must arrive that way
	// whatever side it showed before.
	source.GetCardAt(5).ShowFace();
	// Set by hand to agree with the three slots just shown.
	source.cardCount = 3;
	source.childDeck = child.GetObject();
	(void)Start(source.DealToChildDeck(1, false, false, false));
	EXPECT_EQ(ShownIds(child), (std::vector<int>{6}));
	EXPECT_FALSE(child.GetCardAt(0).isFaceUp);
	// Card 6 closes the gap by moving from slot 5 to slot 2 and is then dealt from there, which
	// leaves slots 0 and 1 shown.
	EXPECT_EQ(Shown(source), (std::vector<bool>{true, true, false, false, false, false, false, false}));
	// The slot left behind by compacting also loses its id, so no old 6 remains in it.
	EXPECT_EQ(source.GetCardAt(5).cardId, -1);
	EXPECT_EQ(source.cardCount, 2);
}

TEST_F(DeckMovesTest, DealToHandSendsTheTopCardsToTheRowWithoutFlights)
{
	RecordingRow &row = MakeRow("row");
	Deck &source = MakeFilledDeck("source", 6, {1, 2, 3, 4, 5});
	// The two flags are only passed on to the row: the deck itself flies nothing, so the routine
	// needs no frame and no drop sounds.
	engine::RoutineHandle deal = Start(source.DealToHand(row, 3, true, true));
	EXPECT_TRUE(deal.IsDone());
	ASSERT_EQ(row.deals.size(), 1u);
	EXPECT_EQ(row.deals[0].ids, (std::vector<int>{5, 4, 3}));
	EXPECT_FALSE(row.deals[0].sorted);
	EXPECT_TRUE(row.deals[0].animate);
	EXPECT_TRUE(row.deals[0].showFaceUp);
	EXPECT_EQ(source.cardCount, 2);
	EXPECT_EQ(sound.drops, 0);
}

TEST_F(DeckMovesTest, AnAnimatedMoveIntoARowPausesHalfASecondPerCard)
{
	RecordingRow &row = MakeRow("row");
	Deck &source = MakeFilledDeck("source", 4, {1, 2, 3});
	source.childDeck = row.GetObject();
	engine::LogCapture log;
	double start = engine.Now();
	engine::RoutineHandle move = Start(source.MoveAllToChildDeck(true, true, true));
	EXPECT_EQ(source.cardCount, 2) << "the first card leaves at once";
	int frames = StepUntilDone(move, 0.1);
	// Three pauses of 0.5 s make 1.5 s, or 15 frames of 0.1 s.
	EXPECT_EQ(frames, 15);
	// The row gets all the ids in a single deal after the last pause, not one deal per card.
	ASSERT_EQ(row.deals.size(), 1u);
	EXPECT_EQ(row.deals[0].ids, (std::vector<int>{3, 2, 1}));
	EXPECT_TRUE(row.deals[0].sorted);
	// 0.1 has no exact binary form, so the summed time may fall a hair short of 1.5; hence the
	// tolerance.
	EXPECT_GE(row.deals[0].time - start, 1.5 - 1e-9);
	EXPECT_EQ(source.cardCount, 0);
	EXPECT_EQ(log.Count("Deck::MoveAllToChildDeck() completed"), 1);

	Deck &quick = MakeFilledDeck("quick", 4, {7, 8});
	quick.childDeck = row.GetObject();
	engine::RoutineHandle now = Start(quick.MoveAllToChildDeck(false, false, false));
	EXPECT_TRUE(now.IsDone());
	ASSERT_EQ(row.deals.size(), 2u);
	EXPECT_EQ(row.deals[1].ids, (std::vector<int>{8, 7}));
	EXPECT_FALSE(row.deals[1].sorted);
}

// Each card flies the lifted path (2 legs of 1 s, then a frame), lands face up as asked, and
// the deck pauses 0.5 s before the next: 4 + 4 + 1 + 2 frames of 0.25 s per card.
TEST_F(DeckMovesTest, AnAnimatedMoveIntoADeckFliesEachCard)
{
	Deck &child = MakeDeck("child", 4, {0.f, 10.f, 0.f});
	Deck &source = MakeFilledDeck("source", 3, {1, 2}, {5.f, 0.f, 0.f});
	source.childDeck = child.GetObject();
	engine::RoutineHandle move = Start(source.MoveAllToChildDeck(true, true, false));
	// Two cards at 11 frames each.
	EXPECT_EQ(StepUntilDone(move, kQuarter), 22);
	EXPECT_EQ(ShownIds(child), (std::vector<int>{2, 1}));
	EXPECT_TRUE(child.GetCardAt(0).isFaceUp);
	EXPECT_TRUE(child.GetCardAt(1).isFaceUp);
	EXPECT_EQ(sound.drops, 2);
	EXPECT_EQ(source.cardCount, 0);
	// The top card flew to the child's lowest free slot and was put back where it began.
	const ObjectAnimator &flown = *source.cards[1]->GetComponent<ObjectAnimator>();
	// The deck stands at x = 5 and its slots are one unit apart, so slot 1 starts at x = 6.
	EXPECT_EQ(flown.startPosition, (engine::Vec3{6.f, 0.f, 0.f}));
	EXPECT_EQ(flown.targetPosition, (engine::Vec3{0.f, 10.f, 0.f}));
	EXPECT_EQ(source.cards[1]->WorldPosition(), (engine::Vec3{6.f, 0.f, 0.f}));
	EXPECT_FALSE(source.cards[1]->IsActiveSelf());
}

TEST_F(DeckMovesTest, AFlightLiftsTheCardToZMinus20First)
{
	Deck &child = MakeDeck("child", 2, {0.f, 10.f, 0.f});
	Deck &source = MakeFilledDeck("source", 2, {1}, {5.f, 3.f, 0.f});
	engine::RoutineHandle move = Start(source.MoveCard(*source.cards[0], child));
	// Four quarter-second frames end exactly on the first leg, where only z has changed; the way
	// to the target comes after.
	Step(4, kQuarter);
	EXPECT_EQ(source.cards[0]->WorldPosition(), (engine::Vec3{5.f, 3.f, -20.f}));
	StepUntilDone(move, kQuarter);
	EXPECT_EQ(source.cards[0]->WorldPosition(), (engine::Vec3{5.f, 3.f, 0.f}));
	// The flight changes neither count, so a caller that wants the card to change decks has to
	// record that itself.
	EXPECT_EQ(source.cardCount, 1) << "MoveCard keeps no books";
	EXPECT_EQ(child.cardCount, 0);
}

TEST_F(DeckMovesTest, MoveCardToPositionLeavesTheCardCounted)
{
	Deck &deck = MakeFilledDeck("deck", 3, {1, 2, 3});
	DeckCard &card = deck.GetCardAt(1);
	card.movementAllowed = true;
	// Starts off so that the check after the move shows the flag being turned on.
	card.movementEnabled = false;
	engine::LogCapture log;
	// One frame, one leg of 4 frames and the frame after it.
	engine::RoutineHandle move = Start(deck.MoveCardToPosition(2, {9.f, 9.f, 0.f}, true));
	EXPECT_EQ(StepUntilDone(move, kQuarter), 6);
	// The log texts say MoveCardToLocation, and position 1 is the slot index of card 2, not its
	// id.
	EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Executing Deck::MoveCardToLocation()",
							   "Moving card at position 1", "Deck::MoveCardToLocation() completed"}));
	// The slot is hidden but its card still counts, so cardCount stays 3 although only two cards
	// show and a search for id 2 finds nothing.
	EXPECT_EQ(deck.cardCount, 3);
	EXPECT_FALSE(deck.cards[1]->IsActiveSelf());
	EXPECT_EQ(deck.cards[1]->WorldPosition(), (engine::Vec3{1.f, 0.f, 0.f}));
	EXPECT_EQ(deck.cards[1]->GetComponent<ObjectAnimator>()->targetPosition, (engine::Vec3{9.f, 9.f, 0.f}));
	EXPECT_TRUE(card.isFaceUp);
	EXPECT_TRUE(card.movementEnabled);
	EXPECT_EQ(sound.drops, 1);
	EXPECT_EQ(deck.GetCardIdxForId(2), -1);

	// DeleteCard still reaches the hidden card by its id and settles the count from 3 to 2, so it
	// belongs after the flight.
	deck.DeleteCard(2);
	EXPECT_EQ(deck.cardCount, 2);
	EXPECT_EQ(ShownIds(deck), (std::vector<int>{1, 3}));
}

TEST_F(DeckMovesTest, MoveCardToObjectFliesToTheObjectsPosition)
{
	Deck &deck = MakeFilledDeck("deck", 2, {1, 2});
	engine::SceneObject &target = Scene().CreateObject("target");
	// Three different non-zero coordinates, so a dropped or swapped one would show in the target.
	target.SetLocalPosition({-4.f, 2.f, 1.f});
	engine::LogCapture log;
	engine::RoutineHandle move = Start(deck.MoveCardToObject(1, target, false));
	StepUntilDone(move, kQuarter);
	EXPECT_EQ(deck.cards[0]->GetComponent<ObjectAnimator>()->targetPosition, target.WorldPosition());
	EXPECT_EQ(log.Count("Deck::MoveCardToObject() completed"), 2);
	EXPECT_EQ(log.Lines().back(), "Deck::MoveCardToObject() completed");
}

TEST_F(DeckMovesTest, FlyingAnIdNoSlotHoldsQuitsTheApplication)
{
	int quits = 0;
	// The hook counts the quit requests, so the test can tell one request from several.
	engine.SetQuitHook([&] { ++quits; });
	Deck &deck = MakeFilledDeck("deck", 2, {1, 2});
	engine::LogCapture log;
	engine::RoutineHandle move = Start(deck.MoveCardToPosition(7, {}, true));
	// The routine waits one frame before it looks for the card, so nothing has happened yet.
	EXPECT_EQ(quits, 0);
	Step();
	EXPECT_TRUE(move.IsDone());
	EXPECT_EQ(quits, 1);
	EXPECT_TRUE(engine.QuitRequested());
	// No completion line follows: the routine ends at the failed search, before any flight.
	EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Executing Deck::MoveCardToLocation()",
							   "Unable to find played card in hand"}));
	EXPECT_EQ(ShownIds(deck), (std::vector<int>{1, 2}));
	EXPECT_EQ(sound.drops, 0);
}

TEST_F(DeckMovesTest, TheUnusedMovesWaitOneFrameAndMoveNothing)
{
	Deck &child = MakeDeck("child", 3);
	Deck &deck = MakeFilledDeck("deck", 3, {1, 2});
	deck.childDeck = child.GetObject();
	// Functions that make the tasks, so that each routine is created only when its own turn comes.
	const std::pair<const char *, std::function<engine::Task<>()>> moves[] = {
		{"MoveTopToChildDeck", [&] { return deck.MoveTopToChildDeck(true, false); }},
		{"MoveCardToChildDeck", [&] { return deck.MoveCardToChildDeck(1, true, false, true); }},
		{"MoveToDeck", [&] { return deck.MoveToDeck(2, child, true, false); }},
	};
	for(const auto &[name, make] : moves)
	{
		engine::RoutineHandle move = Start(make());
		EXPECT_FALSE(move.IsDone()) << name;
		Step();
		EXPECT_TRUE(move.IsDone()) << name;
		EXPECT_EQ(ShownIds(deck), (std::vector<int>{1, 2})) << name;
		EXPECT_EQ(child.cardCount, 0) << name;
	}
}

TEST_F(DeckMovesTest, MoveAllToDeckTakesOneFramePerCard)
{
	Deck &destination = MakeDeck("destination", 5);
	Deck &deck = MakeFilledDeck("deck", 4, {1, 2, 3});
	engine::RoutineHandle move = Start(deck.MoveAllToDeck(destination, true, false));
	// Each card waits for its own frame: after two frames 3 and 2 have crossed, and 1 needs the
	// third.
	Step(2);
	EXPECT_FALSE(move.IsDone());
	EXPECT_EQ(ShownIds(destination), (std::vector<int>{3, 2}));
	Step();
	EXPECT_TRUE(move.IsDone());
	EXPECT_EQ(ShownIds(destination), (std::vector<int>{3, 2, 1}));
	EXPECT_TRUE(destination.GetCardAt(2).isFaceUp);
	EXPECT_EQ(deck.cardCount, 0);
	EXPECT_EQ(destination.cardCount, 3);
	EXPECT_EQ(sound.drops, 0);
}

TEST_F(DeckMovesTest, MoveCardToDeckOfAnUnshownIdChangesNothing)
{
	Deck &destination = MakeDeck("destination", 2);
	Deck &deck = MakeFilledDeck("deck", 3, {1, 2});
	deck.GetCardAt(2).cardId = 5;  // a stale id in a hidden slot
	// 5 stands only in a hidden slot and 9 in none; both must count as not found, so the search
	// may look only at shown slots.
	for(int id : {5, 9})
	{
		engine::RoutineHandle move = Start(deck.MoveCardToDeck(id, destination, true, true, true));
		Step();
		EXPECT_TRUE(move.IsDone());
	}
	EXPECT_EQ(ShownIds(deck), (std::vector<int>{1, 2}));
	EXPECT_EQ(destination.cardCount, 0);
	EXPECT_EQ(sound.drops, 0);
}

TEST_F(DeckMovesTest, AFlightIntoAHiddenDeckLandsOnItsFirstSlot)
{
	Deck &destination = MakeDeck("destination", 3, {0.f, 8.f, 0.f});
	destination.AddCard(4, false);
	// Hidden only after card 4 has taken slot 0, so the first free slot is slot 1.
	destination.GetObject().SetActive(false);
	Deck &deck = MakeFilledDeck("deck", 2, {1});
	engine::RoutineHandle move = Start(deck.MoveCardToDeck(1, destination, false, true, true));
	StepUntilDone(move, kQuarter);
	// The flight aims at slot 0, at x = 0, although the card is then stored in slot 1, behind card
	// 4.
	EXPECT_EQ(deck.cards[0]->GetComponent<ObjectAnimator>()->targetPosition, (engine::Vec3{0.f, 8.f, 0.f}));
	EXPECT_EQ(ShownIds(destination), (std::vector<int>{4, 1}));
	EXPECT_EQ(deck.cardCount, 0);
	EXPECT_EQ(sound.drops, 1);
}

TEST_F(DeckMovesTest, MovesIntoAFullDeckOrWithoutAChildFail)
{
	// One slot, already taken, so any further card finds no room.
	Deck &full = MakeFilledDeck("full", 1, {9});
	Deck &deck = MakeFilledDeck("deck", 2, {1, 2});
	struct Case {
		const char *name;
		std::function<engine::Task<>()> make;
		std::string message;
	};
	const Case cases[] = {
		{"deal without a child", [&] { return deck.DealToChildDeck(1, false, false, false); },
			"Deck.DealToChildDeck() - deck has no child deck or row"},
		{"move all without a child", [&] { return deck.MoveAllToChildDeck(false, false, false); },
			"Deck.MoveAllToChildDeck() - deck has no child deck or row"},
		{"flight into a full deck", [&] { return deck.MoveCardToDeck(2, full, false, true, true); },
			"Unable to find free slot in deck for card addition"},
		{"move into a full deck", [&] { return deck.MoveCardToDeck(2, full, false, false, true); },
			"Unable to find free slot in deck for card addition"},
	};
	for(const Case &c : cases)
	{
		std::string what;
		// Catching turns the exception into text, so the routine ends normally and StepUntilDone
		// can wait for it.
		engine::RoutineHandle run = Start(Catching(c.make(), what));
		StepUntilDone(run);
		EXPECT_EQ(what, c.message) << c.name;
		// The four cases share this deck, so a card must not leave it before the destination slot
		// is found; one lost in an early case would fail the later ones too.
		EXPECT_EQ(ShownIds(deck), (std::vector<int>{1, 2})) << c.name;
		EXPECT_EQ(deck.cardCount, 2) << c.name;
	}
}

}  // namespace
}  // namespace gridiron::test
