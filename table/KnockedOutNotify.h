// KnockedOutNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "table/NotifyDialog.h"

#include <memory>
#include <string_view>

namespace gridiron {

// The season's elimination notice: a plain team notice whose message tells a team knocked
// out in the playoffs from one that missed them.
class KnockedOutNotify : public NotifyDialog {
public:
	static constexpr std::string_view kEliminatedText = "You have been eliminated.\nBetter luck next season.";
	static constexpr std::string_view kMissedPlayoffsText =
		"You have missed the playoffs.\nBetter luck next season.";

	// Writes the message, then runs the plain notice as a routine of the match controller and
	// ends when it ends.
	engine::Task<> ShowDialog(GameControl::Players player, bool playoffs);

	std::unique_ptr<Component> Clone() const override;

	engine::Ref<engine::Text> messageText;
};

}  // namespace gridiron
