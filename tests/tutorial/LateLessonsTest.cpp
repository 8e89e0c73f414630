// LateLessonsTest.cpp
// The lessons from the first touchdown to the end of the practice match, each walked on the
// loaded table from its first step to its End with the dialog's own buttons (lesson 28's two
// moves made in the play notice): every step has its row and a text of its own, the End
// sets that lesson's flag and no other, and the dialog closes with the table handed back. The
// lessons run in one match, in enumeration order, as their flags would pile up in a match.
// Each starts with Next and Prev hidden, as a lesson ending on an action step leaves them.
// Then the three steps that hand the table back already when left by Prev.
#include "core/OffensivePlay.h"
#include "table/ResolvePlayNotify.h"
#include "tests/tutorial/LessonOnTable.h"
#include "tutorial/TutorialEnds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {
namespace {

struct LessonCase {
	TutorialStates first;
	TutorialStates end;
	TutorialLesson flag;
};

class LateLessonsTest : public LessonOnTable {};

TEST_F(LateLessonsTest, EveryLessonRunsFromItsFirstStepToItsEndAndSetsOnlyItsFlag)
{
	const std::vector<LessonCase> lessons = {
		{S::Section32_1, S::End32, L::Lesson32},
		{S::Section27_1, S::End27, L::Lesson27},
		{S::Section28_1, S::End28, L::Lesson28},
		{S::SectionTwoPtConv_1, S::EndTwoPtConv, L::LessonTwoPtConv},
		{S::Section29_1, S::End29, L::Lesson29},
		{S::Section30_1, S::End30, L::Lesson30},
		{S::Section30B_1, S::End30B, L::Lesson30B},
		{S::Section31_1, S::End31, L::Lesson31},
		{S::Section33_1, S::End33, L::Lesson33},
		{S::Section34_1, S::End34, L::Lesson34},
		{S::Section35_1, S::End35, L::Lesson35},
		{S::HelmetDefense_1, S::EndHelmetDefense, L::LessonHelmetDefense},
		{S::Safeties_1, S::EndSafeties, L::LessonSafeties},
		{S::DraftIntro_1, S::EndDraftIntro, L::LessonDraftIntro},
		{S::DraftStrategy_1, S::EndDraftStrategy, L::LessonDraftStrategy},
		{S::SecondHalfStart_1, S::EndSecondHalfStart, L::LessonSecondHalfStart},
		{S::DoSectionGameOverWin_1, S::EndGameOverWin, L::LessonGameOverWin},
		{S::DoSectionGameOverLoss_1, S::EndGameOverLoss, L::LessonGameOverLoss},
		{S::DoSectionDraftDiscards_1, S::EndDraftDiscards, L::LessonDraftDiscards},
		{S::CardTour_1, S::EndCardTour, L::LessonCardTour},
		{S::Overtime1_1, S::EndOvertime1, L::LessonOvertime1},
		{S::Overtime2_1, S::EndOvertime2, L::LessonOvertime2},
		{S::Overtime3_1, S::EndOvertime3, L::LessonOvertime3},
		{S::Overtime4_1, S::EndOvertime4, L::LessonOvertime4},
	};
	ResolvePlayNotify &notice = *dialog.resolvePlayNotify;
	for(const LessonCase &c : lessons)
	{
		SCOPED_TRACE(TutorialStateName(c.first));
		const std::set<TutorialLesson> before = Flags();
		// As a lesson whose last step waited for a move leaves them.
		dialog.HideNavButtons();
		Open(c.first);
		EXPECT_TRUE(NavShown());
		int steps = 0;
		std::string previous;
		while(!lesson.IsDone() && !HasFailure())
		{
			const TutorialStates at = Step();
			if(TutorialEnds::IsEnd(at))
			{
				Frames(1);
				continue;
			}
			++steps;
			EXPECT_FALSE(Text().empty()) << TutorialStateName(at);
			EXPECT_NE(Text(), previous) << TutorialStateName(at) << " kept the step before's text";
			previous = Text();
			// Lesson 28's action steps wait for the play notice's direction, not for Next.
			if(at == S::Section28_5 || at == S::Section28_7)
			{
				EXPECT_FALSE(NavShown());
				notice.userPlayDirectionChoice = at == S::Section28_5 ? OffensivePlay::PlayDirection::Right
																	  : OffensivePlay::PlayDirection::Middle;
				Frames(1);
			}
			else
				Next();
		}
		EXPECT_EQ(steps, static_cast<int>(c.end) - static_cast<int>(c.first));
		std::set<TutorialLesson> expected = before;
		expected.insert(c.flag);
		EXPECT_EQ(Flags(), expected);
		EXPECT_FALSE(dialog.GetObject().IsActiveSelf());
		EXPECT_TRUE(NormalPlayOn());
	}
	const std::vector<std::string> lines = table.log.Lines();
	EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
		[](const std::string &line) { return line.find("no lesson step") != std::string::npos; }));
}

// Three last steps hand the table back as soon as they are left, by Prev too: the lesson
// stays open a step earlier with the player's controls already on.
TEST_F(LateLessonsTest, LeavingTheseLastStepsByPrevHandsTheTableBackWhileTheLessonGoesOn)
{
	for(auto [first, last] : {std::pair{S::Section30B_1, S::Section30B_5},
			std::pair{S::Section34_1, S::Section34_6}, std::pair{S::DraftStrategy_1, S::DraftStrategy_5}})
	{
		SCOPED_TRACE(TutorialStateName(last));
		Open(first);
		NextUntil(last);
		EXPECT_FALSE(NormalPlayOn());
		Prev();
		EXPECT_EQ(Step(), static_cast<TutorialStates>(static_cast<int>(last) - 1));
		EXPECT_TRUE(dialog.GetObject().IsActiveSelf());
		EXPECT_TRUE(NormalPlayOn());
		Finish();
	}
}

}  // namespace
}  // namespace gridiron::test
