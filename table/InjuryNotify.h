// InjuryNotify.h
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

// The notice of an injury check: the drawn action card marked, then either that the play's
// offensive player is injured and a replacement must be chosen, or that nobody is. It slides
// out on its own; its OK button hides it at once.
class InjuryNotify final : public engine::Component {
public:
	static std::string GetInjuredString(const std::string &cardName);
	static constexpr const char *kNoInjury = "No injury on the play.";
	static constexpr const char *kChooseReplacement = "Choose a replacement from the 3 choices provided.";

	// Ends when the notice has slid out and is hidden.
	engine::Task<> ShowDialog(int actionCardId, int offensiveCardId);
	// Bound to the OK button.
	void OKButtonPressed();

	engine::Ref<engine::Image> actionCardImage;
	const ActionCardDictionary *actionCardDictionary = nullptr;  // set with the table
	const PlayerCardDictionary *playerCardDictionary = nullptr;
	engine::Ref<engine::SceneObject> injuredPlayerPanel;  // with a text label
	engine::Ref<engine::SceneObject> chooseReplacementPanel;
	engine::Ref<engine::Button> okButton;
	engine::Ref<engine::SceneObject> actionCardHighlighter;
	engine::Ref<GameControl> gameControl;
	float slideOutTime = 0.5f;
	float pauseTime = 0.5f;
	float fadeOutDuration = 0.5f;
	float rotateDuration = 0.5f;
};

}  // namespace gridiron
