// SecondHalfLessons.h
// The lessons from halftime on: safeties (at the preview of a play that would end in one,
// with either side threatening it), the halftime draft's rules and the coach's advice for it,
// the cuts back to 15 cards, and the coach stepping back for the second half.
#pragma once

namespace gridiron {

class TutorialScript;

class SecondHalfLessons {
public:
	// Adds the rows of these lessons' steps.
	static void Add(TutorialScript &script);
};

}  // namespace gridiron
