// PenaltyDefenseDialog.h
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
class PlayerCardDictionary;

// A penalty against the defence: the offence gets its play's yardage or ten yards, picked by
// the coach's fixed rule for either team. The human sees the option taken and confirms it with
// the close button; for the computer the dialog closes itself. The caller waits for ShowDialog,
// polls until the dialog is hidden and reads userChoice.
class PenaltyDefenseDialog final : public engine::Component {
public:
	enum class UserChoices { None = 0, RunPlay = 1, OffenseYards = 2 };

	// The texts, with the team names given.
	static std::string GetAnnounceString(const std::string &defenceName);
	static std::string GetChooseString(const std::string &chooserName);
	static std::string GetChoice1String(int offensiveYards);
	static std::string GetChoice2String();
	static std::string GetAIChoiceString(UserChoices choice, const std::string &chooserName);

	engine::Task<> ShowDialog(GameControl::Players choosingTeam, int actionCardId, int offensiveCardId,
		int defensiveCardId, int offensiveYards);
	// The coach's rule for the chooser, and its text.
	void AIPenaltyChoice(GameControl::Players choosingTeam, int offensivePlayYards);
	// Bound to the close button.
	void closeButtonPressed();
	engine::Task<> HideDialog();

	UserChoices userChoice = UserChoices::None;
	engine::Ref<engine::Button> closeButton;
	engine::Ref<engine::Image> actionCardImage;
	const ActionCardDictionary *actionCardDictionary = nullptr;  // set with the table
	engine::Ref<engine::Image> offensivePlayerImage;
	engine::Ref<engine::Image> defensivePlayerImage;
	const PlayerCardDictionary *playerDictionary = nullptr;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::SceneObject> penaltyAnnouncePanel;  // first child: the coloured background
	engine::Ref<engine::SceneObject> penaltyChoosePanel;
	engine::Ref<engine::SceneObject> penaltyChoice1Panel;
	engine::Ref<engine::SceneObject> penaltyChoice2Panel;
	engine::Ref<engine::SceneObject> aiChoicePanel;
	engine::Ref<engine::SceneObject> buttonPanel;  // a group that fades in
	engine::Ref<engine::SceneObject> actionCardHighlighter;
	engine::Ref<engine::SceneObject> playerCardsPanel;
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
	// The close counts once per showing: the dialog stays up while it slides out.
	bool closed = false;
};

}  // namespace gridiron
