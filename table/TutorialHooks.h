// TutorialHooks.h
#pragma once

#include "engine/Task.h"

namespace gridiron {

// What the table's dialogs ask of the scripted tutorial: whether tutorial mode is on, the
// lesson step shown now, whether a lesson has been completed, the report of a refused move
// and the lesson hook that a dialog waits for. The tutorial is built later and implements
// this; until then None() stands for "no tutorial": nothing is refused, every lesson hook ends
// at once and nothing is logged.
class TutorialHooks {
public:
	// The refused moves that the dialogs report (their values are the tutorial's own).
	enum class BadPlay {
		BadFieldGoal = 1,
		BadOffensiveAudible = 3,
		BadRunPlay = 4,
		BadSaveAudibleRefuse = 8,
		BadCancelOffAudible = 9,
		BadRunPlayDuringAudibleLesson = 11,
		BadTwoPointConv = 12
	};

	// Lesson steps and lesson starts that the dialogs compare with or open.
	static constexpr int kSection32_1 = 25;
	static constexpr int kSection32_7 = 31;
	static constexpr int kSection17_3 = 125;
	static constexpr int kSection26_9 = 175;
	static constexpr int kHelmetDefense_1 = 242;

	virtual ~TutorialHooks() = default;

	// The tutorial's state as the dialogs read it.
	virtual bool IsTutorialEnabled() const;
	virtual int CurrentStep() const;
	virtual bool IsLessonHelmetDefenseCompleted() const;

	// Reports a refused move; the tutorial shows its notice on its own.
	virtual void BadPlayDetected(BadPlay mode);
	// The same report as a routine that ends when the player has closed the notice.
	virtual engine::Task<> BadPlayDetectedRoutine(BadPlay mode);
	// Runs a lesson from its first step and ends when it has closed.
	virtual engine::Task<> ShowScriptedAdvice(int startState);

	// The stand-in used while no tutorial is attached.
	static TutorialHooks &None();
};

}  // namespace gridiron
