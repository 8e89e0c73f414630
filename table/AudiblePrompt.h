// AudiblePrompt.h
#pragma once

#include "core/GameControl.h"
#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class Image;
}  // namespace engine

namespace gridiron {

class TutorialHooks;

// The question whether to save a hand card as this half's audible, on the saving team's full
// colour. It fades in and stays up while the human drags a card onto the save target (it does
// not block dragging) or presses No; a save hides it from the controller's side, No refuses
// the save through the match actions. In the tutorial's first half No is refused: the prompt
// steps aside while the coach says why, then comes back, and the phase stays.
class AudiblePrompt : public engine::Component {
public:
	enum class UserChoices { None = 0, No = 1 };

	// The prompt's shift while the coach's refusal is on screen.
	static constexpr float kRefusalShift = 200.f;

	// Showing (ends with the prompt up) and hiding (the fade runs on the match controller).
	engine::Task<> ShowDialog(TeamInfo::Teams team);
	void HideDialog();
	void NoButtonPressed();

	float pauseTime = 0.5f;  // seconds the showing waits once faded in
	UserChoices userChoice = UserChoices::None;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Image> backgroundPanel;

protected:
	void OnHidden() override;

private:
	engine::Task<> HideDialogRoutine();
	engine::Task<> RefuseRefusal();
	TutorialHooks &Tutorial() const;
};

}  // namespace gridiron
