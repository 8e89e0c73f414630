// Tutorial.cpp
#include "tutorial/Tutorial.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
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

}  // namespace gridiron
