// LessonTestTable.h
// A lesson on the match table as it loads, for the tests of the lessons' rows: the first-half
// table of the match tests with tutorial mode on, the lesson dialog and the controller of the
// scene, the lessons before it marked taught, and the lesson opened at its first step on the
// match controller as its hook opens it. The scripted player answers the other dialogs but
// leaves Next and Prev to the test.
#pragma once

#include "engine/Button.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "table/TutorialLessons.h"
#include "table/TutorialStates.h"
#include "tests/match/MatchTestTable.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace gridiron {

class LessonTestTable {
public:
	// The first-half table, its dialogs answered, no move made for player 1, Next left alone.
	static MatchTestTable::Options Defaults()
	{
		MatchTestTable::Options options;
		options.answers.advancesLessons = false;
		return options;
	}

	explicit LessonTestTable(MatchTestTable::Options options = Defaults())
		: table(std::move(options))
		, tutorial(table.Get<Tutorial>("GameControl"))
		, dialog(table.Get<TutorialScriptedDialog>("QZUI/TutorialScriptedDialog2"))
	{
		tutorial.EnableTutorialMode();
	}

	// The lessons taught before this one.
	void Teach(std::initializer_list<TutorialLesson> lessons)
	{
		for(TutorialLesson lesson : lessons)
			dialog.SetCompleted(lesson);
	}
	// Opens the lesson at its first step through the gate, on the match controller, and runs
	// the frame in which it starts; the handle is done once the lesson has closed.
	engine::RoutineHandle Open(TutorialStates firstStep)
	{
		engine::RoutineHandle lesson = table.Start(tutorial.ShowScriptedAdvice(firstStep), "lesson");
		table.runner.RunFrames(1);
		return lesson;
	}
	// Next and Prev as the player presses them, then one frame.
	void Next() { Press(dialog.nextButton.Get()); }
	void Prev() { Press(dialog.prevButton.Get()); }
	bool NextShown() const { return Usable(dialog.nextButton.Get()); }
	bool PrevShown() const { return Usable(dialog.prevButton.Get()); }

	// What the dialog shows.
	TutorialStates Step() const { return dialog.currentStep; }
	bool Shown() const { return dialog.GetObject().IsActiveInHierarchy(); }
	std::string Text() const
	{
		const engine::Text *label =
			dialog.tutorialText ? dialog.tutorialText->GetComponentInChildren<engine::Text>(true) : nullptr;
		return label ? label->text : "";
	}
	void RunUntilClosed(const engine::RoutineHandle &lesson)
	{
		table.RunUntil([&lesson] { return lesson.IsDone(); }, "the lesson closed");
	}

	MatchTestTable table;
	Tutorial &tutorial;
	TutorialScriptedDialog &dialog;

private:
	static bool Usable(const engine::Button *button)
	{
		return button && button->GetObject().IsActiveInHierarchy() && button->IsInteractable();
	}
	void Press(engine::Button *button)
	{
		ASSERT_TRUE(Usable(button)) << "the button cannot be pressed at " << TutorialStateName(Step());
		button->Press();
		table.runner.RunFrames(1);
	}
};

}  // namespace gridiron
