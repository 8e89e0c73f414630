// TutorialHooks.h
#pragma once

#include "engine/Task.h"
#include "table/TutorialLessons.h"
#include "table/TutorialStates.h"

#include <optional>
#include <span>

namespace gridiron {

class GameControl;

// The scripted tutorial as the table asks it: whether tutorial mode is on, the lesson step
// shown now and the lessons taught, the report of a refused move, the lesson hook that a
// dialog waits for, and the tutorial's side of a card pick-up. The match's own questions extend
// it as MatchTutorial, which the tutorial implements on the match controller's object, where
// Of() finds it. None() is "no tutorial": tutorial mode is off, no step is shown, no lesson has
// been taught, nothing is refused, every lesson hook ends at once and nothing is logged.
class TutorialHooks {
public:
	// The refused moves of the tutorial's first half, in the numbers of the tutorial's notice.
	enum class BadPlay {
		BadCardPlay = 0,
		BadFieldGoal = 1,
		BadDefensiveAudible = 2,
		BadOffensiveAudible = 3,
		BadRunPlay = 4,
		BadPenalty = 5,
		BadAudibleCardPlay = 6,
		BadAudibleSave = 7,
		BadSaveAudibleRefuse = 8,
		BadCancelOffAudible = 9,
		BadInjuryReplacement = 10,
		BadRunPlayDuringAudibleLesson = 11,
		BadTwoPointConv = 12
	};

	virtual ~TutorialHooks() = default;

	// The tutorial's state: tutorial mode, the lesson step shown now (it keeps the step of the
	// last lesson shown; none outside tutorial mode) and whether a lesson has been taught.
	virtual bool IsTutorialEnabled() const;
	virtual std::optional<TutorialStates> CurrentStep() const;
	virtual bool IsLessonCompleted(TutorialLesson lesson) const;

	// Reports a refused move; the tutorial shows its notice on its own.
	virtual void BadPlayDetected(BadPlay mode);
	// The same report as a routine that ends when the player has closed the notice.
	virtual engine::Task<> BadPlayDetectedRoutine(BadPlay mode);
	// Runs a lesson from its first step and ends when it has closed.
	virtual engine::Task<> ShowScriptedAdvice(TutorialStates startState);

	// The pick-up of a card: the recommendation shown is closed, and no drop target is offered
	// while the lesson dialog is shown. A card let go without a move (it missed the targets, it
	// was reordered in the hand, or it was out of turn) brings back the recommendation its
	// pick-up closed.
	virtual void CloseCardPlayAdvice();
	virtual void CardPutBack();
	virtual bool IsTutorialScriptedDialogShown() const;

	// Whether the tutorial controller itself is switched on in the scene (tutorial mode or not).
	virtual bool IsControllerSwitchedOn() const;

	// A lesson hook: its lesson runs from its first step when the guard holds, that is when
	// the lesson has not been taught yet, the lesson it follows (if any) has, and the threat
	// is the card it is about (if any). Outside tutorial mode the lesson ends at once.
	struct LessonHook {
		TutorialStates firstStep;
		TutorialLesson lesson;
		std::optional<TutorialLesson> after = std::nullopt;
		int offensiveCardId = -1;  // -1: any threat
	};
	bool IsDue(const LessonHook &hook, int offensiveCardId = -1) const;
	// The first hook of a chain at one moment that is due (the later ones wait for another
	// moment); none when none is.
	std::optional<TutorialStates> FirstDueLesson(
		std::span<const LessonHook> chain, int offensiveCardId = -1) const;
	// One hook: its lesson, run and awaited when due; ends at once otherwise.
	engine::Task<> ShowLessonWhenDue(
		TutorialStates firstStep, TutorialLesson lesson, std::optional<TutorialLesson> after = std::nullopt);

	// The tutorial on the match controller's object, or the stand-in.
	static TutorialHooks &Of(const GameControl *control);
	static TutorialHooks &None();
};

}  // namespace gridiron
