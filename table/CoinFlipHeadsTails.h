// CoinFlipHeadsTails.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Vec3.h"

namespace engine {
class Text;
}  // namespace engine

namespace gridiron {

// The call of the coin toss: Player 1's team is asked for heads or tails on a panel in its
// colour. A button-closed dialog: ShowDialog ends once it has slid in; a button sets the call
// and then slides the dialog out on the match controller's object, so whoever polls for the
// panel to be hidden always finds the call made. The panel goes back to its resting place
// whenever it is hidden.
class CoinFlipHeadsTails : public engine::Component {
public:
	enum class UserChoices { None = 0, Heads = 1, Tails = 2 };

	// Showing (ends with the dialog on screen) and the two buttons.
	engine::Task<> ShowDialog();
	void headsButtonPressed();
	void tailsButtonPressed();

	// Hiding, started on the match controller's object.
	void HideDialog();
	engine::Task<> HideDialogRoutine();

	UserChoices userChoice = UserChoices::None;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Text> textArea;
	engine::Vec3 originalPosition;  // the panel's place when it was last shown

protected:
	void OnShown() override;
	void OnHidden() override;
};

}  // namespace gridiron
