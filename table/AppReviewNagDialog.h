// AppReviewNagDialog.h
#pragma once

#include "engine/Component.h"

namespace gridiron {

// The request to rate the app, with a yes and a no button. The end of a match never offers it
// (its limit of prompts is 0), but it stays on the table for that rule. Each showing starts
// without a choice; a button sets the choice and hides the panel at once, and the choice stays
// readable until the next showing.
class AppReviewNagDialog : public engine::Component {
public:
	enum class UserChoices { None = 0, Yes = 1, No = 2 };

	// Showing; the caller polls until the panel is hidden.
	void ShowDialog();

	// Bound to the two buttons.
	void YesButtonPressed();
	void NoButtonPressed();

	UserChoices userChoice = UserChoices::None;

protected:
	void OnShown() override;

private:
	void Choose(UserChoices choice);
};

}  // namespace gridiron
