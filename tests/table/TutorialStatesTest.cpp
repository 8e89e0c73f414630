// TutorialStatesTest.cpp
// The numbering of the tutorial's steps, which game code compares with: every lesson's first
// state, step count and End state, the placeholders, the values named elsewhere, and the names
// that the log lines print and the hooks pass.
#include "table/TutorialStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using S = TutorialStates;

// One lesson's expected run, with names and numbers written out by hand so that they don't depend
// on the enum under test. The steps occupy firstValue up to but not including endValue: the first
// row has 16 steps, 1 to 16, and its End state is 17.
struct LessonRun {
	S first;
	std::string_view firstName;
	int firstValue;
	int steps;
	S end;
	std::string_view endName;
	int endValue;
};

// The table is in ascending order of value, and each run starts right after the previous End state
// except where a Setup placeholder lies between. End6 is 17 and Section22_1 is 19, because 18 is
// Section22_Setup. Inserting a step in the enum shifts every later row.
const std::vector<LessonRun> &Lessons()
{
	static const std::vector<LessonRun> lessons = {
		{S::Section6_1, "Section6_1", 1, 16, S::End6, "End6", 17},
		{S::Section22_1, "Section22_1", 19, 4, S::End22, "End22", 23},
		{S::Section32_1, "Section32_1", 25, 7, S::End32, "End32", 32},
		{S::Section1_1, "Section1_1", 34, 3, S::End1, "End1", 37},
		{S::Section2_1, "Section2_1", 38, 1, S::End2, "End2", 39},
		{S::Section3_1, "Section3_1", 40, 2, S::End3, "End3", 42},
		{S::Section4_1, "Section4_1", 43, 19, S::End4, "End4", 62},
		{S::Section5_1, "Section5_1", 63, 5, S::End5, "End5", 68},
		{S::Section7_1, "Section7_1", 69, 6, S::End7, "End7", 75},
		{S::Section9_1, "Section9_1", 76, 5, S::End9, "End9", 81},
		{S::Section10_1, "Section10_1", 82, 11, S::End11, "End11", 93},
		{S::Section12_1, "Section12_1", 94, 6, S::End12, "End12", 100},
		{S::Section13_1, "Section13_1", 101, 1, S::End13, "End13", 102},
		{S::Section14_1, "Section14_1", 103, 8, S::End14, "End14", 111},
		{S::Section15_1, "Section15_1", 112, 1, S::End15, "End15", 113},
		{S::Section16_1, "Section16_1", 114, 3, S::End16, "End16", 117},
		{S::Section16B_1, "Section16B_1", 118, 4, S::End16B, "End16B", 122},
		{S::Section17_1, "Section17_1", 123, 3, S::End17, "End17", 126},
		{S::Section18_1, "Section18_1", 127, 4, S::End18, "End18", 131},
		{S::Section19_1, "Section19_1", 132, 4, S::End19, "End19", 136},
		{S::Section20_1, "Section20_1", 137, 5, S::End20, "End20", 142},
		{S::Section21_1, "Section21_1", 143, 3, S::End21, "End21", 146},
		{S::Section21B_1, "Section21B_1", 147, 1, S::End21B, "End21B", 148},
		{S::Section23_1, "Section23_1", 149, 2, S::End23, "End23", 151},
		{S::Section24_1, "Section24_1", 152, 4, S::End24, "End24", 156},
		{S::Section24B_1, "Section24B_1", 157, 3, S::End24B, "End24B", 160},
		{S::Section25_1, "Section25_1", 161, 4, S::End25, "End25", 165},
		{S::Section26_1, "Section26_1", 166, 10, S::End26, "End26", 176},
		{S::Section27_1, "Section27_1", 177, 2, S::End27, "End27", 179},
		{S::Section28_1, "Section28_1", 180, 7, S::End28, "End28", 187},
		{S::SectionTwoPtConv_1, "SectionTwoPtConv_1", 188, 8, S::EndTwoPtConv, "EndTwoPtConv", 196},
		{S::Section29_1, "Section29_1", 197, 10, S::End29, "End29", 207},
		{S::Section30_1, "Section30_1", 208, 2, S::End30, "End30", 210},
		{S::Section30B_1, "Section30B_1", 211, 5, S::End30B, "End30B", 216},
		{S::Section31_1, "Section31_1", 217, 5, S::End31, "End31", 222},
		{S::Section33_1, "Section33_1", 223, 6, S::End33, "End33", 229},
		{S::Section34_1, "Section34_1", 230, 6, S::End34, "End34", 236},
		{S::Section35_1, "Section35_1", 237, 4, S::End35, "End35", 241},
		{S::HelmetDefense_1, "HelmetDefense_1", 242, 6, S::EndHelmetDefense, "EndHelmetDefense", 248},
		{S::Safeties_1, "Safeties_1", 249, 7, S::EndSafeties, "EndSafeties", 256},
		{S::DraftIntro_1, "DraftIntro_1", 257, 8, S::EndDraftIntro, "EndDraftIntro", 265},
		{S::DraftStrategy_1, "DraftStrategy_1", 266, 5, S::EndDraftStrategy, "EndDraftStrategy", 271},
		{S::SecondHalfStart_1, "SecondHalfStart_1", 272, 3, S::EndSecondHalfStart, "EndSecondHalfStart", 275},
		{S::DoSectionGameOverWin_1, "DoSectionGameOverWin_1", 276, 2, S::EndGameOverWin, "EndGameOverWin",
			278},
		{S::DoSectionGameOverLoss_1, "DoSectionGameOverLoss_1", 279, 2, S::EndGameOverLoss, "EndGameOverLoss",
			281},
		{S::DoSectionDraftDiscards_1, "DoSectionDraftDiscards_1", 282, 4, S::EndDraftDiscards,
			"EndDraftDiscards", 286},
		{S::CardTour_1, "CardTour_1", 287, 19, S::EndCardTour, "EndCardTour", 306},
		{S::Overtime1_1, "Overtime1_1", 307, 2, S::EndOvertime1, "EndOvertime1", 309},
		{S::Overtime2_1, "Overtime2_1", 310, 9, S::EndOvertime2, "EndOvertime2", 319},
		{S::Overtime3_1, "Overtime3_1", 320, 4, S::EndOvertime3, "EndOvertime3", 324},
		{S::Overtime4_1, "Overtime4_1", 325, 2, S::EndOvertime4, "EndOvertime4", 327},
	};
	return lessons;
}

TEST(TutorialStatesTest, EveryLessonIsAContiguousRunOfStepsEndingInItsEndState)
{
	// Fixes the number of rows first, so that a dropped row can't pass unnoticed in the loop.
	ASSERT_EQ(Lessons().size(), 51u);
	int steps = 0;
	for(const LessonRun &lesson : Lessons())
	{
		SCOPED_TRACE(std::string(lesson.firstName));
		EXPECT_EQ(static_cast<int>(lesson.first), lesson.firstValue);
		EXPECT_EQ(static_cast<int>(lesson.end), lesson.endValue);
		// Checks the table against itself: a row whose step count disagrees with its two values
		// fails here even if the enum is right.
		EXPECT_EQ(lesson.endValue - lesson.firstValue, lesson.steps);
		EXPECT_EQ(TutorialStateName(lesson.first), lesson.firstName);
		EXPECT_EQ(TutorialStateName(lesson.end), lesson.endName);
		// No End state inside the run: Next from each step but the last stays in the lesson.
		for(int value = lesson.firstValue; value < lesson.endValue; ++value)
			EXPECT_FALSE(TutorialStateName(static_cast<S>(value)).starts_with("End")) << value;
		steps += lesson.steps;
	}
	// The rows' step counts add up to the same 273 that the next test reaches by subtracting End
	// states and placeholders from the total.
	EXPECT_EQ(steps, 273);
}

// Counts the states from their names alone, without the lesson table, and then compares the states
// ending in "_1" with that table. A state added outside any lesson would change these totals even
// though every row still matched.
TEST(TutorialStatesTest, CountsOfStepsEndsPlaceholdersAndFirstSteps)
{
	int ends = 0;
	int placeholders = 0;
	std::vector<int> endingInOne;
	std::set<std::string_view> names;
	for(int value = 0; value < kTutorialStateCount; ++value)
	{
		std::string_view name = TutorialStateName(static_cast<S>(value));
		// A gap in the names stops the test here, since every later count relies on each value
		// having one.
		ASSERT_FALSE(name.empty()) << value;
		names.insert(name);
		// The comparison adds one when true and zero when false.
		ends += name.starts_with("End");
		placeholders += name.ends_with("Setup");
		if(name.ends_with("_1"))
			endingInOne.push_back(value);
	}
	// A name used twice would leave fewer than 328 entries. The total is made up of 273 steps, 51
	// End states and 4 placeholders.
	EXPECT_EQ(names.size(), 328u);
	EXPECT_EQ(ends, 51);
	EXPECT_EQ(placeholders, 4);
	EXPECT_EQ(kTutorialStateCount - ends - placeholders, 273);
	// The 51 first states and the sixth step of lesson 10.
	std::vector<int> expected;
	for(const LessonRun &lesson : Lessons())
		expected.push_back(lesson.firstValue);
	// Section11_1 has no row of its own: it lies inside the run that starts at Section10_1, where
	// 82 + 5 = 87.
	expected.push_back(87);
	// The 87 was appended last, but the loop collected its values in ascending order, so the
	// vectors match only after sorting.
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(endingInOne, expected);
}

// Pins single values in both directions, number and name, including the four placeholders that the
// lesson table leaves out. Some names don't follow plain step numbering, such as Section4_1C at
// 45, two after Section4_1 at 43.
TEST(TutorialStatesTest, TheValuesGameCodeComparesWith)
{
	struct Named {
		S state;
		int value;
		std::string_view name;
	};
	const std::vector<Named> named = {
		{S::Section6_Setup, 0, "Section6_Setup"},
		{S::Section22_Setup, 18, "Section22_Setup"},
		{S::Section32_Setup, 24, "Section32_Setup"},
		{S::StartSecondHalfSetup, 33, "StartSecondHalfSetup"},
		{S::End1, 37, "End1"},
		{S::Section17_3, 125, "Section17_3"},
		{S::Section26_9, 175, "Section26_9"},
		{S::Section11_1, 87, "Section11_1"},
		{S::HelmetDefense_1, 242, "HelmetDefense_1"},
		{S::Section4_1C, 45, "Section4_1C"},
		{S::CardTour_2_2, 289, "CardTour_2_2"},
	};
	for(const Named &n : named)
	{
		EXPECT_EQ(static_cast<int>(n.state), n.value) << n.name;
		EXPECT_EQ(TutorialStateName(n.state), n.name);
	}
	// Builds the names at run time and expects consecutive values after Section32_Setup at 24:
	// step 1 is 25 and step 7 is 31, just below End32 at 32.
	for(int i = 1; i <= 7; ++i)
	{
		const std::string name = "Section32_" + std::to_string(i);
		EXPECT_EQ(TutorialStateFromName(name), static_cast<S>(24 + i)) << name;
	}
}

// The round trip over every value also shows that no two states share a name, since a shared one
// could convert back to only one of them.
TEST(TutorialStatesTest, NamesAndValuesConvertBothWays)
{
	for(int value = 0; value < kTutorialStateCount; ++value)
		EXPECT_EQ(TutorialStateFromName(TutorialStateName(static_cast<S>(value))), static_cast<S>(value));
	// Both ends of the range are tested, one past the last state and one below the first.
	EXPECT_EQ(TutorialStateName(static_cast<S>(kTutorialStateCount)), "");
	EXPECT_EQ(TutorialStateName(static_cast<S>(-1)), "");
	// Only a complete, exact name converts. A lower-case first letter, a trailing space, a missing
	// step number and the bare prefix "End" are each refused, with no trimming or partial match.
	for(std::string_view text : {"", "section7_1", "Section7_1 ", "Section7", "End"})
		EXPECT_EQ(TutorialStateFromName(text), std::nullopt) << text;
}

}  // namespace
}  // namespace gridiron::test
