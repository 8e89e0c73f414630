// SecondHalfLessonsTest.cpp
// The halftime and second-half lessons on the loaded table: the safety lesson's two texts
// that speak for the side threatening the safety (the defence of the previewed play), chosen
// again each time the step starts; and the draft advice handing the draft pool back the
// moment its last step is left, before the dialog has closed.
#include "tests/tutorial/LessonOnTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace gridiron::test {
namespace {

class SecondHalfLessonsTest : public LessonOnTable {};

TEST_F(SecondHalfLessonsTest, TheSafetyTextsSpeakForTheSideThatThreatensIt)
{
	const std::pair<std::string, std::string> ours = {"Here, we are threatening a safety.",
		"If this play stands, as is, we would get 2 points and a 10 yard bonus on our own field. New England "
		"would "
		"Reset back to their 45 yard line."};
	const std::pair<std::string, std::string> theirs = {"Here, New England is threatening a safety.",
		"If this play stands, as is, New England would get 2 points and a 10 yard bonus on their field. We "
		"would "
		"Reset back to our 45 yard line."};

	control.activeTeam = Players::Player2;
	Open(S::Safeties_1);
	EXPECT_TRUE(InLayout(D::PlayPreview1));
	NextUntil(S::Safeties_5);
	EXPECT_EQ(Text(), theirs.first);
	Next();
	EXPECT_EQ(Text(), theirs.second);

	// The texts follow the table each time the step starts.
	control.activeTeam = Players::Player1;
	Prev();
	EXPECT_EQ(Text(), ours.first);
	Next();
	EXPECT_EQ(Text(), ours.second);
	Finish();
	EXPECT_TRUE(dialog.IsCompleted(L::LessonSafeties));
}

TEST_F(SecondHalfLessonsTest, NextOnTheDraftAdviceHandsThePoolBackBeforeTheDialogCloses)
{
	Open(S::DraftStrategy_1);
	EXPECT_TRUE(InLayout(D::Hands));
	NextUntil(S::DraftStrategy_5);
	EXPECT_EQ(Text(), "Go ahead and choose our 5 new players.");
	EXPECT_FALSE(NormalPlayOn());
	Next();
	EXPECT_EQ(Step(), S::EndDraftStrategy);
	EXPECT_TRUE(NormalPlayOn());
	EXPECT_TRUE(dialog.GetObject().IsActiveSelf());
	Finish();
}

}  // namespace
}  // namespace gridiron::test
