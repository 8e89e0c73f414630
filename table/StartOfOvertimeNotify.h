// StartOfOvertimeNotify.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"

#include <array>

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace gridiron {

// The announcement of overtime: it slides in with a continue button, which slides it out, and
// a rules button, which fades the announcement away and reveals the four overtime rules one
// panel after another. A button-closed notice: ShowDialog ends once it has slid in. The reveal
// and the close run on the match controller's object, so they outlive the press; a close
// stops a reveal still under way, and the rules button takes no second press once its reveal
// has begun, since it is faded out from then on.
class StartOfOvertimeNotify : public engine::Component {
public:
	// Showing: ends with the notice at rest, the announcement shown and the rules hidden.
	engine::Task<> ShowDialog();
	// The rules, revealed over fadeOutDuration + 4 x fadeInDuration.
	engine::Task<> ShowRulesRefresher();
	// Both buttons off, then the slide out to the right.
	engine::Task<> HideDialog();

	// Bound to the two buttons.
	void RulesRefresherButtonPressed();
	void CloseButtonPressed();

	// The four rules panels in their order of appearance.
	std::array<engine::CanvasGroup *, 4> RulesPanels() const;

	float fadeOutDuration = 0.5f;
	float fadeInDuration = 1.f;
	engine::Ref<engine::Button> rulesRefresherButton;  // with a group alpha on its object
	engine::Ref<engine::Button> continueButton;
	engine::Ref<engine::CanvasGroup> contentPanel;
	engine::Ref<engine::SceneObject> rulesRefreshmentPanel;
	engine::Ref<engine::CanvasGroup> startYardsAndCardsPanel;
	engine::Ref<engine::CanvasGroup> simultaneousPanel;
	engine::Ref<engine::CanvasGroup> noAudibles;
	engine::Ref<engine::CanvasGroup> firstTeamPanel;
	engine::Ref<GameControl> gameControl;

private:
	engine::CanvasGroup &RulesButtonGroup() const;
	// Ends the reveal of an earlier showing and puts every faded panel at its resting alpha.
	void StopReveal();

	engine::RoutineHandle reveal;
	std::array<engine::TweenHandle, 6> fades;  // the button, the announcement, the four rules
	std::array<float, 4> rulesAlphas{};        // each rules panel's own alpha, read at the first showing
	bool rulesAlphasRead = false;
};

}  // namespace gridiron
