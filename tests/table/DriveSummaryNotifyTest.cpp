// DriveSummaryNotifyTest.cpp
#include "table/DriveSummaryNotify.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LogCapture.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "table/DriveSummaryRow.h"
#include "table/TeamColors.h"
#include "tests/table/ScoreboardDialogsScene.h"
#include "tests/table/WindowPresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Result = DriveSummaryEntry::DriveResult;

// Exercises the drive summary on its own scene: the rows and their texts, colours and places,
// their replacement from one showing to the next, and the close button during and after the
// slides. Show runs the notice's routine to its end, when it has slid in and the button takes
// presses. Closing slides it out separately, so the tests let about a second pass before they
// expect it hidden. Texts reads the row labels back in order for comparison as a whole.
class DriveSummaryNotifyTest : public ScoreboardDialogsScene {
protected:
	DriveSummaryNotifyTest()
	{
		Load("dialogs/DriveSummary");
		notify = &Get<DriveSummaryNotify>("Canvas/DriveSummaryNotify");
		notify->gameControl = engine::Ref<GameControl>(*control);
	}

	// Shows the list and runs until the notice has slid in; returns the seconds it took.
	double Show(Players team, std::vector<DriveSummaryEntry> drives)
	{
		return RunToEnd(Start(notify->ShowDialog(team, std::move(drives))));
	}

	struct RowTexts {
		std::string number, plays, yards, counts, result;
		friend bool operator==(const RowTexts &, const RowTexts &) = default;
		// GoogleTest prints rows through this operator, so a failed comparison shows the texts and
		// not raw bytes.
		friend std::ostream &operator<<(std::ostream &out, const RowTexts &r)
		{
			return out << r.number << " " << r.plays << " " << r.yards << " " << r.counts << " " << r.result;
		}
	};
	std::vector<RowTexts> Texts() const
	{
		std::vector<RowTexts> texts;
		for(const DriveSummaryRow *row : notify->Rows())
			texts.push_back({row->driveNumberTxt->text, row->playCountTxt->text, row->yardsTxt->text,
				row->runPassPlayCountTxt->text, row->resultTxt->text});
		return texts;
	}

	DriveSummaryNotify *notify = nullptr;
};

TEST_F(DriveSummaryNotifyTest, ShowsOneRowPerDriveInOrderScrolledToTheLatest)
{
	// Built field by field because the constructor takes no maul count. Its result is never set
	// and stays None, which the row shows as Stuff.
	DriveSummaryEntry running;
	running.numPlays = 2;
	running.yards = 12;
	running.runPlayCnt = 1;
	running.passPlayCnt = 0;
	running.maulPlayCnt = 1;
	const double took = Show(Players::Player1, {DriveSummaryEntry(4, 45, 2, 1, Result::Touchdown),
												   DriveSummaryEntry(4, 8, 1, 3, Result::None), running});

	// Up to two frames of difference are allowed, as the slide can end only on a frame.
	EXPECT_NEAR(took, 1., 2 * engine::HeadlessRunner::kDefaultFrameTime) << "one slide in";
	EXPECT_TRUE(notify->GetObject().IsActiveSelf()) << "it stays until closed";
	// The fourth text is runs, passes and mauls: one run, no pass and one maul read 1/0/1. The row
	// number is the position in the list plus one.
	EXPECT_EQ(Texts(), (std::vector<RowTexts>{{"#1", "4", "45", "2/1/0", "Touchdown"},
						   {"#2", "4", "8", "1/3/0", "Stuff"}, {"#3", "2", "12", "1/0/1", "Stuff"}}));
	const float rowHeight =
		notify->driveSummaryPrefab->GetObject().GetComponent<engine::UIRect>()->Rect().Height();
	// Each row takes its height plus a gap of 4, the last one included, so three rows need three
	// gaps and not two.
	EXPECT_FLOAT_EQ(notify->driveScrollView->ContentHeight(), 3 * (rowHeight + 4));
	// Position 0 is the bottom of the list, where the latest drive stands.
	EXPECT_FLOAT_EQ(notify->driveScrollView->VerticalNormalizedPosition(), 0.f);

	const engine::Color shade =
		TeamColors::ContentPanelColor(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco));
	EXPECT_EQ(notify->contentPanel->color, shade);
	for(const DriveSummaryRow *row : notify->Rows())
		EXPECT_EQ(row->GetObject().GetComponent<engine::Image>()->color, shade);
	EXPECT_EQ(notify->titleTextPanel->GetComponentInChildren<engine::Text>(true)->text,
		control->GetTeamName(Players::Player1) + " Drive Summary");
	// Rows stand one under the other, the first at the top of the content.
	const std::vector<DriveSummaryRow *> rows = notify->Rows();
	// The y axis points up, so the first row has the larger y and the difference is one positive
	// row pitch.
	EXPECT_FLOAT_EQ(
		rows[0]->GetObject().LocalPosition().y - rows[1]->GetObject().LocalPosition().y, rowHeight + 4);
}

TEST_F(DriveSummaryNotifyTest, ResultTextsCoverEveryValue)
{
	// Safety and BigSafety share one text. The casts to 10 and -1 match no named result and must
	// give an empty text.
	const std::pair<Result, const char *> cases[] = {{Result::None, "Stuff"}, {Result::FG, "FG"},
		{Result::MissedFG, "Missed FG"}, {Result::BlockedFG, "Blocked FG"}, {Result::Touchdown, "Touchdown"},
		{Result::TouchdownPlus2, "Touchdown + 2 Pts"}, {Result::TouchdownMissed2, "Touchdown + 2 Pt Miss"},
		{Result::Safety, "Safety"}, {Result::BigSafety, "Safety"}, {Result::Turnover, "Turnover"},
		{static_cast<Result>(10), ""}, {static_cast<Result>(-1), ""}};
	for(const auto &[result, text] : cases)
		EXPECT_EQ(DriveSummaryRow::GetDriveResultAsString(result), text) << static_cast<int>(result);
}

TEST_F(DriveSummaryNotifyTest, EachShowingReplacesTheRowsOfTheLast)
{
	// Four rows here and one in the next showing, so three have to go.
	Show(Players::Player1, {DriveSummaryEntry(1, 1, 1, 0, Result::Turnover), DriveSummaryEntry(), {}, {}});
	notify->CloseButtonPressed();
	// Slightly longer than the one-second slide out; the assertion stops the test if the notice is
	// still up, as the next showing has to start from a hidden one.
	runner.RunFor(1.1);
	ASSERT_FALSE(notify->GetObject().IsActiveSelf());

	Show(Players::Player2, {DriveSummaryEntry(3, 30, 0, 3, Result::FG)});
	EXPECT_EQ(Texts(), (std::vector<RowTexts>{{"#1", "3", "30", "0/3/0", "FG"}}));
	// Counts the content's children as well as Rows(), so a row dropped from the list but left in
	// the scene would be noticed.
	EXPECT_EQ(notify->driveScrollView->content->GetObject().ChildCount(), 1);
	const engine::Color newEngland =
		TeamColors::ContentPanelColor(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::NewEngland));
	EXPECT_EQ(notify->contentPanel->color, newEngland);

	// A longer list after a shorter one, for the other team: the kept row and the new ones
	// stand and read as on a first showing.
	notify->CloseButtonPressed();
	runner.RunFor(1.1);
	Show(Players::Player1,
		{DriveSummaryEntry(2, 7, 1, 1, Result::None), DriveSummaryEntry(4, 61, 0, 4, Result::Safety),
			DriveSummaryEntry(1, 0, 1, 0, Result::FG)});
	EXPECT_EQ(Texts(), (std::vector<RowTexts>{{"#1", "2", "7", "1/1/0", "Stuff"},
						   {"#2", "4", "61", "0/4/0", "Safety"}, {"#3", "1", "0", "1/0/0", "FG"}}));
	EXPECT_EQ(notify->driveScrollView->content->GetObject().ChildCount(), 3);
	const engine::Color sanFrancisco =
		TeamColors::ContentPanelColor(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco));
	const engine::SceneObject &rowTemplate = notify->driveSummaryPrefab->GetObject();
	const float pitch = rowTemplate.GetComponent<engine::UIRect>()->Rect().Height() + 4;
	const std::vector<DriveSummaryRow *> rows = notify->Rows();
	for(std::size_t i = 0; i < rows.size(); ++i)
	{
		const engine::SceneObject &row = rows[i]->GetObject();
		EXPECT_TRUE(row.IsActiveInHierarchy()) << "row " << i;
		// Measured from the template's own place and not from the row above, so a kept row that
		// had moved is caught too. Row 2 must stand two pitches below the template.
		EXPECT_FLOAT_EQ(row.LocalPosition().y, rowTemplate.LocalPosition().y - pitch * static_cast<float>(i))
			<< "row " << i;
		EXPECT_EQ(row.GetComponent<engine::Image>()->color, sanFrancisco) << "row " << i;
	}
}

TEST_F(DriveSummaryNotifyTest, TheCloseButtonSlidesItOutOnceEvenWhenPressedTwice)
{
	Show(Players::Player1, {DriveSummaryEntry(4, 20, 2, 2, Result::MissedFG)});
	engine::Button &close = *notify->closeButton;
	// Taken while the notice is at rest; the slide out has to put it back here after hiding, or
	// the next showing would start from the wrong place.
	const engine::Vec3 rest = notify->GetObject().LocalPosition();
	engine::LogCapture log;

	EXPECT_TRUE(close.Press());
	// Puts the second press in the middle of the slide out, which takes about a second.
	runner.RunFor(0.3);
	EXPECT_FALSE(close.Press()) << "the first press made the button unusable";
	// The slide writes this line when it starts, so counting it tells one slide out from two
	// overlapping ones.
	EXPECT_EQ(log.Count("SlideOutLeft() - offset"), 1) << "one slide-out";
	runner.RunFor(0.8);
	EXPECT_FALSE(notify->GetObject().IsActiveSelf());
	EXPECT_EQ(notify->GetObject().LocalPosition(), rest);
	// Nothing is left running on the game control once the notice is hidden.
	EXPECT_EQ(control->RunningRoutineCount(), 0u);

	// An empty list is shown like any other, and showing is what makes the button usable again.
	Show(Players::Player1, {});
	EXPECT_TRUE(close.IsInteractable()) << "usable again at the next showing";
}

TEST_F(DriveSummaryNotifyTest, ACloseDuringTheSlideInIsRefusedAndTheNoticeStillClosesAfterIt)
{
	engine::RoutineHandle shown =
		Start(notify->ShowDialog(Players::Player1, {DriveSummaryEntry(1, 5, 1, 0, Result::None)}));
	// One frame gets the slide in under way but leaves it far from its end.
	runner.RunFrames(1);
	engine::Button &close = *notify->closeButton;
	EXPECT_FALSE(close.Press()) << "sliding in";
	RunToEnd(shown);
	// The refused press is not kept for later: the notice is still up and needs this new press
	// once the slide in has ended.
	ASSERT_TRUE(close.Press());
	runner.RunFor(1.);
	EXPECT_FALSE(notify->GetObject().IsActiveSelf());
}

TEST_F(DriveSummaryNotifyTest, WindowPressesFromTheSlideInOnCloseTheFirstOneMadeOnceItIsUsable)
{
	// Where the button rests, as the player aims once the notice is in.
	const auto area = engine::UIRect::ScreenAreaOf(notify->closeButton->GetObject());
	ASSERT_TRUE(area.has_value());
	// Both periods are longer than the one-second slide in, so the second press falls after it:
	// well after at 2.5 s, soon after at 1.2 s. The hold times vary how long the finger stays
	// down.
	const WindowPresses cases[] = {
		{.period = 2.5}, {.period = 2.5, .hold = 0.3}, {.period = 1.2, .hold = 0.12}};
	for(const WindowPresses &presses : cases)
	{
		SCOPED_TRACE(testing::Message() << "every " << presses.period << " s, held " << presses.hold << " s");
		Start(notify->ShowDialog(Players::Player2, {DriveSummaryEntry(4, 5, 2, 2, Result::None)}));
		int firstUsable = 0;
		const int closedBy = presses.Run(
			runner, area->Centre(), [&] { return !notify->GetObject().IsActiveSelf(); },
			[&](int press) {
				// Keeps the number of the first press that finds the button usable; presses count
				// from 1, so 0 means none has yet.
				if(firstUsable == 0 && notify->closeButton->IsInteractable())
					firstUsable = press;
			});
		// Also fails if no press ever found the button usable, since firstUsable would still be 0.
		EXPECT_GT(firstUsable, 1) << "the first press comes while it slides in";
		// Closing on a later press would mean a usable button had missed one, and on an earlier
		// press that it had worked during the slide in.
		EXPECT_EQ(closedBy, firstUsable);
	}
}

}  // namespace
}  // namespace gridiron::test
