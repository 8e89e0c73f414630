// TutorialTestScene.h
// The lesson dialog as its scene file builds it, in the headless 1920 x 1200 frame of the
// dialog tests: a match controller with the tutorial controller on its object, a
// notice that a lesson can be opened from, player 1's controls that normal play switches, a
// scoreboard label and a card dictionary with a few faces, and synthetic lessons written as
// rows that record what their steps saw.
#pragma once

#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/LogCapture.h"
#include "engine/Text.h"
#include "table/CancelAudibleDialog.h"
#include "table/InjuryNotify.h"
#include "table/ResolvePlayNotify.h"
#include "table/Scoreboard.h"
#include "tests/table/FrameDialogScene.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialEnds.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace gridiron::test {

// A component that only hosts routines (the notice a hook starts a lesson on).
class RoutineHost : public engine::Component {};

class TutorialTestScene : public FrameDialogScene {
protected:
	using S = TutorialStates;

	TutorialTestScene()
		: FrameDialogScene("dialogs/Tutorial")
		, dialog(Dialog<TutorialScriptedDialog>("TutorialScriptedDialog2"))
		, tutorialController(control->GetObject().AddComponent<Tutorial>())
		, notice(scene->CreateObject("Notice").AddComponent<RoutineHost>())
	{
		dialog.gameControl = *control;
		tutorialController.gameControl = *control;
		tutorialController.tutorialScriptedDialog = dialog;
		tutorialController.EnableTutorialMode();

		PlayerCard card;
		for(int id : {5, 26, 27})
		{
			card.cardId = id;
			card.face = "Face" + std::to_string(id);
			cards.AddCard("Card" + std::to_string(id), card);
		}
		dialog.playerCardDictionary = &cards;

		engine::SceneObject &controls = scene->CreateObject("Controls");
		resolvePlay = &controls.CreateChild("ResolvePlayNotify").AddComponent<ResolvePlayNotify>();
		resolvePlay->offensiveAudibleButton = MakeButton(resolvePlay->GetObject(), "Audible");
		resolvePlay->runPlayButton = MakeButton(resolvePlay->GetObject(), "Run");
		resolvePlay->continueButton = MakeButton(resolvePlay->GetObject(), "Continue");
		cancelAudible = &controls.CreateChild("CancelAudibleDialog").AddComponent<CancelAudibleDialog>();
		cancelAudible->cancelButton = MakeButton(cancelAudible->GetObject(), "Cancel");
		injury = &controls.CreateChild("InjuryNotify").AddComponent<InjuryNotify>();
		injury->okButton = MakeButton(injury->GetObject(), "OK");
		dialog.resolvePlayNotify = *resolvePlay;
		dialog.cancelAudibleDialog = *cancelAudible;
		dialog.injuryNotify = *injury;
		// No offensive audible is possible: every audible of the half has been called.
		control->player1AudibleCnt = 3;
		control->player2AudibleCnt = 3;

		scoreboard = &controls.CreateChild("Scoreboard").AddComponent<Scoreboard>();
		scoreboard->player2ScoreText = controls.CreateChild("Player2Score").AddComponent<engine::Text>();
		control->scoreboard = scoreboard;
		dialog.scoreboard = controls.CreateChild("ScoreboardPanel");
	}

	static engine::Button &MakeButton(engine::SceneObject &parent, const std::string &name)
	{
		return parent.CreateChild(name).AddComponent<engine::Button>();
	}

	// The text on the dialog's label, and the usability of Next and Prev.
	const std::string &ShownText() const
	{
		return dialog.tutorialText->GetComponentInChildren<engine::Text>(true)->text;
	}
	bool NextUsable() const { return dialog.nextButton->interactable; }
	bool PrevUsable() const { return dialog.prevButton->interactable; }
	bool NormalPlayOn() const
	{
		return resolvePlay->runPlayButton->interactable && resolvePlay->continueButton->interactable
			   && cancelAudible->cancelButton->interactable && injury->okButton->interactable;
	}
	bool NormalPlayOff() const
	{
		return !resolvePlay->runPlayButton->interactable && !resolvePlay->continueButton->interactable
			   && !cancelAudible->cancelButton->interactable && !injury->okButton->interactable
			   && !resolvePlay->offensiveAudibleButton->interactable;
	}
	bool Shown() const { return dialog.GetObject().IsActiveSelf(); }

	void PressNext() { Press("TutorialScriptedDialog2/ButtonPanel/NextButtonPanel/NextButton"); }
	void PressPrev() { Press("TutorialScriptedDialog2/ButtonPanel/PrevButtonPanel/PrevButton"); }

	// A lesson of text steps from first to the End after it, each showing its state's name
	// and noting in the trace each entry ("Section1_2" or "Section1_2 by Prev").
	std::shared_ptr<TutorialScript> TextLesson(S first)
	{
		auto script = std::make_shared<TutorialScript>();
		for(S state = first; !TutorialEnds::IsEnd(state); state = static_cast<S>(static_cast<int>(state) + 1))
			script->Add(state, NotingStep(state));
		return script;
	}
	TutorialStep NotingStep(S state)
	{
		TutorialStep step;
		step.text = std::string(TutorialStateName(state));
		step.onEnter = [this, state](TutorialScriptedDialog &shown) {
			trace.push_back(
				std::string(TutorialStateName(state)) + (shown.lastMoveWasRewind ? " by Prev" : ""));
		};
		return step;
	}

	// Opens a lesson through the gate on the controller, as the match's hooks do.
	engine::RoutineHandle Open(S first)
	{
		return control->StartRoutine(tutorialController.ShowScriptedAdvice(first), "lesson");
	}

	TutorialScriptedDialog &dialog;
	Tutorial &tutorialController;  // on the controller's object, as the match finds it
	RoutineHost &notice;
	PlayerCardDictionary cards;
	ResolvePlayNotify *resolvePlay = nullptr;
	CancelAudibleDialog *cancelAudible = nullptr;
	InjuryNotify *injury = nullptr;
	Scoreboard *scoreboard = nullptr;
	std::vector<std::string> trace;
};

}  // namespace gridiron::test
