// LessonOnTable.h
// The game's lessons on the GamePlay table as it loads, in a first-half position with nobody
// answering the match: a test opens a lesson through the tutorial port as a hook does, moves
// it with the dialog's own Next and Prev buttons one frame at a time, and reads what the
// player sees: the text, the layout, the close-up, the Next and Prev buttons and the flags.
#pragma once

#include "core/GameControl.h"
#include "engine/Button.h"
#include "engine/RawImage.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "table/TutorialLessons.h"
#include "table/TutorialStates.h"
#include "tests/match/MatchTestTable.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialDisplay.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gridiron::test {

class LessonOnTable : public testing::Test {
protected:
	using S = TutorialStates;
	using L = TutorialLesson;
	using D = TutorialDisplay;
	using Players = GameControl::Players;

	LessonOnTable()
		: tutorial(table.Get<Tutorial>("GameControl"))
		, dialog(table.Get<TutorialScriptedDialog>("QZUI/TutorialScriptedDialog2"))
		, control(*table.control)
	{
		tutorial.EnableTutorialMode();
	}

	// Opens the lesson as a hook does and lets its first step show.
	void Open(TutorialStates first)
	{
		lesson = table.Start(tutorial.ShowScriptedAdvice(first), "Tutorial.ShowScriptedAdvice");
		Frames(1);
	}
	void Frames(int count) { table.runner.RunFrames(count); }
	// The dialog's buttons, pressed as the player does, then one frame for the next step.
	void Next()
	{
		ASSERT_TRUE(dialog.nextButton->Press()) << "Next is off at " << TutorialStateName(dialog.currentStep);
		Frames(1);
	}
	void Prev()
	{
		ASSERT_TRUE(dialog.prevButton->Press()) << "Prev is off at " << TutorialStateName(dialog.currentStep);
		Frames(1);
	}
	void NextUntil(TutorialStates state)
	{
		while(dialog.currentStep != state && !HasFailure())
			Next();
	}
	// Presses Next until the lesson has closed.
	void Finish()
	{
		while(!lesson.IsDone() && !HasFailure())
		{
			if(dialog.nextButton->IsInteractable())
			{
				ASSERT_TRUE(dialog.nextButton->Press());
			}
			Frames(1);
		}
	}

	// What the player sees.
	std::string Text() const
	{
		const auto *label = dialog.tutorialText->GetComponentInChildren<engine::Text>(true);
		return label ? label->text : std::string();
	}
	TutorialStates Step() const { return dialog.currentStep; }
	bool NavShown() const { return dialog.nextButton->GetObject().GetParent()->IsActiveSelf(); }
	bool CloseUpShown() const { return dialog.cardCloseUpPanel->IsActiveSelf(); }
	std::string CloseUpFace() const { return dialog.cardCloseupImage->texture; }
	std::string Face(int cardId) const { return table.Cards().GetFace(cardId); }
	bool CloseUpTurned() const { return dialog.cardCloseupImage->GetObject().LocalEuler().z == 180.f; }
	// The layout stands where the dialog is (layouts sharing the dialog's place look alike).
	bool InLayout(TutorialDisplay display) const
	{
		return dialog.GetObject().LocalPosition() == TutorialLayout::For(display)->dialogPosition;
	}
	bool ScoreboardShown() const { return dialog.scoreboard->IsActiveSelf(); }
	// Player 1's team deck stands for the controls that normal play switches.
	bool NormalPlayOn() { return table.Get<Deck>("player1Deck").zoomEnabled; }
	std::set<TutorialLesson> Flags() const
	{
		std::set<TutorialLesson> set;
		for(int i = 0; i < kTutorialLessonCount; ++i)
			if(dialog.IsCompleted(static_cast<TutorialLesson>(i)))
				set.insert(static_cast<TutorialLesson>(i));
		return set;
	}

	MatchTestTable table{MatchTestTable::Options{.answered = false}};
	Tutorial &tutorial;
	TutorialScriptedDialog &dialog;
	GameControl &control;
	engine::RoutineHandle lesson;
};

}  // namespace gridiron::test
