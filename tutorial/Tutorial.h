// Tutorial.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "match/MatchTutorial.h"
#include "table/TutorialStates.h"

#include <memory>
#include <optional>

namespace gridiron {

class DeckCard;
class TutorialBadPlayNotify;
class TutorialCardPlayNotify;
class TutorialCardPlayRecommendations;
class TutorialScriptedDialog;

// The tutorial controller, on the match controller's object: tutorial mode, and the gate
// through which the match and the table open a lesson at each teaching moment. Game code calls
// the gate in every match; outside tutorial mode it ends at once and writes nothing, so a
// normal match passes every hook unchanged. The lesson step and the flags that game code reads
// are the lesson dialog's.
//
// In tutorial mode it also recommends the human's cards (the script's in the first half, the
// coach's choice for the human after it), plays the computer's first-half cards from the
// script, and explains a refused move in its notice, which the player closes with OK.
class Tutorial : public engine::Component, public MatchTutorial {
public:
	Tutorial();
	~Tutorial() override;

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

	// The recommendation: shown when the human is to make a normal play, it ends once the
	// player picks up a card. It stays in force (the first half's card test compares with it)
	// until a card play passes that test or the next recommendation replaces it.
	engine::Task<> GetTutorialCardPlayRecommendation() override;
	engine::Task<> RepeatCardPlayRecommendation();
	void CloseCardPlayAdvice() override;
	// A card let go without a move: the recommendation its pick-up closed shows again, since
	// it is still in force.
	void CardPutBack() override;
	void ClearCardPlayRecommendation() override;
	// The card recommended now; none without a recommendation in force.
	std::optional<int> RecommendedCardId() const;
	// How the recommended card is to be played: normally, or discarded for an audible.
	std::optional<AIPlay::AIPlayTypes> RecommendedPlayType() const;
	bool IsCardPlayAdviceShowing() const { return tutorialCardPlayAdviceShowing; }

	// The refusal of a wrong move: its notice until OK, then the recommendation again after a
	// wrong card.
	void BadPlayDetected(BadPlay mode) override;
	engine::Task<> BadPlayDetectedRoutine(BadPlay mode) override;
	bool FitsLessonPlan(BadPlay move, int cardId) const override;
	std::optional<AIPlay> ScriptedComputerPlay(Players team) override;

	// The card the lesson plan saves as the audible, and the injury replacement it picks.
	static constexpr int kLessonAudible = 26;
	static constexpr int kLessonReplacement = 95;
	// The recommended card's enlargement, and the shrink back (not quite its inverse).
	static constexpr float kRecommendedScale = 1.2f;
	static constexpr float kRecommendedUnscale = 0.8333333f;
	// How far the lesson dialog stands aside while the refusal notice shows.
	static constexpr float kRefusalShift = 200.f;

	bool tutorialEnabled = false;  // set by the match set-up of the practice match; never cleared
	engine::Ref<TutorialScriptedDialog> tutorialScriptedDialog;
	engine::Ref<GameControl> gameControl;
	engine::Ref<TutorialCardPlayNotify> tutorialCardPlayNotify;
	engine::Ref<TutorialBadPlayNotify> tutorialBadPlayNotify;

private:
	TutorialCardPlayRecommendations &Recommendations();
	// Steps 5 to 8 of a recommendation: the card scrolled into view and enlarged, the notice,
	// and the wait until a card is picked up.
	engine::Task<> ShowRecommendation();

	std::optional<AIPlay> aiPlay;  // the recommendation in force
	engine::Ref<DeckCard> recommendedCard;
	int recommendedCardId = -1;
	bool tutorialCardPlayAdviceShowing = false;
	bool adviceClosedByPickUp = false;  // closed by a card picked up, not by a play
	std::unique_ptr<TutorialCardPlayRecommendations> tutorialCardPlayRecommendations;
};

}  // namespace gridiron
