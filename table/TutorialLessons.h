// TutorialLessons.h
// The lessons the tutorial remembers having taught, one flag each, in the order the lesson
// dialog declares them. A flag is set at its lesson's End (or at the End of a lesson that
// stands in for it) and stays set for the rest of the match; nothing stores them.
#pragma once

#include <optional>
#include <string_view>

namespace gridiron {

enum class TutorialLesson {
	Lesson6,
	Lesson7,
	Lesson9,
	Lesson10,
	Lesson12,
	Lesson13,
	Lesson14,
	Lesson15,
	Lesson16,
	Lesson17,
	Lesson18,
	Lesson19,
	Lesson20,
	Lesson21,
	Lesson21B,
	Lesson22,
	Lesson23,
	Lesson24,
	Lesson24B,
	Lesson25,
	Lesson26,
	Lesson27,
	Lesson28,
	LessonTwoPtConv,
	Lesson29,
	Lesson30,
	Lesson30B,
	Lesson31,
	Lesson32,
	Lesson33,
	Lesson34,
	Lesson35,
	LessonHelmetDefense,
	LessonSafeties,
	LessonDraftIntro,
	LessonDraftStrategy,
	LessonSecondHalfStart,
	LessonGameOverWin,
	LessonGameOverLoss,
	LessonDraftDiscards,
	LessonCardTour,
	LessonOvertime1,
	LessonOvertime2,
	LessonOvertime3,
	LessonOvertime4
};

inline constexpr int kTutorialLessonCount = 45;

// The flag's field name ("lesson6Completed"); the empty text for a value outside the enumeration.
std::string_view TutorialLessonFlagName(TutorialLesson lesson);
// The lesson whose flag has that field name; none for a text that names no flag.
std::optional<TutorialLesson> TutorialLessonFromFlagName(std::string_view flagName);

}  // namespace gridiron
