// PenaltyOffenseDialog.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace gridiron {

class ActionCardDictionary;

// A penalty against the offence: the defence chooses between resetting the offence and ten
// yards for itself. The human defence presses one of two buttons (or closes the dialog, which
// chooses nothing); the computer's choice comes from its coach, is shown, and the dialog
// closes itself. The caller waits for ShowDialog, polls until the dialog is hidden and reads
// userChoice.
class PenaltyOffenseDialog final : public engine::Component {
public:
	enum class UserChoices { None = 0, ResetOffense = 1, DefenseYards = 2 };

	// The texts, with the team names given.
	static std::string GetAnnounceString(const std::string &offenceName);
	static std::string GetChooseString(const std::string &chooserName);
	static std::string GetChoice1String(const std::string &offenceName);
	static std::string GetChoice2String(const std::string &chooserName);
	static std::string GetAIChoiceString(
		UserChoices choice, const std::string &chooserName, const std::string &offenceName);

	engine::Task<> ShowDialog(GameControl::Players choosingTeam, int actionCardId);
	// The computer's choice and its text.
	void AIPenaltyChoice(GameControl::Players choosingTeam);
	// Button handlers, bound in the scene.
	void resetOffenseButtonPressed();
	void defenseYardsButtonPressed();
	void closeButtonPressed();
	engine::Task<> HideDialog();

	UserChoices userChoice = UserChoices::None;
	engine::Ref<engine::Button> resetOffenseButton;
	engine::Ref<engine::Button> defenseYardsButton;
	engine::Ref<engine::Button> closeButton;
	engine::Ref<engine::Image> actionCardImage;
	const ActionCardDictionary *actionCardDictionary = nullptr;  // set with the table
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::SceneObject> penaltyAnnouncePanel;  // first child: the coloured background
	engine::Ref<engine::SceneObject> penaltyChoosePanel;
	engine::Ref<engine::SceneObject> penaltyChoice1Panel;
	engine::Ref<engine::SceneObject> penaltyChoice2Panel;
	engine::Ref<engine::SceneObject> aiChoicePanel;
	engine::Ref<engine::SceneObject> buttonPanel;  // a group that fades in
	engine::Ref<engine::SceneObject> actionCardHighlighter;
	float slideOutTime = 0.5f;
	float pauseTime = 0.5f;
	float fadeOutDuration = 0.5f;
	float rotateDuration = 0.5f;
	float penaltyAnnouncePanelOffset = -225.f;
	float penaltyChoosePanelOffset = -225.f;
	float penaltyChoice1PanelOffset = -225.f;
	float penaltyChoice2PanelOffset = -225.f;
	float aiChoicePanelOffset = -225.f;

private:
	void Choose(UserChoices choice);
	// Presses count once per showing: the dialog stays up while it slides out.
	bool choiceTaken = false;
};

}  // namespace gridiron
