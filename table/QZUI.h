// QZUI.h
#pragma once

#include "core/DeckUIRoot.h"
#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace gridiron {

// The UI root of the table: the canvas object whose direct children are the in-game dialogs
// and notices. Any shown child blocks card drags and taps, except the few panels named here
// that leave the cards in play while they are up (scoreboard copies, audible and draft
// helpers, tutorial hints, the team-to-play banner).
class QZUI : public engine::Component, public DeckUIRoot {
public:
	static constexpr std::array<std::string_view, 9> kExemptNames = {"TempScoreboard", "AudiblePrompt",
		"CancelAudibleDialog", "DropDraftPickTooltip", "EndAudibleSavePhaseDialog", "TutorialCardPlayNotify2",
		"TutorialScriptedDialog2", "TeamToPlayNotify", "DraftDiscardsDialog"};

	// Whether a shown child with a name outside the exempt list is open.
	bool IsUIDialogActive() const override;
	bool IsUIDialogShown() const override;

	// Developer stepping through the children, one shown at a time; the backward step skips
	// the tap-beside background "InvisibleBG". Nothing of the game calls them.
	void ShowNextUI();
	void ShowPreviousUI();

	int testUIIdx = -1;  // the child the stepping last showed

	std::unique_ptr<Component> Clone() const override;

private:
	// Asked several times a frame: the answer is kept while the engine's tree version, which
	// moves with every object shown or hidden, stays the same (0: none kept).
	mutable std::uint64_t shownTreeVersion = 0;
	mutable bool dialogShown = false;
};

}  // namespace gridiron
