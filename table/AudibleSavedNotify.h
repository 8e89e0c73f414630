// AudibleSavedNotify.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class Image;
}  // namespace engine

namespace gridiron {

// The notice that a card has been saved as the audible: it slides in on the team's darker
// shade and stays while the replacement card is dealt, then slides out when the saving
// routine closes it. Both routines run in their caller's routine.
class AudibleSavedNotify : public engine::Component {
public:
	engine::Task<> ShowDialog(TeamInfo::Teams team);
	engine::Task<> CloseDialog();

	engine::Ref<engine::Image> backgroundPanel;
	float pauseTime = 0.5f;  // seconds the showing waits once slid in
};

}  // namespace gridiron
