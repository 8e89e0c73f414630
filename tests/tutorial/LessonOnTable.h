// LessonOnTable.h
// The lesson test table as a test fixture, in its first-half position with nobody answering
// the match: a test opens a lesson through the tutorial port as a hook does, moves it with
// the dialog's own Next and Prev buttons one frame at a time, and reads what the player sees
// beyond the text: the layout, the close-up, the Next and Prev buttons and the flags.
#pragma once

#include "core/GameControl.h"
#include "engine/Button.h"
#include "engine/RawImage.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "table/TutorialLessons.h"
#include "table/TutorialStates.h"
#include "tests/match/MatchTestTable.h"
#include "tests/tutorial/LessonTestTable.h"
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

	// Opens the lesson as a hook does and lets its first step show.
	void Open(TutorialStates first) { lesson = lessons.Open(first); }
	void Frames(int count) { table.runner.RunFrames(count); }
	// The dialog's buttons, pressed as the player does, then one frame for the next step.
	void Next() { lessons.Next(); }
	void Prev() { lessons.Prev(); }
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
	std::string Text() const { return lessons.Text(); }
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

	LessonTestTable lessons{MatchTestTable::Options{.answered = false}};
	MatchTestTable &table = lessons.table;
	Tutorial &tutorial = lessons.tutorial;
	TutorialScriptedDialog &dialog = lessons.dialog;
	GameControl &control = *table.control;
	engine::RoutineHandle lesson;
};

}  // namespace gridiron::test
