// TutorialLessons.cpp
#include "table/TutorialLessons.h"

#include <array>
#include <cstddef>

namespace gridiron {

namespace {

// In the enumeration's order, so that a value indexes its flag's name.
constexpr std::array<std::string_view, kTutorialLessonCount> kFlagNames = {"lesson6Completed",
	"lesson7Completed", "lesson9Completed", "lesson10Completed", "lesson12Completed", "lesson13Completed",
	"lesson14Completed", "lesson15Completed", "lesson16Completed", "lesson17Completed", "lesson18Completed",
	"lesson19Completed", "lesson20Completed", "lesson21Completed", "lesson21BCompleted", "lesson22Completed",
	"lesson23Completed", "lesson24Completed", "lesson24BCompleted", "lesson25Completed", "lesson26Completed",
	"lesson27Completed", "lesson28Completed", "lessonTwoPtConvCompleted", "lesson29Completed",
	"lesson30Completed", "lesson30BCompleted", "lesson31Completed", "lesson32Completed", "lesson33Completed",
	"lesson34Completed", "lesson35Completed", "lessonHelmetDefenseCompleted", "lessonSafetiesCompleted",
	"lessonDraftIntroCompleted", "lessonDraftStrategyCompleted", "lessonSecondHalfStartCompleted",
	"lessonGameOverWinCompleted", "lessonGameOverLossCompleted", "lessonDraftDiscardsCompleted",
	"lessonCardTourCompleted", "lessonOvertime1Completed", "lessonOvertime2Completed",
	"lessonOvertime3Completed", "lessonOvertime4Completed"};

// Ties the count to the last enumerator: 44 + 1 = 45. A lesson inserted before it fails to compile
// until the count is raised. Only numbers are compared here, so its flag name must be put at the
// same position in kFlagNames by hand.
static_assert(static_cast<int>(TutorialLesson::LessonOvertime4) + 1 == kTutorialLessonCount);

}  // namespace

std::string_view TutorialLessonFlagName(TutorialLesson lesson)
{
	// A negative value turns into a huge unsigned one, so the single upper-bound test below
	// rejects both -1 and 45.
	auto index = static_cast<std::size_t>(lesson);
	return index < kFlagNames.size() ? kFlagNames[index] : std::string_view();
}

std::optional<TutorialLesson> TutorialLessonFromFlagName(std::string_view flagName)
{
	// The position found is the lesson's value: "lesson9Completed" matches at index 2, which is
	// Lesson9. The comparison is exact, including upper and lower case.
	for(std::size_t i = 0; i < kFlagNames.size(); ++i)
		if(kFlagNames[i] == flagName)
			return static_cast<TutorialLesson>(i);
	return std::nullopt;
}

}  // namespace gridiron
