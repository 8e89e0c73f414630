// ContinueSeasonDialog.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gridiron {

// The question after a season game that did not end the player's season: play the next game
// or leave. A button-closed dialog in the player's team colours: ShowDialog ends a pause after
// it has slid in, the dialog still on screen; a button sets the choice and hides it at once.
class ContinueSeasonDialog : public engine::Component {
public:
	enum class UserChoices { None = 0, Yes = 1, No = 2 };

	// Showing for the player's team.
	engine::Task<> ShowDialog(TeamInfo::Teams team);

	// Bound to the two buttons.
	void NextGameButtonPressed();
	void QuitButtonPressed();

	UserChoices userChoice = UserChoices::None;
	engine::Ref<engine::Image> teamNamePanel;
	engine::Ref<engine::Image> contentPanel;
	engine::Ref<engine::Text> teamNameText;
	float pauseTime = 0.5f;  // seconds after sliding in

private:
	void Choose(UserChoices choice);
};

}  // namespace gridiron
