// SimInvariantsTest.cpp
// The match's invariants over the loaded table: a score that falls, a card in two places, a
// card that is gone and one that appears from nowhere each give their reason; cards moved
// from one place to another keep the census.
#include "app/SimInvariants.h"

#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "engine/RoutineHandle.h"
#include "tests/match/MatchTestTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gridiron {
namespace {

TEST(SimInvariantsTest, ScoresMayOnlyRise)
{
	GameControl control;
	SimInvariants invariants;
	EXPECT_EQ(invariants.CheckScores(control), std::nullopt);
	control.player1Score = 7;
	control.player2Score = 2;
	EXPECT_EQ(invariants.CheckScores(control), std::nullopt);
	control.player2Score = 0;
	EXPECT_EQ(invariants.CheckScores(control), "player 2's score fell from 2 to 0");
	control.player1Score = 6;
	EXPECT_EQ(invariants.CheckScores(control), "player 1's score fell from 7 to 6");
}

TEST(SimInvariantsTest, EveryCardStaysInExactlyOnePlace)
{
	MatchTestTable table(MatchTestTable::AsLoaded(false));
	Deck &inPlay = table.Get<Deck>("player1InPlayDiscards");
	Deck &discards = table.Get<Deck>("player1Discards");
	Deck &actions = table.Get<Deck>("actionDeck");
	Deck &actionDiscards = table.Get<Deck>("actionDeckDiscards");
	ASSERT_TRUE(dynamic_cast<ActionDeck *>(&actions));
	ASSERT_TRUE(dynamic_cast<ActionDeckDiscards *>(&actionDiscards));
	table.Deal(table.Hand(GameControl::Players::Player1), {5, 6, 7});
	inPlay.AddCard(12, true);
	actions.DeleteAllCards();
	actions.AddCard(5, false);  // action card 5 is no player card 5
	actions.AddCard(3, false);

	SimInvariants invariants;
	ASSERT_EQ(invariants.CheckCardPlaces(table.Scene()), std::nullopt);

	// Moves keep every card in one place.
	inPlay.DeleteCard(12);
	discards.AddCard(12, false);
	actions.DeleteCard(3);
	actionDiscards.AddCard(3, true);
	EXPECT_EQ(invariants.CheckCardPlaces(table.Scene()), std::nullopt);

	inPlay.AddCard(6, true);
	EXPECT_EQ(invariants.CheckCardPlaces(table.Scene()),
		"player 6 is in both player1Hand and player1InPlayDiscards");
	inPlay.DeleteCard(6);
	discards.DeleteCard(12);
	EXPECT_EQ(
		invariants.CheckCardPlaces(table.Scene()), "player 12 is gone (it was in player1InPlayDiscards)");
	discards.AddCard(12, false);
	actionDiscards.AddCard(9, true);
	EXPECT_EQ(invariants.CheckCardPlaces(table.Scene()), "action 9 appeared in actionDeckDiscards");
}

TEST(SimInvariantsTest, OnlyACardSetAsideOrOfferedMayLeaveTheGame)
{
	MatchTestTable table(MatchTestTable::AsLoaded(false));
	PlayerHand &hand = table.Hand(GameControl::Players::Player1);
	PlayerHand &discards = table.Get<PlayerHand>("draftDiscards");
	table.Deal(hand, {5, 6, 7});
	SimInvariants invariants;
	ASSERT_EQ(invariants.CheckCardPlaces(table.Scene()), std::nullopt);

	auto remove = [&table](PlayerHand &row, int cardId) {
		engine::RoutineHandle gone =
			table.control->StartRoutine(row.DeleteCard(*row.GetCardForId(cardId)), "delete");
		for(int frame = 0; frame < 600 && !gone.IsDone(); ++frame)
			table.runner.RunFrames(1);
		ASSERT_TRUE(gone.IsDone());
	};
	remove(hand, 7);
	table.Deal(discards, {7});
	invariants.NoteLeavingCards(table.Scene());
	remove(discards, 7);
	EXPECT_EQ(invariants.CheckCardPlaces(table.Scene()), std::nullopt);
	remove(hand, 6);
	EXPECT_EQ(invariants.CheckCardPlaces(table.Scene()), "player 6 is gone (it was in player1Hand)");
}

// A check looks at the table again only once the engine counts a change or the caller tells of
// one it does not: a card's id set by hand is seen once told.
TEST(SimInvariantsTest, AnUncountedChangeIsLookedAtOnceTold)
{
	MatchTestTable table(MatchTestTable::AsLoaded(false));
	Deck &inPlay = table.Get<Deck>("player1InPlayDiscards");
	inPlay.AddCard(12, true);
	SimInvariants invariants;
	ASSERT_EQ(invariants.CheckCardPlaces(table.Scene()), std::nullopt);
	inPlay.GetCardAt(inPlay.GetTopCardIdx()).cardId = 13;
	EXPECT_EQ(invariants.CheckCardPlaces(table.Scene()), std::nullopt);
	invariants.NoteUncountedChange();
	EXPECT_EQ(
		invariants.CheckCardPlaces(table.Scene()), "player 12 is gone (it was in player1InPlayDiscards)");
}

}  // namespace
}  // namespace gridiron
