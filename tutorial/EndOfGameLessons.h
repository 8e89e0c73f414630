// EndOfGameLessons.h
// The lessons that close the practice match: the coach's word on a win or a loss, a tour of
// five special plays on cards shown in the close-up, and overtime (its introduction, which
// levels the score after a win, its rules, a second round and the farewell).
#pragma once

namespace gridiron {

class TutorialScript;

class EndOfGameLessons {
public:
	// Adds the rows of these lessons' steps.
	static void Add(TutorialScript &script);
};

}  // namespace gridiron
