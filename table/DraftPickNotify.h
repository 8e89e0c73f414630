// DraftPickNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "table/TeamNotify.h"

#include <memory>
#include <string>

namespace gridiron {

// The banner before each draft pick: the team to pick and the pick's number out of the picks
// the team makes in the phase, as a self-closing team notice. It blocks card drags while it
// is on screen, so a pick cannot be dropped before its banner has gone.
class DraftPickNotify : public TeamNotify {
public:
	// The message for a team that has made draftPick picks of maxDraftPick.
	static std::string GetMessage(int draftPick, int maxDraftPick);

	// Shows the banner for the player's team and ends when it has slid out and is hidden.
	engine::Task<> ShowDialog(GameControl::Players player, int draftPick, int maxDraftPick);

	std::unique_ptr<Component> Clone() const override;

	engine::Ref<engine::Text> messageText;
};

}  // namespace gridiron
