// PlayerHandDealTest.cpp
// Laying out and dealing a row on the hand-stepped clock: the start place at the view's
// bottom, the placement table of deals into empty and held rows, card names and height,
// animated deals waiting for the row to come to rest, the sorted deal, saved audibles that
// stay undraggable, the positional queries and masking.
#include "table/PlayerHand.h"

#include "core/DeckCard.h"
#include "engine/LogCapture.h"
#include "engine/QuadRenderer.h"
#include "engine/RigidBody.h"
#include "engine/RoutineHandle.h"
#include "table/DraftDiscards.h"
#include "table/DraftPool.h"
#include "table/InjuryDraftPool.h"
#include "tests/table/HandTestScene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using HandTypes = PlayerHand::HandTypes;
using Players = GameControl::Players;

// Each test makes a row with MakeRow, deals into it and reads back the row's card list and the
// cards' places. Deal is used where only the outcome matters. ReceiveDeal and ReceiveDealSorted
// are started as routines where waiting, sorting or failure matters, and the clock is then stepped
// by hand. List order and position on the table differ: a deal appends to the list, while cards
// spread out from the middle, until a positional query sorts the list. Place checks therefore
// compare slots in list order, so an extra query before them would change what they see.
class PlayerHandDealTest : public HandTestScene {};

TEST_F(PlayerHandDealTest, APlainRowStartsHalfACardAboveTheViewsBottomAndDraftRowsStayPut)
{
	// Capturing starts before the row is made, because the camera and height lines are expected
	// from its start.
	engine::LogCapture log;
	PlayerHand &hand = MakeRow(rowNames::kPlayer1Hand);
	EXPECT_FLOAT_EQ(hand.screenHeight, 28.f);
	EXPECT_FLOAT_EQ(hand.screenWidth, kViewWidth);
	// With the view centred on y 0, its bottom is at -14, so half a card above it is -14 +
	// kCardHeight / 2, which is the value here.
	EXPECT_FLOAT_EQ(hand.GetObject().LocalPosition().y, -(28.f - kCardHeight) / 2.f);
	EXPECT_EQ(hand.origHandPosition, hand.GetObject().WorldPosition());
	EXPECT_TRUE(log.Contains("Camera width = 44.8"));
	EXPECT_TRUE(log.Contains("Camera height = 28"));
	EXPECT_TRUE(log.Contains("Player Hand Height = 6"));

	const engine::Vec3 placed{3.f, 5.f, 0.f};
	std::vector<PlayerHand *> draftRows;
	for(const char *name : {rowNames::kDraftPool1, rowNames::kDraftDiscards, rowNames::kInjuryDraftPool})
	{
		engine::SceneObject &object = Scene().CreateObject(name);
		object.SetLocalPosition(placed);
		PlayerHand *row = nullptr;
		if(std::string(name) == rowNames::kDraftPool1)
			row = &object.AddComponent<DraftPool>();
		else if(std::string(name) == rowNames::kDraftDiscards)
			row = &object.AddComponent<DraftDiscards>();
		else
			row = &object.AddComponent<InjuryDraftPool>();
		row->cardTemplate = cardTemplate;
		draftRows.push_back(row);
	}
	// The draft rows are read only after a frame has run, so a move made at their start would show
	// up here.
	Step();
	for(const PlayerHand *row : draftRows)
	{
		EXPECT_EQ(row->GetObject().WorldPosition(), placed) << row->GetObject().GetName();
		EXPECT_EQ(row->origHandPosition, placed);
		EXPECT_FLOAT_EQ(row->screenWidth, kViewWidth);
	}
}

TEST_F(PlayerHandDealTest, DealsFollowThePlacementTable)
{
	// x in slots. Held cards come from a deal into the empty row, so they stand where its
	// first row of the table puts them.
	struct Case {
		int held;
		int dealt;
		std::vector<float> heldAfter;
		std::vector<float> newCards;
	};
	// Both blocks stay centred as one row: held cards move left by half the number dealt, and the
	// new block is centred at half the number held. With 4 held and 3 dealt, the held cards go
	// from 0.5, -0.5, 1.5, -1.5 to -1, -2, 0, -3, and the new ones centre on 2. Their order around
	// that centre varies: 2, 3, 1 here, but 1.5, 0.5, 2.5 after 3 held cards.
	const Case cases[] = {
		{0, 10, {}, {0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 3.5f, -3.5f, 4.5f, -4.5f}},
		{0, 3, {}, {0.f, 1.f, -1.f}},
		{10, 1, {0.f, -1.f, 1.f, -2.f, 2.f, -3.f, 3.f, -4.f, 4.f, -5.f}, {5.f}},
		{4, 3, {-1.f, -2.f, 0.f, -3.f}, {2.f, 3.f, 1.f}},
		{3, 3, {-1.5f, -0.5f, -2.5f}, {1.5f, 0.5f, 2.5f}},
	};
	int n = 0;
	for(const Case &c : cases)
	{
		std::string what = std::to_string(c.held) + " held, " + std::to_string(c.dealt) + " dealt";
		// A row of its own per case keeps the cards of earlier cases out of the count.
		PlayerHand &row = MakeRow("row" + std::to_string(n++));
		if(c.held > 0)
			Deal(row, Range(c.held));
		std::vector<int> dealt;
		// Ids go on after the held ones, so 4 held and 3 dealt gives 5, 6, 7 and no duplicates.
		for(int k = 1; k <= c.dealt; ++k)
			dealt.push_back(c.held + k);
		Deal(row, dealt);
		std::vector<float> slots = ListSlots(row);
		// The list holds the old cards first, so c.held is the point where it splits into held and
		// new.
		ExpectSlots(std::vector<float>(slots.begin(), slots.begin() + c.held), c.heldAfter, what + ", held");
		ExpectSlots(std::vector<float>(slots.begin() + c.held, slots.end()), c.newCards, what + ", new");
		for(int i = 0; i < row.GetCardCount(); ++i)
		{
			const engine::SceneObject &card = row.cards[static_cast<std::size_t>(i)]->GetObject();
			// Numbering runs on over both deals: the first new card in a row of 4 is "HandCard 4".
			EXPECT_EQ(card.GetName(), "HandCard " + std::to_string(i)) << what;
			EXPECT_EQ(card.GetParent(), &row.GetObject());
			EXPECT_FLOAT_EQ(card.LocalPosition().y, 11.3f);
			EXPECT_EQ(card.LocalPosition().z, 0.f);
		}
	}
}

TEST_F(PlayerHandDealTest, NewCardsAreFacedMovableCopiesOfTheTemplate)
{
	PlayerHand &hand = MakeRow(rowNames::kPlayer2Hand, HandTypes::PlayerHand, Players::Player2);
	Deal(hand, {4, 5}, false);
	for(const auto &card : hand.cards)
	{
		EXPECT_NE(dynamic_cast<TeamDeckCard *>(card.Get()), nullptr) << "the template's kind";
		EXPECT_EQ(card->cardDictionary, &dictionary);
		EXPECT_FALSE(card->isFaceUp);
		EXPECT_TRUE(card->GetObject().IsActiveSelf());
		EXPECT_TRUE(card->movementEnabled);
	}
	EXPECT_EQ(hand.cards[0]->GetObject().GetComponent<engine::QuadRenderer>()->backTexture, "Back");

	PlayerHand &saved = MakeRow(rowNames::kPlayer1SavedAudible, HandTypes::SavedAudible);
	Deal(saved, {7});
	ASSERT_EQ(saved.GetCardCount(), 1);
	EXPECT_TRUE(saved.cards[0]->isFaceUp);
	// movementAllowed is the lasting lock and movementEnabled the current state. EnableMovement
	// leaves a card locked while the first is false, as the repeated call below confirms.
	EXPECT_FALSE(saved.cards[0]->movementAllowed);
	EXPECT_FALSE(saved.cards[0]->movementEnabled) << "still locked after the deal's EnableMovement";
	saved.EnableMovement();
	EXPECT_FALSE(saved.cards[0]->movementEnabled);
}

TEST_F(PlayerHandDealTest, AnAnimatedDealMovesEveryCardAndHoldsTheRowStill)
{
	PlayerHand &hand = MakeRow(rowNames::kPlayer1Hand);
	// The body shows whether the deal holds the row still: kinematic while the cards move, and
	// released when it ends.
	auto &body = hand.GetObject().AddComponent<engine::RigidBody>();
	Deal(hand, Range(4));
	engine::RoutineHandle deal = Start(hand.ReceiveDeal({5, 6}, true, true));
	EXPECT_FALSE(deal.IsDone());
	EXPECT_TRUE(body.IsKinematic());
	EXPECT_TRUE(hand.AnyCardAnimating());
	for(const auto &card : hand.cards)
		EXPECT_FALSE(card->movementEnabled) << "no card can be picked up during the deal";
	int frames = StepUntilDone(deal);
	// The moves take 0.6 s; the deal ends in the frame after they complete.
	EXPECT_GE(frames, 36);
	// 0.6 s is 36 frames of a sixtieth of a second, and the upper bound leaves room for the frame
	// in which the routine sees the moves finished.
	EXPECT_LE(frames, 38);
	// Four held cards at 0.5, -0.5, 1.5, -1.5 move left by 1 for the two new ones, which centre on
	// 2.
	ExpectSlots(ListSlots(hand), {-0.5f, -1.5f, 0.5f, -2.5f, 2.5f, 1.5f}, "after the animated deal");
	EXPECT_FALSE(body.IsKinematic());
	for(const auto &card : hand.cards)
		EXPECT_TRUE(card->movementEnabled);
}

TEST_F(PlayerHandDealTest, ADealWaitsUntilTheRowsEarlierAnimationHasEnded)
{
	PlayerHand &hand = MakeRow(rowNames::kPlayer1Hand);
	engine::RoutineHandle first = Start(hand.ReceiveDeal({1, 2, 3}, true, true));
	engine::RoutineHandle second = Start(hand.ReceiveDeal({4}, true, true));
	EXPECT_EQ(hand.GetCardCount(), 3) << "the second deal makes no card while the first animates";
	// Twenty frames are well short of the 36 that the first deal's moves take, so the second must
	// still be waiting.
	Step(20);
	EXPECT_EQ(hand.GetCardCount(), 3);
	StepUntilDone(first);
	StepUntilDone(second);
	// The first three stood at 0, 1, -1 and moved left by half a slot, which leaves 1.5 for the
	// fourth. This holds only if the second deal started from the cards' final places.
	ExpectSlots(ListSlots(hand), {-0.5f, 0.5f, -1.5f, 1.5f}, "both deals");
	EXPECT_EQ(hand.cards[3]->GetObject().GetName(), "HandCard 3");
}

TEST_F(PlayerHandDealTest, TheSortedDealGroupsMaulPassRunAndDropsCardsWithoutADefence)
{
	// Ids 1, 3, 5, 8: Run, Maul, Pass, Pass; id 9 becomes a card without a defensive play.
	PlayerCardDictionary cards = MakeRowFixtureCards();
	std::vector<PlayerCard> records;
	for(int id = 1; id <= 20; ++id)
		records.push_back(cards.GetCard(id));
	// Records are indexed from 0, so index 8 is id 9.
	records[8].defensivePlays.defensivePlayType = PlayerCard::PlayType::None;
	// The cards point at this member, so its content is replaced and its address stays the same.
	dictionary = PlayerCardDictionary(records);
	PlayerHand &hand = MakeRow(rowNames::kPlayer1Hand);
	engine::RoutineHandle deal = Start(hand.ReceiveDealSorted({1, 3, 9, 5, 8, 4}, true, false));
	EXPECT_TRUE(deal.IsDone());
	// Maul 3 comes first, then Pass 5 and 8, then Run 1 and 4. Within a group the dealt order is
	// kept, and 9 is gone.
	EXPECT_EQ(LeftToRight(hand), (std::vector<int>{3, 5, 8, 1, 4}));
	for(const auto &card : hand.cards)
		EXPECT_TRUE(card->isFaceUp);

	PlayerHand &other = MakeRow("unknownCards");
	std::string what;
	(void)Start(Catching(other.ReceiveDealSorted({1, 99}, true, false), what));
	EXPECT_NE(what.find("99"), std::string::npos) << "the dictionary's lookup failure ends the sorted deal";
	// Id 1 is valid, yet it is not dealt either: the failed lookup ends the deal before a card is
	// made.
	EXPECT_EQ(other.GetCardCount(), 0);
}

TEST_F(PlayerHandDealTest, PositionalQueriesSortTheListLeftToRight)
{
	PlayerHand &hand = MakeRow(rowNames::kPlayer1Hand);
	Deal(hand, {1, 2, 3, 4, 5});
	// Dealt order stands at 0, +1, -1, +2, -2 slots.
	EXPECT_EQ(ListIds(hand), (std::vector<int>{1, 2, 3, 4, 5}));
	// Asking for an end card reorders hand.cards itself, so indexes taken before the call may name
	// other cards afterwards.
	EXPECT_EQ(hand.GetLeftmostCard().cardId, 5);
	EXPECT_EQ(ListIds(hand), (std::vector<int>{5, 3, 1, 2, 4})) << "left to right after the question";
	EXPECT_EQ(hand.GetRightmostCard().cardId, 4);
	// Positions count from 1 at the left, so the middle card of five is 3.
	EXPECT_EQ(hand.GetPositionForCard(*hand.GetCardForId(1)), 3);
	// After the sort, index 1 held id 3. Renaming it gives two cards with id 2, at indexes 1 and
	// 3.
	hand.cards[1]->cardId = 2;
	EXPECT_EQ(hand.GetCardForId(2), hand.cards[1].Get()) << "the first in list order";
	DeckCard &stranger = cardTemplate;
	stranger.cardId = 17;
	EXPECT_EQ(hand.GetPositionForCard(stranger), -1);
	EXPECT_EQ(hand.GetCardForId(17), nullptr);
	// Valid positions are 1 to 5, so these are the nearest values outside on either side.
	for(int position : {0, 6})
		EXPECT_THROW(hand.GetCardAtPosition(position), std::out_of_range) << position;
	PlayerHand &empty = MakeRow("emptyRow");
	EXPECT_THROW(empty.GetLeftmostCard(), std::out_of_range);
}

TEST_F(PlayerHandDealTest, MaskingDimsAndLocksEveryCardUntilMovementReturns)
{
	PlayerHand &hand = MakeRow(rowNames::kPlayer1Hand);
	Deal(hand, {1, 2});
	hand.DisableMovement(true);
	for(const auto &card : hand.cards)
	{
		EXPECT_FLOAT_EQ(card->GetObject().GetComponent<engine::QuadRenderer>()->alpha, 0.5f);
		EXPECT_FALSE(card->movementEnabled);
	}
	// EnableMovement undoes the dimming as well as the lock, so no separate unmask call is needed.
	hand.EnableMovement();
	for(const auto &card : hand.cards)
	{
		EXPECT_FLOAT_EQ(card->GetObject().GetComponent<engine::QuadRenderer>()->alpha, 1.f);
		EXPECT_TRUE(card->movementEnabled);
	}
	// Without masking, the cards are locked but keep their full alpha.
	hand.DisableMovement(false);
	EXPECT_FLOAT_EQ(hand.cards[0]->GetObject().GetComponent<engine::QuadRenderer>()->alpha, 1.f);
	EXPECT_FALSE(hand.cards[0]->movementEnabled);

	// Taken before the delete, since the list is empty afterwards and could not lead to the
	// object.
	engine::SceneObject *first = &hand.cards[0]->GetObject();
	hand.DeleteAllCards();
	EXPECT_EQ(hand.GetCardCount(), 0);
	EXPECT_TRUE(first->IsDestroyed());
}

}  // namespace
}  // namespace gridiron::test
