// CoinTossLessonLayoutTest.cpp
// Lesson 2 talks beside the go-first question: its text panel, the question's text and the coin
// picture each have their own part of the screen, on screens of several shapes.
#include "engine/SceneObject.h"
#include "engine/UIRect.h"
#include "table/CoinFlipGoFirst.h"
#include "tests/tutorial/LessonTestTable.h"
#include "tutorial/TutorialDisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace gridiron {
namespace {

using Players = GameControl::Players;

// Gives an area's lower and upper corners for a failure message. Coordinates are rounded to whole
// numbers, so two areas that overlap by a fraction can print as if they only touched.
std::string Describe(const std::optional<engine::UIRectArea> &area)
{
	if(!area)
		return "(none)";
	char text[96];
	std::snprintf(
		text, sizeof text, "(%.0f,%.0f)-(%.0f,%.0f)", area->min.x, area->min.y, area->max.x, area->max.y);
	return text;
}

TEST(CoinTossLessonLayoutTest, TheLessonTheQuestionAndTheCoinDoNotCoverEachOther)
{
	// Each screen gets a table of its own, so no layout carries over from one shape to the next.
	for(const std::pair<int, int> &screen :
		{std::pair{1920, 1080}, std::pair{1280, 800}, std::pair{2048, 1536}})
	{
		SCOPED_TRACE(std::to_string(screen.first) + "x" + std::to_string(screen.second));
		MatchTestTable::Options options = LessonTestTable::Defaults();
		options.screen = screen;
		LessonTestTable lessons(options);
		CoinFlipGoFirst &goFirst = *lessons.table.control->coinFlipGoFirstDialog;
		// The question has to be up before the lesson opens: with no choice left to make, lesson 2
		// passes at once and there would be no layout to measure.
		lessons.table.Run(goFirst.ShowDialog(Players::Player1, false), "CoinFlipGoFirst.ShowDialog");
		// Lesson 1, in the hands layout, leaves the dialog where lesson 2 finds it.
		lessons.dialog.SetDisplay(TutorialDisplay::Hands);
		engine::RoutineHandle lesson = lessons.Open(TutorialStates::Section2_1);
		lessons.table.runner.RunFrames(60);

		const auto panel = engine::UIRect::ScreenAreaOf(*lessons.dialog.textPanel);
		const auto badge = engine::UIRect::ScreenAreaOf(
			lessons.table.Object("QZUI/TutorialScriptedDialog2/TextPanel/CoachBadge"));
		const auto question = engine::UIRect::ScreenAreaOf(goFirst.textArea->GetObject());
		const auto coin = engine::UIRect::ScreenAreaOf(*lessons.dialog.coinTossImagePanel);
		const auto dialog = engine::UIRect::ScreenAreaOf(goFirst.GetObject());
		// An area may be missing, and the checks below dereference all five, so a missing one ends
		// the test here, with the remaining screens untried.
		ASSERT_TRUE(panel && badge && question && coin && dialog);
		EXPECT_FALSE(panel->Intersect(*question))
			<< "the lesson covers the question: " << Describe(panel) << " over " << Describe(question);
		EXPECT_FALSE(badge->Intersect(*question)) << "the coach's name covers the question";
		EXPECT_FALSE(panel->Intersect(*coin)) << "the lesson covers the coin";
		EXPECT_FALSE(coin->Intersect(*question)) << "the coin covers the question";
		// The overlap equals the question only when the question lies wholly inside the dialog. A
		// question spanning 100 to 300 across a dialog spanning 0 to 200 would overlap in 100 to
		// 200 and fail.
		EXPECT_EQ(question->Intersect(*dialog), question) << "the question stands on its dialog";
		EXPECT_TRUE(goFirst.textArea->wrap) << "the question wraps to its narrower area";
		// The lesson is still open at this point, so it is stopped before its table goes away with
		// this pass of the loop.
		lesson.Stop();
	}
}

}  // namespace
}  // namespace gridiron
