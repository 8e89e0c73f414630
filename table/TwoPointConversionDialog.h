// TwoPointConversionDialog.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace gridiron {

class TutorialHooks;

// The point after a touchdown: the single point, or a two-point run or pass. The human gets
// three buttons; for the computer the dialog decides by its own rule, shows the decision and
// closes. The caller waits for ShowDialog, polls until the dialog is hidden and reads
// userChoice.
class TwoPointConversionDialog : public engine::Component {
public:
	enum class UserChoices { SinglePoint = 0, TwoPointsRun = 1, TwoPointsPass = 2 };

	// The computer's rule over the plain state: scores with the touchdown counted, the half,
	// the computer's hand, the phase, the team to move and the run and pass yards of the action
	// cards left in the deck.
	struct ConversionState {
		int player1Score = 0;
		int player2Score = 0;
		int half = 1;
		int computerHandCards = 0;
		bool lastPlayOfHalf = false;
		bool computerToMove = false;
		std::vector<std::pair<int, int>> actionYards;  // run, pass
	};
	static UserChoices ChooseConversion(const ConversionState &state);

	engine::Task<> ShowDialog(GameControl::Players player);
	// Sets userChoice and the computer's text from the match now.
	void AIConversionChoice();
	// Button handlers, bound in the scene.
	void SinglePointButtonPressed();
	void TwoPointRunButtonPressed();
	void TwoPointPassButtonPressed();
	engine::Task<> HideDialog();

	UserChoices userChoice = UserChoices::SinglePoint;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::SceneObject> teamNamePanel;  // its own background and a label
	engine::Ref<engine::SceneObject> aiChoicePanel;  // a label among its children
	engine::Ref<engine::SceneObject> buttonPanel;    // a group that fades in
	engine::Ref<engine::Button> singlePointButton;
	engine::Ref<engine::Button> twoPointRunButton;
	engine::Ref<engine::Button> twoPointPassButton;
	float slideOutTime = 0.5f;
	float pauseTime = 1.f;
	float fadeOutDuration = 0.5f;
	float aiChoicePanelOffset = -225.f;

private:
	TutorialHooks &Tutorial() const;
	void Choose(UserChoices choice);
	bool RefuseTry();
	engine::Task<> BadTwoPointConvDetectedRoutine();
	void SetButtonsInteractable(bool interactable);
};

}  // namespace gridiron
