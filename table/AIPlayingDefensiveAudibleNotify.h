// AIPlayingDefensiveAudibleNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Task.h"
#include "table/TeamNotify.h"

#include <memory>

namespace gridiron {

// The notice that the computer is about to discard for a defensive audible, from its team deck
// or its saved audible: its team's name over the scene's message, slid in, held and slid out.
class AIPlayingDefensiveAudibleNotify : public TeamNotify {
public:
	// Shows the notice for the player's team and ends when it has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players player);

	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
