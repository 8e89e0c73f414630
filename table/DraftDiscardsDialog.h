// DraftDiscardsDialog.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"

#include <memory>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace gridiron {

// The halftime discard panel: the team to move, the number of cards it must still set aside
// to come down to its hand size, and the button that confirms the discards. The button is
// unusable whenever the panel is shown; the match controller makes it usable only when a
// discard has brought the hand to exactly the hand size, and hides the button from the
// computer, which confirms by itself. Its scene object is named "DraftDiscardsDialog", which
// the UI root does not count as a blocking dialog, so the hand stays draggable under it.
class DraftDiscardsDialog : public engine::Component {
public:
	// The cards a team keeps for the second half.
	static constexpr int kHandSize = 15;
	// One blink of the count and how many follow each other.
	static constexpr double kBlinkDuration = 0.3;
	static constexpr int kBlinkCount = 5;

	// Showing (ends with the panel faded in) and hiding (ends with it faded out and hidden).
	engine::Task<> ShowDialog(GameControl::Players player);
	engine::Task<> HideDialog();
	// Writes the count again and blinks it.
	engine::Task<> UpdateDiscardCount();
	// The button's press, and the match controller's switch of its usability.
	void DiscardButtonPressed();
	void SetDiscardButtonUsable(bool usable);

	// Cards the team to move must still set aside (negative when it holds fewer than kHandSize).
	int DiscardsLeft() const;

	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const engine::CloneMap &map) override;

	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Button> discardButton;
	engine::Ref<engine::Image> infoPanel;
	engine::Ref<engine::Image> teamNamePanel;
	engine::Ref<engine::SceneObject> discardButtonPanel;
	engine::Ref<engine::Text> teamNameText;
	engine::Ref<engine::Text> discardCountText;

private:
	void WriteCount();

	// The count's running blink, and the alpha it returns the count to; a new blink first
	// puts back that alpha, or the overlapping fade would leave the count dimmed.
	engine::TweenHandle countBlink;
	float countRestAlpha = 1.f;
};

}  // namespace gridiron
