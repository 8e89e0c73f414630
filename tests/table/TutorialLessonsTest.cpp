// TutorialLessonsTest.cpp
// The lesson flags' names, by which game code asks whether a lesson has been taught.
#include "table/TutorialLessons.h"

#include <gtest/gtest.h>

#include <set>

namespace gridiron::test {
namespace {

// Walks the lesson numbers from zero, turning each into its flag name and back, then pins a few
// names, one number and the failing lookups.
TEST(TutorialLessonsTest, FortyFiveFlagsNamedAsTheDialogDeclaresThem)
{
	std::set<std::string_view> names;
	for(int i = 0; i < kTutorialLessonCount; ++i)
	{
		auto lesson = static_cast<TutorialLesson>(i);
		std::string_view name = TutorialLessonFlagName(lesson);
		EXPECT_TRUE(name.starts_with("lesson") && name.ends_with("Completed")) << name;
		EXPECT_EQ(TutorialLessonFromFlagName(name), lesson) << name;
		names.insert(name);
	}
	// Duplicate names would collapse in the set, so 45 entries prove that the names are distinct
	// as well as how many there are.
	EXPECT_EQ(names.size(), 45u);
	EXPECT_EQ(TutorialLessonFlagName(TutorialLesson::Lesson6), "lesson6Completed");
	EXPECT_EQ(TutorialLessonFlagName(TutorialLesson::Lesson21B), "lesson21BCompleted");
	EXPECT_EQ(TutorialLessonFlagName(TutorialLesson::LessonTwoPtConv), "lessonTwoPtConvCompleted");
	EXPECT_EQ(TutorialLessonFlagName(TutorialLesson::LessonHelmetDefense), "lessonHelmetDefenseCompleted");
	EXPECT_EQ(TutorialLessonFlagName(TutorialLesson::LessonOvertime4), "lessonOvertime4Completed");
	EXPECT_EQ(static_cast<int>(TutorialLesson::LessonTwoPtConv), 23);
	// The count itself is one past the last lesson and has no name.
	EXPECT_EQ(TutorialLessonFlagName(static_cast<TutorialLesson>(kTutorialLessonCount)), "");
	EXPECT_EQ(TutorialLessonFromFlagName("lesson8Completed"), std::nullopt);
	// Lookup is case-sensitive: a capital L is enough to make it fail.
	EXPECT_EQ(TutorialLessonFromFlagName("Lesson6Completed"), std::nullopt);
}

}  // namespace
}  // namespace gridiron::test
