// FieldGoalPrompt.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <string>

namespace engine {
class SceneObject;
}  // namespace engine

namespace gridiron {

class PlayerCardDictionary;
class TutorialHooks;

// The human offence's question after its play: kick a field goal or not. It tells the play
// of the drive, the distance and target, the kicker and the needed draw with the chance, and
// does not show itself when the kick is hopeless (chance 0) or poor (below 50) while the
// offence still holds more than 3 cards; the caller then finds it hidden with no choice.
class FieldGoalPrompt final : public engine::Component {
public:
	enum class UserChoices { None = 0, Yes = 1, No = 2 };

	// The prompt's texts for a kick from a field position by a kicker.
	static std::string GetPlayCountString(int inPlayCards);
	static std::string GetDistanceString(int fieldPosition);
	static std::string GetKickerString(const std::string &cardName, int kickerRating);
	static std::string GetRequiredString(int cardDrawTarget, float chance);
	// Whether the prompt is shown for a chance with the offence's hand.
	static bool ShouldPrompt(float chance, int offenceHandCards);

	// Ends when the prompt is up and usable, or at once when it does not show itself.
	engine::Task<> ShowDialog(GameControl::Players team, int offensivePlayerId, bool defensiveFG);
	// Button handlers, bound in the scene.
	void YesButtonPressed();
	void NoButtonPressed();
	// The shrink, on the match controller.
	engine::Task<> HideDialog();

	UserChoices userChoice = UserChoices::None;
	engine::Ref<GameControl> gameControl;
	const PlayerCardDictionary *playerDictionary = nullptr;  // set with the table
	engine::Ref<engine::SceneObject> textPanel;              // each panel: its own image and a label
	engine::Ref<engine::SceneObject> playCountPanel;
	engine::Ref<engine::SceneObject> distancePanel;
	engine::Ref<engine::SceneObject> kickingPlayerPanel;
	engine::Ref<engine::SceneObject> requiredValuePanel;
	engine::Ref<engine::SceneObject> buttonPanel;  // the Yes and No buttons
	float slideOutTime = 0.5f;
	float pauseTime = 0.5f;
	float fadeOutDuration = 0.5f;
	float rotateDuration = 0.5f;

protected:
	// Every showing starts without a choice.
	void OnShown() override;

private:
	TutorialHooks &Tutorial() const;
	void StartHide();
	engine::Task<> BadFieldGoalDetectedRoutine();
};

}  // namespace gridiron
