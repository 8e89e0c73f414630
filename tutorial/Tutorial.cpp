// Tutorial.cpp
#include "tutorial/Tutorial.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <string>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<Tutorial> kTutorialType("Tutorial", [](auto &type) {
	type.Field("tutorialEnabled", &Tutorial::tutorialEnabled)
		.Field("tutorialScriptedDialog", &Tutorial::tutorialScriptedDialog)
		.Field("gameControl", &Tutorial::gameControl);
});

}  // namespace

bool Tutorial::IsTutorialEnabled() const
{
	return tutorialEnabled;
}

void Tutorial::EnableTutorialMode()
{
	tutorialEnabled = true;
}

std::optional<TutorialStates> Tutorial::CurrentStep() const
{
	if(!tutorialEnabled || !tutorialScriptedDialog)
		return std::nullopt;
	return tutorialScriptedDialog->currentStep;
}

bool Tutorial::IsLessonCompleted(TutorialLesson lesson) const
{
	return tutorialScriptedDialog && tutorialScriptedDialog->IsCompleted(lesson);
}

bool Tutorial::IsTutorialScriptedDialogShown() const
{
	return tutorialScriptedDialog && tutorialScriptedDialog->GetObject().IsActiveInHierarchy();
}

bool Tutorial::IsControllerSwitchedOn() const
{
	return IsEnabled();
}

engine::Task<> Tutorial::ShowScriptedAdvice(TutorialStates startState)
{
	if(!tutorialEnabled)
		co_return;
	engine::Log::Write("Tutorial.ShowScriptedAdvice() - displaying tutorial section "
					   + std::string(TutorialStateName(startState)));
	co_await gameControl->StartRoutine(
		tutorialScriptedDialog->ShowDialog(startState), "TutorialScriptedDialog.ShowDialog");
	engine::Log::Write("Tutorial.ShowScriptedAdvice() - tutorial section completed.");
}

void Tutorial::BadPlayDetected(BadPlay)
{
	StandIn("BadPlayDetected");
}

engine::Task<> Tutorial::BadPlayDetectedRoutine(BadPlay)
{
	StandIn("BadPlayDetectedRoutine");
	co_return;
}

void Tutorial::CloseCardPlayAdvice()
{
	StandIn("CloseCardPlayAdvice");
}

engine::Task<> Tutorial::GetTutorialCardPlayRecommendation()
{
	StandIn("GetTutorialCardPlayRecommendation");
	co_return;
}

void Tutorial::ClearCardPlayRecommendation()
{
	StandIn("ClearCardPlayRecommendation");
}

bool Tutorial::FitsLessonPlan(BadPlay, int) const
{
	// Without the lesson plan every card fits.
	StandIn("FitsLessonPlan");
	return true;
}

std::optional<AIPlay> Tutorial::ScriptedComputerPlay(Players)
{
	StandIn("ScriptedComputerPlay");
	return std::nullopt;
}

void Tutorial::StandIn(const char *operation) const
{
	if(tutorialEnabled)
		engine::Log::Write(
			std::string("Tutorial.") + operation + "() - the recommendations and refusals are not built yet");
}

}  // namespace gridiron
