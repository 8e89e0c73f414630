// LoadedPhaseTest.cpp
// A loaded game goes on from its saved phase as the uninterrupted match went on from that
// moment: at the last play of a half, the pre-play look (the threat's clutch bonus drawn and
// shown, the next-play and team-to-play notices) follows the last play's set-up.
#include "tests/match/MatchTestTable.h"

#include "core/OffensivePlay.h"

#include <gtest/gtest.h>

namespace gridiron {
namespace {

using Players = GameControl::Players;

TEST(LoadedPhaseTest, TheLastPlayOfAHalfGoesOnWithItsPrePlayLook)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	// The computer's drive of three cards, a clutch play on top: its bonus is drawn before the
	// human's last card.
	int clutch = -1;
	for(int id = 1; id <= table.Cards().GetCardCount() && clutch < 0; ++id)
		if(table.Cards().GetOffensivePlays(id).front().offensivePlaySubType
			== OffensivePlay::OffensivePlaySubType::Clutch)
			clutch = id;
	ASSERT_GT(clutch, 0);
	std::vector<int> drive;
	for(int id = 1; drive.size() < 2; ++id)
		if(id != clutch)
			drive.push_back(id);
	drive.push_back(clutch);
	table.PutInPlay(Players::Player2, drive);
	control.opponentOffensiveThreat->SetCard(clutch);
	control.gameState = GameControl::GameStates::LastPlayOfHalf;
	control.activeTeam = Players::Player1;
	table.StackActionDeck({1, 2, 3});
	const int actionCards = control.actionDeck->GetCardCount();

	table.Run(control.ContinueLoadedPhase(), "GameControl.ContinueLoadedPhase");

	EXPECT_EQ(table.Shown("ClutchBonusYardageNotify"), 1);
	EXPECT_EQ(control.actionDeck->GetCardCount(), actionCards - 1) << "the bonus's action card drawn";
	EXPECT_EQ(table.Shown("NextPlayNotify"), 1);
	EXPECT_EQ(table.Shown("TeamToPlayNotify"), 1);
	EXPECT_TRUE(control.defensiveAudibleTarget->IsActiveInHierarchy()) << "the last play set up";
	EXPECT_EQ(control.gameState, GameControl::GameStates::LastPlayOfHalf);
}

}  // namespace
}  // namespace gridiron
