// PlayerHandSaveTest.cpp
// A row's stored keys: the key families under the row's object name, the round trip per hand
// type (player 1's hand face up and player 2's face down unless the computer's cards are shown,
// both in the order they were saved in; saved audibles, draft pools, and nothing for draft
// discards), a restore adding to the cards held, and damaged saves read back without a crash.
#include "table/PlayerHand.h"

#include "core/DeckCard.h"
#include "engine/LogCapture.h"
#include "engine/PreferenceStore.h"
#include "engine/RoutineHandle.h"
#include "tests/table/HandTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using HandTypes = PlayerHand::HandTypes;
using Players = GameControl::Players;

class PlayerHandSaveTest : public HandTestScene {
protected:
	engine::PreferenceStore &Store() { return engine.Store(); }

	// Saves the row, empties it and forgets its kind, then restores it.
	void SaveAndRestore(PlayerHand &row)
	{
		row.Save();
		row.DeleteAllCards();
		row.handType = HandTypes::None;
		engine::RoutineHandle restore = Start(row.Restore());
		ASSERT_TRUE(restore.IsDone()) << "a restore deals without animation";
	}
	static std::vector<bool> FaceUp(const PlayerHand &row)
	{
		std::vector<bool> up;
		for(const auto &card : row.cards)
			up.push_back(card->isFaceUp);
		return up;
	}
};

TEST_F(PlayerHandSaveTest, SaveWritesTheRowsKeysUnderItsObjectName)
{
	PlayerHand &hand = MakeRow(rowNames::kPlayer1Hand);
	Deal(hand, {4, 9});
	hand.Save();
	EXPECT_EQ(Store().GetInt("player1HandhandType", -9), 0);
	EXPECT_EQ(Store().GetInt("player1Handplayer", -9), 1);
	EXPECT_EQ(Store().GetInt("player1Hand_CardCount", -9), 2);
	// Card keys by index in the row's order from the left (a deal lays out from the middle).
	EXPECT_EQ(Store().GetInt("player1Hand_Card0_cardId", -9), 9);
	EXPECT_EQ(Store().GetInt("player1Hand_Card1_cardId", -9), 4);
	EXPECT_EQ(Store().GetInt("player1Hand_Card1_isFaceUp", -9), 1);
	EXPECT_EQ(Store().GetInt("player1Hand_Card1_display", -9), 1);
	EXPECT_EQ(Store().GetInt("player1Hand_Card1_movementAllowed", -9), 1);
	EXPECT_EQ(Store().GetInt("player1Hand_Card1_movementEnabled", -9), 1);
	EXPECT_FALSE(Store().HasKey("player1Hand_Card2_cardId"));
}

// Saved again with fewer cards, the row keeps no key of the cards it no longer holds, and
// the next save with more cards after it builds their keys in order past "_Card9".
TEST_F(PlayerHandSaveTest, SavingAgainLeavesJustTheRowsPresentCards)
{
	PlayerHand &hand = MakeRow(rowNames::kPlayer1Hand);
	auto rowKeys = [&] {
		std::vector<std::string> keys;
		for(const auto &entry : Store().Snapshot())
			if(entry.first.starts_with(hand.SavedFamily()))
				keys.push_back(entry.first);
		return keys;
	};
	Store().SetInt("player1", 5);
	for(const std::vector<int> &ids : {Range(12), std::vector<int>{4, 9}, Range(14)})
	{
		hand.DeleteAllCards();
		Deal(hand, ids);
		hand.Save();
		EXPECT_EQ(rowKeys().size(), 3 + 5 * ids.size());
		EXPECT_EQ(Store().GetInt("player1Hand_CardCount"), static_cast<int>(ids.size()));
		EXPECT_TRUE(Store().HasKey("player1Hand_Card" + std::to_string(ids.size() - 1) + "_movementEnabled"));
		EXPECT_FALSE(Store().HasKey("player1Hand_Card" + std::to_string(ids.size()) + "_cardId"));
	}
	EXPECT_EQ(Store().GetInt("player1"), 5) << "a key outside the row's family";
}

TEST_F(PlayerHandSaveTest, EachHandTypeComesBackAsItsRestoreDeals)
{
	// Ids 1 to 6 defend Run, Pass, Maul, Run, Pass, Maul.
	struct Case {
		const char *name;
		HandTypes type;
		Players owner;
		bool aiTesting;
		std::vector<int> restored;  // list order after the restore
		std::vector<bool> faceUp;
	};
	const std::vector<bool> up(6, true);
	const std::vector<bool> down(6, false);
	const Case cases[] = {
		// The human's hand too comes back in its own order, not sorted by play type again.
		{rowNames::kPlayer1Hand, HandTypes::PlayerHand, Players::Player1, false, {1, 2, 3, 4, 5, 6}, up},
		{rowNames::kPlayer2Hand, HandTypes::PlayerHand, Players::Player2, false, {1, 2, 3, 4, 5, 6}, down},
		{"player2HandShown", HandTypes::PlayerHand, Players::Player2, true, {1, 2, 3, 4, 5, 6}, up},
		{rowNames::kPlayer1SavedAudible, HandTypes::SavedAudible, Players::Player1, false, {1, 2, 3, 4, 5, 6},
			up},
		{rowNames::kPlayer2SavedAudible, HandTypes::SavedAudible, Players::Player2, false, {1, 2, 3, 4, 5, 6},
			down},
		{rowNames::kDraftPool2, HandTypes::DraftPool, Players::Player2, false, {1, 2, 3, 4, 5, 6}, up},
		{rowNames::kDraftDiscards, HandTypes::DraftDiscards, Players::Player1, false, {}, {}},
	};
	for(const Case &c : cases)
	{
		control.aiTesting = c.aiTesting;
		PlayerHand &row = MakeRow(c.name, c.type, c.owner);
		Deal(row, Range(6), false);
		SaveAndRestore(row);
		EXPECT_EQ(row.handType, c.type) << c.name;
		EXPECT_EQ(row.player, c.owner) << c.name;
		EXPECT_EQ(ListIds(row), c.restored) << c.name;
		EXPECT_EQ(FaceUp(row), c.faceUp) << c.name;
	}
}

TEST_F(PlayerHandSaveTest, ARestoreAddsToTheCardsHeld)
{
	PlayerHand &pool = MakeRow(rowNames::kDraftPool1, HandTypes::DraftPool);
	Deal(pool, {1, 2});
	pool.Save();
	Deal(pool, {7});
	engine::RoutineHandle restore = Start(pool.Restore());
	ASSERT_TRUE(restore.IsDone());
	// Saved in the row's order from the left, where 2 shows left of 1.
	EXPECT_EQ(ListIds(pool), (std::vector<int>{1, 2, 7, 2, 1}));
}

TEST_F(PlayerHandSaveTest, ADamagedSaveIsLoggedAndTheDamageLeftOut)
{
	PlayerHand &pool = MakeRow(rowNames::kDraftPool1, HandTypes::DraftPool, Players::Player2);
	const std::string n = rowNames::kDraftPool1;
	Store().SetInt(n + "handType", 42);
	Store().SetInt(n + "player", -3);
	Store().SetInt(n + "_CardCount", 5);
	Store().SetInt(n + "_Card0_cardId", 3);
	Store().SetInt(n + "_Card1_cardId", 999);
	Store().SetInt(n + "_Card2_cardId", -1);
	// Card 3 has no key at all.
	Store().SetInt(n + "_Card4_cardId", 8);
	engine::LogCapture log;
	engine::RoutineHandle restore = Start(pool.Restore());
	ASSERT_TRUE(restore.IsDone());
	EXPECT_EQ(pool.handType, HandTypes::DraftPool) << "an unknown hand type keeps the row's own";
	EXPECT_EQ(pool.player, Players::Player2);
	// Dealt so that 3 shows left of 8, as stored.
	EXPECT_EQ(ListIds(pool), (std::vector<int>{8, 3}));
	EXPECT_EQ(pool.GetLeftmostCard().cardId, 3);
	EXPECT_EQ(log.Count("PlayerHand.Restore() - draftPool1"), 3);
	EXPECT_TRUE(log.Contains("999"));

	// A count beyond every card there is reads only as many keys as there are cards.
	PlayerHand &other = MakeRow(rowNames::kDraftPool2, HandTypes::DraftPool);
	Store().SetInt("draftPool2handType", 1);
	Store().SetInt("draftPool2_CardCount", 2000000000);
	Store().SetInt("draftPool2_Card19_cardId", 5);
	Store().SetInt("draftPool2_Card20_cardId", 6);
	log.Clear();
	restore = Start(other.Restore());
	ASSERT_TRUE(restore.IsDone());
	EXPECT_EQ(ListIds(other), (std::vector<int>{5}));
	EXPECT_EQ(log.Count("more than there are cards"), 1);

	// Without any key the row gets nothing: the kind reads 0, the count 0.
	PlayerHand &fresh = MakeRow("neverSaved", HandTypes::DraftPool);
	restore = Start(fresh.Restore());
	EXPECT_TRUE(restore.IsDone());
	EXPECT_EQ(fresh.GetCardCount(), 0);
	EXPECT_EQ(fresh.handType, HandTypes::PlayerHand);
}

}  // namespace
}  // namespace gridiron::test
