// HandManager.h
#pragma once

#include "core/GameControl.h"
#include "core/HandRows.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <optional>

namespace engine {
class Button;
class CanvasScaler;
}  // namespace engine

namespace gridiron {

class PlayerHandGroup;

// One player's cards on the table: the hand view and the saved-audible view, one shown at a
// time, switched by the two view buttons. For the human the buttons appear only while a card
// lies in the saved-audible row; the computer's buttons are left as the scene has them. The
// match controller reads the two rows and the hand's card count, the match clock, through
// HandRows.
class HandManager : public engine::Component, public HandRows {
public:
	// Shows or hides the manager with its hand view; hiding also hides the saved audible, and
	// showing leaves that view as it was.
	void SetActive(bool active);
	// The view buttons' handlers.
	void ViewHandButtonPressed();
	void ViewAudibleButtonPressed();

	// HandRows: the rows of the two views (null without them) and the cards of the hand row.
	PlayerHand *GetHandRow() const override;
	PlayerHand *GetSavedAudibleRow() const override;
	int GetHandCardCount() const override;

	engine::Ref<PlayerHandGroup> playerHand;
	engine::Ref<PlayerHandGroup> savedAudible;
	engine::Ref<engine::Button> viewAudibleButton;
	engine::Ref<engine::Button> viewHandButton;
	engine::Ref<engine::CanvasScaler> canvasScaler;  // the scaler of the manager's UI canvas
	GameControl::Players player = GameControl::Players::Player2;

protected:
	// On a nearly square screen the UI keeps the screen's width.
	void Start() override;
	// The human's view buttons follow the saved-audible row.
	void Update(float dt) override;
	// The buttons follow the saved audible's row, which only routines fill and empty.
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override { return !ButtonsToShow(); }

private:
	// Whether the human's view buttons are to be shown or hidden now; empty when they are as
	// the row wants them.
	std::optional<bool> ButtonsToShow() const;
};

}  // namespace gridiron
