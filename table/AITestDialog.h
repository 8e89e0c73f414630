// AITestDialog.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <string>

namespace gridiron {

// The developer panel that shows the computer coach's answer before it is carried out, when
// the match runs with the coach under test. One text and an OK button; the caller polls until
// the panel is hidden again.
class AITestDialog : public engine::Component {
public:
	void ShowDialog(const std::string &text);
	bool IsShown() const;

	// Bound to the panel's button.
	void OKButtonPressed();

	engine::Ref<engine::Text> textArea;
};

}  // namespace gridiron
