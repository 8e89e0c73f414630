// LessonRow.h
// A lesson step's row written as one line of its lesson: the text, then only what the step
// does beyond showing it (a layout, the close-up, the Next and Prev buttons, normal play, a
// change on the table on the way in or out or when entered by Prev). It converts to the
// TutorialStep that the script holds.
#pragma once

#include "tutorial/TutorialDisplay.h"
#include "tutorial/TutorialStep.h"

#include <string>

namespace gridiron {

class LessonRow {
public:
	// A text step.
	explicit LessonRow(std::string text);
	// A step that waits until the condition holds, then moves on by itself.
	static LessonRow Action(std::string text, TutorialStep::Condition until);
	// A step whose row is chosen when it starts; a choice of none passes straight on.
	static LessonRow Variant(TutorialStep::Choice choose);
	// A variant text step: the first text while the test holds when the step starts, else the
	// second; or the text unless the test holds, when the step passes straight on.
	static LessonRow Either(TutorialStep::Condition test, std::string ifHolds, std::string otherwise);
	static LessonRow Unless(TutorialStep::Condition passOver, std::string text);
	// The test of the steps whose text depends on the side to move, which in a previewed play is
	// the defence: true when the human defends.
	static bool HumanDefends(TutorialScriptedDialog &dialog);

	LessonRow &Layout(TutorialDisplay display);
	// The close-up: a card shown upright, the shown card turned upside down, or hidden.
	LessonRow &Card(int cardId);
	LessonRow &Turned();
	LessonRow &HideCard();
	LessonRow &NavButtons(bool shown);
	// The player's table controls on while the step shows.
	LessonRow &NormalPlay();
	LessonRow &OnEnter(TutorialStep::Action action);
	LessonRow &OnLeave(TutorialStep::Action action);
	// Restores what the following step changed, when the player comes back with Prev.
	LessonRow &OnRewind(TutorialStep::Action action);

	operator TutorialStep() const { return step; }

private:
	TutorialStep step;
};

}  // namespace gridiron
