// LessonWalk.h
// Walks lessons on the loaded match table the way a player does, pressing Next and Prev and
// making the moves the coach asks for, and writes one line for each step the player sees:
// the step, the dialog's layout, the Next and Prev buttons, the card close-up, whether the
// player's controls are on, the text, both field positions and the score. A lesson that closes
// adds a line with the flags set so far. The lines are compared with a transcript kept under
// tests/tutorial/transcripts, up to the first line that differs; GRIDIRON_UPDATE_TRANSCRIPTS=1
// writes it anew instead.
#pragma once

#include "core/GameControl.h"
#include "engine/Button.h"
#include "engine/RawImage.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "table/InjuryNotify.h"
#include "table/TutorialLessons.h"
#include "tests/match/MatchTestTable.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialDisplay.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace gridiron::test {

class LessonWalk {
public:
	using S = TutorialStates;
	using Players = GameControl::Players;
	static constexpr int kSettleBudget = 600;

	explicit LessonWalk(MatchTestTable &table)
		: table(table)
		, dialog(table.Get<TutorialScriptedDialog>("QZUI/TutorialScriptedDialog2"))
		, tutorial(table.Get<Tutorial>("GameControl"))
	{
		tutorial.EnableTutorialMode();
	}

	// Opens a lesson through the gate, as the match's hooks do, and notes its first step.
	void Open(S first)
	{
		lesson = table.Start(tutorial.ShowScriptedAdvice(first), "lesson");
		Settle();
	}
	// Next and Prev as the player presses them; false when the button cannot be pressed.
	bool Next() { return Press(*dialog.nextButton); }
	bool Prev() { return Press(*dialog.prevButton); }
	// Next until that step shows, or to the lesson's close.
	void NextTo(S state)
	{
		while(!lesson.IsDone() && dialog.currentStep != state)
			ASSERT_TRUE(Next()) << "Next cannot be pressed at " << Line();
	}
	void NextToClose() { NextTo(S::Section6_Setup); }
	// A move on the table that an action step waits for; the step that follows is noted.
	void Move(const std::function<void()> &move)
	{
		const S before = dialog.currentStep;
		move();
		table.runner.RunUntil([&] { return dialog.currentStep != before || lesson.IsDone(); }, kSettleBudget,
			"the step moved on");
		Settle();
	}

	bool Shown() const { return dialog.GetObject().IsActiveSelf(); }
	bool NextUsable() const { return dialog.nextButton->interactable; }
	bool PrevUsable() const { return dialog.prevButton->interactable; }
	bool NavShown() const { return dialog.nextButton->GetObject().GetParent()->IsActiveSelf(); }
	bool Closed() const { return lesson.IsDone(); }

	// The step shown, in one line.
	std::string Line() const
	{
		std::ostringstream line;
		line << TutorialStateName(dialog.currentStep) << " | " << Layout() << " | nav "
			 << (NavShown() ? "shown" : "hidden") << ", Next " << (NextUsable() ? "on" : "off") << ", Prev "
			 << (PrevUsable() ? "on" : "off") << " | " << CloseUp() << " | play "
			 << (dialog.injuryNotify->okButton->interactable ? "on" : "off") << " | " << Table() << " | "
			 << Text();
		return line.str();
	}
	// The close of a lesson: its End state, the table and the flags set so far.
	std::string ClosedLine() const
	{
		std::string flags;
		for(int i = 0; i < kTutorialLessonCount; ++i)
			if(dialog.IsCompleted(static_cast<TutorialLesson>(i)))
				flags += " " + std::string(TutorialLessonFlagName(static_cast<TutorialLesson>(i)));
		return std::string(TutorialStateName(dialog.currentStep)) + " | closed | " + Table() + " | flags"
			   + (flags.empty() ? " none" : flags);
	}
	// The match as the texts describe it: both field positions and the score.
	std::string Table() const
	{
		const GameControl &control = *table.control;
		std::ostringstream line;
		line << "SF " << control.GetFieldPosition(Players::Player1) << " NE "
			 << control.GetFieldPosition(Players::Player2) << " score " << control.player1Score << "-"
			 << control.player2Score;
		return line.str();
	}
	std::string Text() const { return dialog.tutorialText->GetComponentInChildren<engine::Text>(true)->text; }

	// Compares the lines with the transcript of that name.
	void ExpectTranscript(const std::string &name) const
	{
		const std::string path = GRIDIRON_SOURCE_DIR "/tests/tutorial/transcripts/" + name + ".txt";
		if(std::getenv("GRIDIRON_UPDATE_TRANSCRIPTS"))
		{
			std::ofstream out(path);
			for(const std::string &line : lines)
				out << line << "\n";
			return;
		}
		std::ifstream in(path);
		ASSERT_TRUE(in) << "no transcript " << path;
		std::vector<std::string> expected;
		for(std::string line; std::getline(in, line);)
			expected.push_back(line);
		// The first difference only: what follows it mostly differs because of it.
		for(std::size_t i = 0; i < std::max(expected.size(), lines.size()); ++i)
		{
			const std::string seen = i < lines.size() ? lines[i] : "(none)";
			const std::string wanted = i < expected.size() ? expected[i] : "(none)";
			if(seen != wanted)
			{
				ADD_FAILURE() << name << " line " << i + 1
							  << " differs (GRIDIRON_UPDATE_TRANSCRIPTS=1 rewrites it)"
							  << "\n  seen:     " << seen << "\n  expected: " << wanted;
				return;
			}
		}
	}

	MatchTestTable &table;
	TutorialScriptedDialog &dialog;
	Tutorial &tutorial;
	engine::RoutineHandle lesson;
	std::vector<std::string> lines;

private:
	bool Press(engine::Button &button)
	{
		if(!Shown() || !button.IsInteractable() || !button.GetObject().IsActiveInHierarchy())
			return false;
		button.Press();
		table.runner.RunFrames(1);
		Settle();
		return true;
	}
	// Runs until the step shown takes input (an entry routine may hold navigation off) or the
	// lesson has closed, and notes what the player sees.
	void Settle()
	{
		for(int frame = 0; !lesson.IsDone() && !(Shown() && NextUsable()); ++frame)
		{
			ASSERT_LT(frame, kSettleBudget) << "the step never took input: " << Line();
			table.runner.RunFrames(1);
		}
		if(!lesson.IsDone())
		{
			lines.push_back(Line());
			return;
		}
		lines.push_back(ClosedLine());
	}

	static bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
	// The layouts whose places the dialog shows now ("scene" for none); three layouts share one.
	std::string Layout() const
	{
		static const char *const kNames[] = {"Hands", "PlayPreview", "PlayPreview", "CoinFlip", "CardCloseup",
			"FieldGoal", "PlayPreview", "SelectAudibleRight", "Bottom", "Top"};
		const engine::Vec3 at = dialog.GetObject().LocalPosition();
		const engine::UIRect *text = dialog.textPanel->GetComponent<engine::UIRect>();
		const engine::Vec3 buttons = dialog.buttonPanel->LocalPosition();
		std::string names;
		for(int i = 0; i < 10; ++i)
		{
			const TutorialLayout layout = *TutorialLayout::For(static_cast<TutorialDisplay>(i));
			const bool matches =
				(!layout.dialogPosition
					|| (Near(at.x, layout.dialogPosition->x) && Near(at.y, layout.dialogPosition->y)))
				&& (!layout.textPanelPosition
					|| (Near(text->AnchoredPosition().x, layout.textPanelPosition->x)
						&& Near(text->AnchoredPosition().y, layout.textPanelPosition->y)))
				&& (!layout.textPanelSize
					|| (Near(text->sizeDelta.x, layout.textPanelSize->x)
						&& Near(text->sizeDelta.y, layout.textPanelSize->y)))
				&& (!layout.buttonPanelPosition
					|| (Near(buttons.x, layout.buttonPanelPosition->x)
						&& Near(buttons.y, layout.buttonPanelPosition->y)));
			if(matches && names.find(kNames[i]) == std::string::npos)
				names += std::string(names.empty() ? "" : "/") + kNames[i];
		}
		return names.empty() ? "scene" : names;
	}
	std::string CloseUp() const
	{
		if(!dialog.cardCloseUpPanel->IsActiveSelf())
			return "no close-up";
		const bool turned = Near(dialog.cardCloseupImage->GetObject().LocalEuler().z, 180.f);
		return "close-up " + dialog.cardCloseupImage->texture + (turned ? " turned" : " upright");
	}
};

}  // namespace gridiron::test
