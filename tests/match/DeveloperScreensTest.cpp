// DeveloperScreensTest.cpp
// The developer test screens on the loaded table, pressed through the scripted buttons: none
// of them answers while the developer flag is off; the standalone panel opens its dialogs and
// changes the score and the ball; the drive-summary panel shows the sample drives; and a row
// named exactly "PlayerHand" deals, inserts, saves and loads.
#include "table/DeveloperScreens.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/ScriptedDevButtons.h"
#include "table/DriveSummaryNotify.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/Scoreboard.h"
#include "table/TestDriveSummary.h"
#include "tests/match/LoadedMatchTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gridiron {
namespace {

class DeveloperScreensTest : public testing::Test {
protected:
	DeveloperScreensTest()
	{
		auto installed = std::make_unique<engine::ScriptedDevButtons>();
		buttons = installed.get();
		engine::DevButtons::Install(table.engine, std::move(installed));
		control = &table.Get<GameControl>("GameControl");
		hand = &table.Get<PlayerHand>("player1HandManager/player1HandGroup/player1Hand");
	}
	// Presses the labels in order, one frame each.
	void Press(const std::vector<std::string> &labels)
	{
		for(const std::string &label : labels)
		{
			buttons->Press(label);
			table.runner.RunFrames(1);
		}
	}
	// Player 1's hand row, which the tests rename.
	PlayerHand &Hand() { return *hand; }
	std::vector<int> HandIds()
	{
		std::vector<int> ids;
		for(int position = 1; position <= Hand().GetCardCount(); ++position)
			ids.push_back(Hand().GetCardAtPosition(position).cardId);
		return ids;
	}

	LoadedMatchTable table;
	engine::ScriptedDevButtons *buttons = nullptr;
	GameControl *control = nullptr;
	PlayerHand *hand = nullptr;
};

TEST_F(DeveloperScreensTest, NothingAnswersWhileTheFlagIsOff)
{
	Hand().GetObject().SetName("PlayerHand");
	for(const char *label : {"Add 8 Drives", "2 Point Conv test 5", "Deal 3"})
		buttons->Press(label);
	table.runner.RunFrames(3);
	EXPECT_EQ(buttons->Pending(), 3);
	EXPECT_EQ(control->player1Score, 0);
	EXPECT_EQ(Hand().GetCardCount(), 0);
}

TEST_F(DeveloperScreensTest, TheStandalonePanelOpensItsDialogsAndMovesTheMatch)
{
	DeveloperScreens::SetOn(table.engine, true);
	struct Case {
		std::string label;
		std::function<bool()> done;
	};
	const std::vector<Case> cases = {
		{"Resolve Play Notify", [&] { return control->resolvePlayNotify->GetObject().IsActiveSelf(); }},
		{"Hide Scoreboard", [&] { return !control->scoreboard->GetObject().IsActiveSelf(); }},
		{"Show Scoreboard", [&] { return control->scoreboard->GetObject().IsActiveSelf(); }},
		{"2 Point Conv test 5", [&] { return control->player1Score == 6; }},
		{"Adjust Field Position", [&] { return control->player1FieldPosition == 10; }},
		{"Drive Summary", [&] { return control->driveSummaryNotify->GetObject().IsActiveSelf(); }},
	};
	for(const Case &test : cases)
	{
		Press({test.label});
		table.runner.RunUntil(test.done, 60 * 10, test.label);
		EXPECT_EQ(buttons->Pending(), 0) << test.label << " was not offered";
	}
}

TEST_F(DeveloperScreensTest, TheDriveSummaryPanelShowsTheFirstSampleDrives)
{
	DeveloperScreens::SetOn(table.engine, true);
	DriveSummaryNotify &summary = *control->driveSummaryNotify;
	Press({"Add 4 Drives"});
	table.runner.RunUntil([&] { return summary.GetObject().IsActiveSelf(); }, 60 * 10, "summary");
	EXPECT_EQ(summary.Rows().size(), 4u);
	const std::vector<DriveSummaryEntry> sample = TestDriveSummary::SampleDrives();
	ASSERT_EQ(sample.size(), 8u);
	EXPECT_EQ(sample[7].driveResult, DriveSummaryEntry::DriveResult::BigSafety);
	EXPECT_EQ(sample[4].yards, 25);
}

TEST_F(DeveloperScreensTest, OnlyARowNamedExactlyPlayerHandOffersItsButtons)
{
	DeveloperScreens::SetOn(table.engine, true);
	for(const char *near : {"playerHand", "PlayerHand ", "player1Hand"})
	{
		Hand().GetObject().SetName(near);
		buttons->Press("Deal 3");
		table.runner.RunFrames(2);
		EXPECT_EQ(buttons->Pending(), 1) << '"' << near << '"';
		EXPECT_EQ(Hand().GetCardCount(), 0) << '"' << near << '"';
		// Clear the script for the next name.
		engine::DevButtons::Install(table.engine, std::make_unique<engine::ScriptedDevButtons>());
		buttons = dynamic_cast<engine::ScriptedDevButtons *>(&engine::DevButtons::Of(table.engine));
	}
}

TEST_F(DeveloperScreensTest, RowButtonsDealInsertSaveAndLoad)
{
	DeveloperScreens::SetOn(table.engine, true);
	Hand().GetObject().SetName("PlayerHand");
	// Dealt at 0, +1 and -1 slots: left to right the third, the first and the second.
	Press({"Deal 3"});
	table.runner.RunFrames(120);
	EXPECT_EQ(HandIds(), (std::vector<int>{33, 31, 32}));
	Press({"Delete Hand", "Deal 4"});
	table.runner.RunFrames(120);
	ASSERT_EQ(Hand().GetCardCount(), 4);
	const std::vector<int> dealt = HandIds();

	// A card with the row's count as its id takes the rightmost card's place, which moves left.
	Press({"Add Card To End"});
	table.runner.RunFrames(120);
	std::vector<int> withEnd = dealt;
	withEnd.push_back(4);
	EXPECT_EQ(HandIds(), withEnd);

	Press({"Save", "Delete Hand"});
	EXPECT_EQ(Hand().GetCardCount(), 0);
	Press({"Load"});
	table.runner.RunFrames(120);
	std::vector<int> loaded = HandIds();
	std::vector<int> saved = withEnd;
	std::sort(loaded.begin(), loaded.end());
	std::sort(saved.begin(), saved.end());
	EXPECT_EQ(loaded, saved);
}

}  // namespace
}  // namespace gridiron
