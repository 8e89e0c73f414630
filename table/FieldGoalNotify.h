// FieldGoalNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "table/TeamNotify.h"

#include <memory>
#include <optional>
#include <string_view>

namespace gridiron {

// The team notice of a field-goal attempt, or of the two reasons why none is tried.
class FieldGoalNotify : public TeamNotify {
public:
	enum class DialogMode { Attempt = 0, NoAttemptMoreThan7 = 1, NoAttemptActionCardsDepleted = 2 };

	// The message of a mode; nothing for a value outside the three, which keeps the message of
	// the previous showing.
	static std::optional<std::string_view> GetMessage(DialogMode mode);

	// Shows the notice for the player's team and ends when it has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players player, DialogMode mode);

	std::unique_ptr<Component> Clone() const override;

	engine::Ref<engine::Text> messageText;
};

}  // namespace gridiron
