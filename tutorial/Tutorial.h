// Tutorial.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "table/TutorialStates.h"

namespace gridiron {

class TutorialScriptedDialog;

// The tutorial controller: tutorial mode, and the gate through which the match opens a
// lesson at each teaching moment. Game code calls the gate in every match; outside tutorial
// mode it ends at once and writes nothing, so a normal match passes every hook unchanged.
class Tutorial : public engine::Component {
public:
	// Runs the lesson that starts at startState on the match controller's object and ends
	// when it has closed.
	engine::Task<> ShowScriptedAdvice(TutorialStates startState);

	bool tutorialEnabled = false;  // set by the match set-up of the practice match; never cleared
	engine::Ref<TutorialScriptedDialog> tutorialScriptedDialog;
	engine::Ref<GameControl> gameControl;
};

}  // namespace gridiron
