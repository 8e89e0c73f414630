// ResolvePlayNotify.h
#pragma once

#include "core/OffensivePlay.h"
#include "core/PlayResult.h"
#include "core/PlayerCard.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace gridiron {

class GameControl;
class PlayerCardDictionary;
class TutorialHooks;

// The play-resolution dialog: previews a contested play, the offensive card against the
// defensive card that answers it, with what the offence gains, what the defence takes off, the
// end result, the defence's scoring chances and the drive's play count. A human offence picks
// a direction and then runs the play or calls an offensive audible; a computer offence only
// gets a continue button. The caller waits for ShowDialog, polls until the dialog is hidden
// and reads userChoice and userPlayDirectionChoice.
//
// Its choice buttons accept one press per showing: the first accepted press makes every button
// of the dialog unusable until the next ShowDialog, because the dialog stays on screen while it
// shrinks and a second press would otherwise choose twice.
class ResolvePlayNotify final : public engine::Component {
public:
	enum class UserChoices { None = 0, RunPlay = 1, OffensiveAudible = 2 };

	// Showing: a routine that ends once the dialog is revealed and usable; the dialog stays open.
	engine::Task<> ShowDialog(int offensiveCardId, int defensiveCardId);
	// Closing: hides the result panels and starts the shrink on the match controller.
	void CloseDialog();
	// The slide out to the left; nothing in the game calls it.
	engine::Task<> HideDialog();

	// Button handlers, bound in the scene.
	void OKButtonPressed();
	void OffensiveAudibleButtonPressed();
	void ContinueButtonPressed();
	void LeftPlayButtonPressed();
	void MiddlePlayButtonPressed();
	void RightPlayButtonPressed();

	// The colour of a play type, also used by the scoreboard.
	static engine::Color GetColorForPlayType(PlayerCard::PlayType playType);

	// Filling in the shown values.
	void SetPlayValues(const PlayResult &playResult);
	void SetPlayResultValues(const PlayResult &playResult);
	std::string GetOffensiveGainString(const PlayResult &playResult) const;
	std::string GetDefensiveEfectString(const PlayResult &playResult) const;
	std::string GetTotalGainString(const PlayResult &playResult) const;
	static std::string GetFGPanelString(const PlayResult &playResult);
	PlayResult GetPlayResultForPlay(const OffensivePlay &offensivePlay);
	void ShowNewPlayValues(OffensivePlay::PlayDirection direction);

	// The play-count badge's text and colour for p cards in the offence's in-play pile and h in
	// its hand.
	struct PlayCountBadge {
		std::string text;
		engine::Color color;
	};
	static PlayCountBadge GetPlayCountBadge(int inPlayCards, int handCards);

	OffensivePlay::PlayDirection userPlayDirectionChoice = OffensivePlay::PlayDirection::Middle;
	UserChoices userChoice = UserChoices::None;
	const PlayerCardDictionary *playerDictionary = nullptr;  // set with the table
	engine::Ref<engine::Image> offensivePlayerImage;
	engine::Ref<engine::Image> defensivePlayerImage;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::SceneObject> player1Display;  // hidden while the dialog is open
	engine::Ref<engine::SceneObject> player2Display;
	engine::Ref<engine::SceneObject> offensiveGainPanel;  // background, label and own animations
	engine::Ref<engine::SceneObject> defensiveEffectPanel;
	engine::Ref<engine::SceneObject> endResultPanel;
	engine::Ref<engine::SceneObject> defFGPanel;
	engine::Ref<engine::SceneObject> defTDPanel;
	engine::Ref<engine::SceneObject> defYardsPanel;
	engine::Ref<engine::Button> leftPlayButton;
	engine::Ref<engine::Button> middlePlayButton;
	engine::Ref<engine::Button> rightPlayButton;
	int offensiveCardId = -1;
	int defensiveCardId = -1;
	engine::Ref<engine::SceneObject> possiblePenaltyPanel;
	engine::Ref<engine::SceneObject> possibleInjuryPanel;
	engine::Ref<engine::Button> runPlayButton;
	engine::Ref<engine::Button> offensiveAudibleButton;
	engine::Ref<engine::Button> continueButton;
	engine::Ref<engine::SceneObject> offensiveAudibleButtonPanel;
	engine::Ref<engine::SceneObject> runPlayButtonPanel;
	engine::Ref<engine::SceneObject> continueButtonPanel;
	engine::Ref<engine::SceneObject> playCountPanel;  // first child: the coloured background
	float slideOutTime = 0.5f;
	float offDefPanelSlideAmount = 50.f;
	engine::Ref<engine::SceneObject> buttonPanel;

	// Whether the offence may call an audible now; the match controller's rule is wired in
	// here by the table. Unset, no audible is offered.
	std::function<bool()> isOffensiveAudiblePossible;

	// In tutorial mode the caller holds Run Play, Audible and Continue before ShowDialog and
	// releases them once the lesson this preview may open is up: a press during the fade-in
	// would close the dialog under a lesson still to come. While held, switching the player's
	// controls back on leaves them off. Not held, they are usable from the start of the reveal.
	void HoldChoices() { choicesHeld = true; }
	void ReleaseChoices();
	bool ChoicesHeld() const { return choicesHeld; }

private:
	TutorialHooks &Tutorial() const;
	bool IsOffensiveAudiblePossible() const;
	// Tutorial refusals of the first half; true when the press is refused.
	bool RefuseRunPlay();
	bool RefuseOffensiveAudible();
	// Accepts a choice once per showing.
	void AcceptChoice(UserChoices choice);
	void ChooseDirection(OffensivePlay::PlayDirection direction);
	void ColorDirectionButtons(OffensivePlay::PlayDirection green);
	void SetPlayCountBadge();
	engine::Button *DirectionButton(OffensivePlay::PlayDirection direction) const;

	PlayResult preview;
	// Set by the first accepted choice; cleared by ShowDialog.
	bool choiceAccepted = false;
	bool choicesHeld = false;
};

}  // namespace gridiron
