// TutorialEndsTest.cpp
// What each lesson's End teaches: the flags it sets, by their field names as game code asks
// for them, and the kinds of state the dispatcher tells apart.
#include "tutorial/TutorialEnds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gridiron::test {
namespace {

// Checks the lesson-state functions of TutorialEnds twice over: against a hand-written table that
// pins each End's name, number and flags, and by walking the state numbers from 0 up to
// kTutorialStateCount. The walk catches what the table can't, such as an End without a row or a
// flag set from an ordinary step. Adding or moving a state therefore means updating the rows as
// well as the totals asserted in the tests.
struct EndRow {
	// A view that owns no text, so rows must be given string literals or other text that outlives
	// the table.
	std::string_view end;
	int value;
	// Order is free, since the test compares sets; empty means the End must set no flag, as with
	// End1 to End5 and End16.
	std::vector<std::string_view> flags;
};

// One row per lesson, as the lesson table gives them.
const std::vector<EndRow> kEndRows = {
	{"End6", 17, {"lesson6Completed"}},
	{"End22", 23, {"lesson22Completed"}},
	{"End32", 32, {"lesson32Completed"}},
	{"End1", 37, {}},
	{"End2", 39, {}},
	{"End3", 42, {}},
	{"End4", 62, {}},
	{"End5", 68, {}},
	{"End7", 75, {"lesson7Completed"}},
	{"End9", 81, {"lesson9Completed"}},
	{"End11", 93, {"lesson10Completed"}},
	{"End12", 100, {"lesson12Completed", "lesson13Completed"}},
	{"End13", 102, {"lesson13Completed"}},
	{"End14", 111, {"lesson14Completed"}},
	{"End15", 113, {"lesson15Completed", "lesson16Completed"}},
	{"End16", 117, {}},
	{"End16B", 122, {"lesson16Completed"}},
	{"End17", 126, {"lesson17Completed"}},
	{"End18", 131, {"lesson18Completed"}},
	{"End19", 136, {"lesson19Completed"}},
	{"End20", 142, {"lesson20Completed"}},
	{"End21", 146, {"lesson21Completed"}},
	{"End21B", 148, {"lesson21BCompleted"}},
	{"End23", 151, {"lesson23Completed"}},
	{"End24", 156, {"lesson24Completed"}},
	{"End24B", 160, {"lesson24BCompleted"}},
	{"End25", 165, {"lesson25Completed"}},
	{"End26", 176, {"lesson26Completed"}},
	{"End27", 179, {"lesson27Completed"}},
	{"End28", 187, {"lesson28Completed"}},
	{"EndTwoPtConv", 196, {"lessonTwoPtConvCompleted"}},
	{"End29", 207, {"lesson29Completed"}},
	{"End30", 210, {"lesson30Completed"}},
	{"End30B", 216, {"lesson30BCompleted"}},
	{"End31", 222, {"lesson31Completed"}},
	{"End33", 229, {"lesson33Completed"}},
	{"End34", 236, {"lesson34Completed"}},
	{"End35", 241, {"lesson35Completed"}},
	{"EndHelmetDefense", 248, {"lessonHelmetDefenseCompleted"}},
	{"EndSafeties", 256, {"lessonSafetiesCompleted"}},
	{"EndDraftIntro", 265, {"lessonDraftIntroCompleted"}},
	{"EndDraftStrategy", 271, {"lessonDraftStrategyCompleted"}},
	{"EndSecondHalfStart", 275, {"lessonSecondHalfStartCompleted"}},
	{"EndGameOverWin", 278, {"lessonGameOverWinCompleted"}},
	{"EndGameOverLoss", 281, {"lessonGameOverLossCompleted"}},
	{"EndDraftDiscards", 286, {"lessonDraftDiscardsCompleted"}},
	{"EndCardTour", 306, {"lessonCardTourCompleted"}},
	{"EndOvertime1", 309, {"lessonOvertime1Completed"}},
	{"EndOvertime2", 319, {"lessonOvertime2Completed"}},
	{"EndOvertime3", 324, {"lessonOvertime3Completed"}},
	{"EndOvertime4", 327, {"lessonOvertime4Completed"}},
};

TEST(TutorialEndsTest, EachEndSetsTheFlagsOfItsRowAndNoOther)
{
	// Paired with the 51 Ends counted in the next test, this shows up a new End that was given no
	// row.
	ASSERT_EQ(kEndRows.size(), 51u);
	for(const EndRow &row : kEndRows)
	{
		SCOPED_TRACE(std::string(row.end));
		std::optional<TutorialStates> end = TutorialStateFromName(row.end);
		// Has to be an ASSERT, because the lines below dereference the optional; an unknown name
		// ends the test at that row.
		ASSERT_TRUE(end);
		EXPECT_EQ(static_cast<int>(*end), row.value);
		EXPECT_TRUE(TutorialEnds::IsEnd(*end));
		EXPECT_FALSE(TutorialEnds::IsStep(*end));
		std::set<std::string_view> set;
		for(TutorialLesson lesson : TutorialEnds::FlagsSetAt(*end))
			set.insert(TutorialLessonFlagName(lesson));
		// Set equality fails on a missing flag as well as an extra one: End12 must give exactly
		// lesson12Completed and lesson13Completed.
		EXPECT_EQ(set, std::set<std::string_view>(row.flags.begin(), row.flags.end()));
	}
}

TEST(TutorialEndsTest, EveryFlagIsSetBySomeEndAndNoOtherStateSetsAny)
{
	// A set, because two flags have two Ends each: lesson 13's is set at End12 and End13, lesson
	// 16's at End15 and End16B.
	std::set<TutorialLesson> taught;
	int ends = 0;
	int steps = 0;
	for(int value = 0; value < kTutorialStateCount; ++value)
	{
		auto state = static_cast<TutorialStates>(value);
		if(TutorialEnds::IsEnd(state))
			++ends;
		else
			EXPECT_TRUE(TutorialEnds::FlagsSetAt(state).empty()) << value;
		steps += TutorialEnds::IsStep(state);
		for(TutorialLesson lesson : TutorialEnds::FlagsSetAt(state))
			taught.insert(lesson);
	}
	EXPECT_EQ(ends, 51);
	// 51 Ends, 273 steps and the four placeholders make 328 states, which fits EndOvertime4 at 327
	// as the highest row.
	EXPECT_EQ(steps, 273);
	EXPECT_EQ(taught.size(), static_cast<std::size_t>(kTutorialLessonCount));
	// The placeholders and values outside the enumeration are neither steps nor Ends.
	for(int value : {0, 18, 24, 33, -1, kTutorialStateCount})
	{
		auto state = static_cast<TutorialStates>(value);
		EXPECT_FALSE(TutorialEnds::IsStep(state)) << value;
		EXPECT_FALSE(TutorialEnds::IsEnd(state)) << value;
		EXPECT_FALSE(TutorialEnds::IsLessonStart(state)) << value;
	}
}

TEST(TutorialEndsTest, LessonStartsAreTheFirstStepsAndTheSixthOfLesson10)
{
	// Filled in ascending order, which the binary searches below depend on.
	std::vector<int> starts;
	for(int value = 0; value < kTutorialStateCount; ++value)
		if(TutorialEnds::IsLessonStart(static_cast<TutorialStates>(value)))
			starts.push_back(value);
	// One start for each of the 51 Ends, plus 87, which lies inside lesson 10: that lesson runs
	// from 82, after End9 at 81, to End11 at 93.
	ASSERT_EQ(starts.size(), 52u);
	EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), 87));
	// Every state after a placeholder or an End starts a lesson.
	for(int value = 1; value < kTutorialStateCount; ++value)
	{
		auto before = static_cast<TutorialStates>(value - 1);
		bool follows = TutorialEnds::IsEnd(before) || !TutorialEnds::IsStep(before);
		// A placeholder may itself follow an End, as 18 follows End6 at 17; it is no step, so the
		// start expected is 19.
		if(follows && TutorialEnds::IsStep(static_cast<TutorialStates>(value)))
		{
			EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), value)) << value;
		}
	}
}

}  // namespace
}  // namespace gridiron::test
