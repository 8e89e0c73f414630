// SeasonAbortConfirmDialog.h
#pragma once

#include "engine/Component.h"

namespace gridiron {

// The question the start button asks while a season is saved: start a new game (the saved
// season goes at the new match's first save) or continue the season. Each showing starts
// without a choice; a button sets it and hides the dialog, and it stays readable afterwards.
class SeasonAbortConfirmDialog : public engine::Component {
public:
	enum class UserChoices { None = 0, StartNewGame = 1, ContinueSeason = 2 };

	void ShowDialog();

	// Bound to the two buttons.
	void StartNewGameButtonPressed();
	void ContinueSeasonButtonPressed();

	UserChoices userChoice = UserChoices::None;

private:
	void Choose(UserChoices choice);
};

}  // namespace gridiron
