// NoHuddleNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Task.h"
#include "table/TeamNotify.h"

#include <memory>

namespace gridiron {

// The team notice of a no-huddle offence: the offence attacks again at once. Its message is
// held by the scene.
class NoHuddleNotify : public TeamNotify {
public:
	// Shows the notice for the player's team and ends when it has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players player);

	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
