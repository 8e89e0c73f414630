// FirstHalfLessons.h
// The coach's lessons of the practice match from his greeting to the second offensive audible
// (lessons 1 to 26), as rows of the lesson script. Each group of lessons taught around the
// same moments of the match adds its rows in one function, in a file of its own.
#pragma once

namespace gridiron {

class TutorialScript;

class FirstHalfLessons {
public:
	// Before the first card: the greeting, the coin toss, halves, the hand and the zoom
	// window, and the saved audible (lessons 1 to 5).
	static void AddOpening(TutorialScript &script);
	// The first plays: the parts of a card, the first matchup, field position and the first
	// defensive answer (lessons 6, 7, 9, 10 and 11).
	static void AddFirstPlays(TutorialScript &script);
	// Injuries, penalties and the first offensive audible (lessons 12 to 19).
	static void AddInjuriesPenaltiesAndAudibles(TutorialScript &script);
	// Field goals, resets, the CLUTCH bonus, the defensive penalty, the Maul defence and the
	// GOAL LINE STAND (lessons 20 to 26).
	static void AddFieldGoalsAndSpecialPlays(TutorialScript &script);
};

}  // namespace gridiron
