// EndOfHalfLessons.h
// The lessons of the first half's last plays: New England's defensive audible that locks ours
// (32), the last card of the half answered from the deck (33), the mismatch that gives them
// bonus yards (34) and the halftime talk (35); and the helmet-defence lesson, which opens at
// whichever previewed mismatch shows it first, with either side defending.
#pragma once

namespace gridiron {

class TutorialScript;

class EndOfHalfLessons {
public:
	// Adds the rows of these lessons' steps.
	static void Add(TutorialScript &script);
};

}  // namespace gridiron
