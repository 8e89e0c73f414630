// NotifyDialog.h
#pragma once

#include "core/GameControl.h"
#include "engine/Task.h"
#include "table/TeamNotify.h"

#include <memory>

namespace gridiron {

// The plain team notice: the team's name and colours around a message that the scene itself
// holds (take-a-knee discard and cancellation, must-win game, the three clinches).
class NotifyDialog : public TeamNotify {
public:
	// Shows the notice for the player's team and ends when it has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players player);

	std::unique_ptr<Component> Clone() const override;
};

}  // namespace gridiron
