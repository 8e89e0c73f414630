// EndAudibleSavePhaseDialog.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace gridiron {

// The panel that closes the human's saving phase once the audible is saved: shown at once on
// the team's darker shade, it stays until its exit button hides it; the saving routine polls
// for that before the phase moves on.
class EndAudibleSavePhaseDialog : public engine::Component {
public:
	void ShowDialog(TeamInfo::Teams team);
	void ExitButtonPressed();

	engine::Ref<engine::Image> backgroundPanel;
};

}  // namespace gridiron
