// TutorialScriptedDialog.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "table/TutorialLessons.h"
#include "table/TutorialStates.h"
#include "tutorial/TutorialDisplay.h"
#include "tutorial/TutorialStep.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class RawImage;
class SceneObject;
}  // namespace engine

namespace gridiron {

class CancelAudibleDialog;
class InjuryNotify;
class NoPenaltyNotify;
class PenaltyDefenseDialog;
class PlayerCardDictionary;
class ResolvePlayNotify;
class TutorialScript;
class TwoPointConversionDialog;
class ZoomDialog;

// The coach's lesson panel: a text, Next and Prev, a card close-up, and the memory of which
// lessons have been taught. It runs one lesson at a time, step by step from the lesson's
// first state to its End, with the player's table controls off except where a step lets the
// player act. Every routine runs on the match controller's object, so a lesson opened from a
// notice outlives the notice.
//
// The steps are rows of a TutorialScript. Each step waits until the current step changes
// (Next, Prev, or the game event an action step waits for) and then the next one starts in
// the same frame; the chain is one loop in one routine, however many steps the player takes
// back and forth.
class TutorialScriptedDialog : public engine::Component {
public:
	// The lesson: opens at startState and ends when the lesson has closed.
	engine::Task<> ShowDialog(TutorialStates startState);
	// The dispatcher: runs the steps from currentStep until an End state has closed the dialog.
	engine::Task<> ShowStep();

	// Layout and close-up.
	void SetDisplay(TutorialDisplay display);
	void ShowCardCloseup(int cardId);
	void NormalCardCloseup();
	void RotateCardCloseup();
	void HideCardCloseup();

	// Navigation. Prev is never made usable by EnableNavigation at a lesson's first step.
	void EnableNavigation();
	void DisableNavigation();
	static bool IsLessonStart(TutorialStates state);
	void ShowNavButtons();
	void HideNavButtons();
	// Bound to the buttons; Advance and Rewind are the same moves made by a step.
	void NextButtonPressed();
	void PrevButtonPressed();
	void Advance();
	void Rewind();

	// Player 1's controls on the table that move the match on.
	void DisableNormalPlay();
	void EnableNormalPlay();
	// The human's View Audible button, off while a lesson shows so that the table under the
	// text stays the one it talks about; the step that asks for it switches it on. View Hand
	// stays usable: it only brings back the hand the lessons talk about.
	void SetViewAudibleUsable(bool usable);

	// Closing: normal play back one frame later, then the panel shrinks away.
	engine::Task<> DoEnd();
	// The first overtime lesson's close, which then levels the computer's score with the human's.
	engine::Task<> DoOvertime1End();

	// The lesson flags, all false at the start of a match; only End states set them.
	bool IsCompleted(TutorialLesson lesson) const;
	void SetCompleted(TutorialLesson lesson);

	// The rows the dialog runs: the game's lessons unless set (tests give their own).
	const TutorialScript &Script() const;
	void SetScript(std::shared_ptr<const TutorialScript> script);

	TutorialStates currentStep = TutorialStates::Section1_1;
	engine::Ref<engine::SceneObject> tutorialText;  // the first text label on it or below
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Button> nextButton;  // each inside a parent that HideNavButtons hides
	engine::Ref<engine::Button> prevButton;
	bool lastMoveWasRewind = false;  // the last move of currentStep came from Prev or Rewind
	engine::Ref<engine::SceneObject> scoreboard;
	engine::Ref<engine::SceneObject> textPanel;
	engine::Ref<engine::SceneObject> buttonPanel;
	engine::Ref<engine::SceneObject> coinTossImagePanel;
	engine::Ref<engine::Button> coinTossGoFirstInSecondHalfButton;
	engine::Ref<engine::SceneObject> coinFlipGoFirstDialog;
	engine::Ref<engine::RawImage> cardCloseupImage;
	engine::Ref<engine::SceneObject> cardCloseUpPanel;
	const PlayerCardDictionary *playerCardDictionary = nullptr;  // the match controller's when unset
	engine::Ref<ResolvePlayNotify> resolvePlayNotify;
	engine::Ref<InjuryNotify> injuryNotify;
	engine::Ref<NoPenaltyNotify> noPenaltyNotify;
	engine::Ref<CancelAudibleDialog> cancelAudibleDialog;
	engine::Ref<PenaltyDefenseDialog> penaltyDefenseDialog;
	engine::Ref<TwoPointConversionDialog> twoPointConversionDialog;
	engine::Ref<ZoomDialog> zoomDialog;

	// How long the panel takes to grow in and to shrink away.
	static constexpr double kScaleDuration = 0.5;

private:
	void PlaceCoinToss(const CoinTossPlaces &places);
	// One step's row, run to its end (TutorialStep.h gives the order).
	engine::Task<> RunStep(TutorialStates state);
	engine::Task<> RunRow(TutorialStates state, TutorialStep row);
	void ArrangeCloseUp(const TutorialStep &row);
	void SwitchNormalPlay(bool on);
	void SetText(const std::string &text);

	std::array<bool, kTutorialLessonCount> completed{};
	std::shared_ptr<const TutorialScript> script;
};

}  // namespace gridiron
