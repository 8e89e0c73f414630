// CoachUnderTestTest.cpp
// The developer mode that tests the computer coach: its card-play answer is shown in the
// developer panel beside the enlarged card, the coach is asked again once the panel is closed,
// and the second answer is the card that is played; the saved-audible choice shows its own
// text. The coach's card policy here gives the leftmost card first and the rightmost after.
#include "FrameMatchTable.h"

#include "ai/AI.h"
#include "core/ActionDeck.h"
#include "core/TeamDeck.h"
#include "table/AITestDialog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using States = GameControl::GameStates;

class CoachUnderTestTable : public ::testing::Test {
protected:
	void SetUp() override
	{
		control.gameType = GameControl::GameType::SoloVsAI;
		control.soloMode = GameControl::SoloMode::SingleGame;
		control.half = 1;
		dynamic_cast<TeamDeck &>(table.TeamDeck(Players::Player1))
			.SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
		dynamic_cast<TeamDeck &>(table.TeamDeck(Players::Player2))
			.SetTeam(TeamInfo::Teams::NewEngland, false, true);
		control.actionDeck->Initialize(true);
		control.aiTesting = true;
		table.Deal(Players::Player2, 4, false);
		AI &coach = *control.GetObject().GetComponent<AI>();
		coach.SetCardPolicy([this](PlayerHand &hand) -> DeckCard & {
			++asks;
			return asks == 1 ? hand.GetLeftmostCard() : hand.GetCardAtPosition(hand.GetCardCount() - 1);
		});
	}
	AITestDialog &Panel() { return *control.aiTestDialog; }

	FrameMatchTable table;
	GameControl &control = *table.control;
	int asks = 0;
};

TEST_F(CoachUnderTestTable, TheFirstAnswerIsShownAndTheSecondIsPlayed)
{
	ASSERT_NE(control.aiTestDialog, nullptr);
	control.gameState = States::NormalPlay;
	control.activeTeam = Players::Player2;
	PlayerHand &hand = table.Hand(Players::Player2);
	DeckCard &first = hand.GetLeftmostCard();
	const int secondId = hand.GetCardAtPosition(hand.GetCardCount() - 1).cardId;
	const float scale = first.GetObject().LocalScale().x;

	engine::RoutineHandle turn = table.Start(control.AIPlayCard(Players::Player2), "GameControl.AIPlayCard");
	table.RunUntil([&] { return Panel().IsShown(); }, "the developer panel");
	EXPECT_EQ(Panel().textArea->text, "AIPlayCard\nNormalPlay-Fallback");
	EXPECT_FLOAT_EQ(first.GetObject().LocalScale().x, scale * 1.1f);
	EXPECT_EQ(asks, 1);
	// The panel holds the move until it is closed.
	table.runner.RunFrames(30);
	EXPECT_EQ(table.InPlay(Players::Player2).GetCardCount(), 0);

	Panel().OKButtonPressed();
	table.RunUntil([&] { return table.InPlay(Players::Player2).GetCardCount() == 1; }, "the card played");
	EXPECT_EQ(asks, 2);
	EXPECT_EQ(table.InPlay(Players::Player2).GetTopCardId(), secondId);
	EXPECT_NEAR(first.GetObject().LocalScale().x, scale, 1e-5f);
	(void)turn;
}

TEST_F(CoachUnderTestTable, TheSavedAudibleChoiceShowsItsTextAndIsAskedAgain)
{
	control.gameState = States::Player2ChooseAudible;
	control.activeTeam = Players::Player2;
	engine::RoutineHandle save = table.Start(control.AISaveAudible(), "GameControl.AISaveAudible");
	table.RunUntil([&] { return Panel().IsShown(); }, "the developer panel");
	EXPECT_EQ(Panel().textArea->text, "AISaveAudible");
	Panel().OKButtonPressed();
	table.RunUntil([&] { return save.IsDone(); }, "the saved audible");
	EXPECT_EQ(
		table.SavedRow(Players::Player2).GetCardCount() + table.Pile(Players::Player2).GetCardCount(), 1);
	// The saved card's place in the hand is dealt again from the team deck.
	EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), 4);
	EXPECT_EQ(asks, 2);  // asked again once the panel was closed
}

TEST_F(CoachUnderTestTable, WithoutTheModeNoPanelIsShown)
{
	control.aiTesting = false;
	control.gameState = States::NormalPlay;
	control.activeTeam = Players::Player2;
	bool shown = false;
	table.Start(control.AIPlayCard(Players::Player2), "GameControl.AIPlayCard");
	table.RunUntil(
		[&] {
			shown = shown || Panel().IsShown();
			return table.InPlay(Players::Player2).GetCardCount() == 1;
		},
		"the card played");
	EXPECT_FALSE(shown);
	EXPECT_EQ(asks, 1);
}

}  // namespace
}  // namespace gridiron
