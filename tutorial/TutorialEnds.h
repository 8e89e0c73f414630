// TutorialEnds.h
// The kinds of lesson state and what a lesson's End teaches: the flags its End sets. Most
// Ends set their own lesson's flag; a few also set the flag of a lesson they stand in for, so
// that it is not shown again, and the opening lessons and lesson 16 set none.
#pragma once

#include "table/TutorialLessons.h"
#include "table/TutorialStates.h"

#include <span>

namespace gridiron {

class TutorialEnds {
public:
	// A lesson's End state (its name begins with "End").
	static bool IsEnd(TutorialStates state);
	// A step of a lesson: neither an End nor one of the placeholders that keep the numbering.
	static bool IsStep(TutorialStates state);
	// A lesson's first step, and the sixth of lesson 10: Prev is off there.
	static bool IsLessonStart(TutorialStates state);

	// The flags set at the End state; empty for any other state.
	static std::span<const TutorialLesson> FlagsSetAt(TutorialStates end);
};

}  // namespace gridiron
