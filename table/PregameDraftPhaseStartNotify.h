// PregameDraftPhaseStartNotify.h
#pragma once

#include "engine/Component.h"

#include <memory>

namespace gridiron {

// The notice that opens a draft phase (the three pregame phases, the solitaire draft, the
// halftime draft in both game types and the halftime discards): a panel whose text is scene
// content, on screen until its OK button. The caller polls once per frame until it is hidden,
// so the draft does not begin before the human has read it. It blocks card drags while shown.
class PregameDraftPhaseStartNotify : public engine::Component {
public:
	// Showing at once, and the OK button's hiding.
	void ShowDialog();
	void OKButtonPressed();

	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
