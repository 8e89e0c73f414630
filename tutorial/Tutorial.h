// Tutorial.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "match/MatchTutorial.h"
#include "table/TutorialStates.h"

#include <optional>

namespace gridiron {

class TutorialScriptedDialog;

// The tutorial controller, on the match controller's object: tutorial mode, and the gate
// through which the match and the table open a lesson at each teaching moment. Game code calls
// the gate in every match; outside tutorial mode it ends at once and writes nothing, so a
// normal match passes every hook unchanged. The lesson step and the flags that game code reads
// are the lesson dialog's.
//
// The card recommendation, the computer's scripted cards, the lesson plan's cards and the
// refusal notice stand in with one log line each, and only in tutorial mode.
class Tutorial : public engine::Component, public MatchTutorial {
public:
	// Tutorial mode and what game code reads of the lesson dialog.
	bool IsTutorialEnabled() const override;
	void EnableTutorialMode() override;
	std::optional<TutorialStates> CurrentStep() const override;
	bool IsLessonCompleted(TutorialLesson lesson) const override;
	bool IsTutorialScriptedDialogShown() const override;
	bool IsControllerSwitchedOn() const override;

	// The gate: runs the lesson that starts at startState on the match controller's object and
	// ends when it has closed.
	engine::Task<> ShowScriptedAdvice(TutorialStates startState) override;

	// Recommendations and refusals.
	void BadPlayDetected(BadPlay mode) override;
	engine::Task<> BadPlayDetectedRoutine(BadPlay mode) override;
	void CloseCardPlayAdvice() override;
	engine::Task<> GetTutorialCardPlayRecommendation() override;
	void ClearCardPlayRecommendation() override;
	bool FitsLessonPlan(BadPlay move, int cardId) const override;
	std::optional<AIPlay> ScriptedComputerPlay(Players team) override;

	bool tutorialEnabled = false;  // set by the match set-up of the practice match; never cleared
	engine::Ref<TutorialScriptedDialog> tutorialScriptedDialog;
	engine::Ref<GameControl> gameControl;

private:
	// One line of a stand-in, written only in tutorial mode.
	void StandIn(const char *operation) const;
};

}  // namespace gridiron
