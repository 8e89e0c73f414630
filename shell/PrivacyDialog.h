// PrivacyDialog.h
#pragma once

#include "engine/Component.h"

namespace gridiron {

// The privacy notice: what the game keeps and that it sends nothing anywhere. The match's
// set-up shows it on the first run and waits until it is hidden; the settings panel shows it
// on request. Its one button hides it. The match finds it by its object name, "PrivacyDialog".
class PrivacyDialog : public engine::Component {
public:
	static constexpr const char *kObjectName = "PrivacyDialog";

	void ShowDialog();
	void ExitButtonPressed();
};

}  // namespace gridiron
