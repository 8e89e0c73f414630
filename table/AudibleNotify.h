// AudibleNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Task.h"
#include "table/TeamNotify.h"

#include <memory>

namespace gridiron {

// The notice that a side is about to save its audible: the saving team's name on its band, the
// scene's message below, slid in, held for the pause and slid out again.
class AudibleNotify : public TeamNotify {
public:
	// Shows the notice for the player's team and ends when it has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players player);

	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
