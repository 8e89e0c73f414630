// LateFirstHalfLessons.h
// The lessons of the first touchdown and the drives after it: the drawn audible that scores
// (27, 28), the extra point against the two-point try, New England at our 5-yard line with
// the team's strongest defensive card (29), the mismatch and the short field goal it leaves
// them (30, 30B), and the prevent defence (31).
#pragma once

namespace gridiron {

class TutorialScript;

class LateFirstHalfLessons {
public:
	// Adds the rows of these lessons' steps.
	static void Add(TutorialScript &script);
};

}  // namespace gridiron
