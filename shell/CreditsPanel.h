// CreditsPanel.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"

#include <vector>

namespace engine {
class ScrollView;
}  // namespace engine

namespace gridiron {

// The credits: a wide strip of names that scrolls past in steps. Each time the panel is shown
// it fades in, pauses, moves the strip on seven times (each move followed by a pause), fades
// out and hides itself, the strip back at its start. Three buttons open the pages of the
// maker, the composer and a developer; the addresses lie under the reserved ".invalid" domain,
// so that nothing real is named or reached.
class CreditsPanel : public engine::Component {
public:
	static constexpr double kFadeInSeconds = 2.;
	static constexpr double kScrollSeconds = 2.;
	static constexpr double kFadeOutSeconds = 1.;
	static constexpr double kScrollStep = 0.14125;
	static constexpr const char *kLumbrookGamesAddress = "https://lumbrook-games.invalid/";
	static constexpr const char *kOrlinVaskoAddress = "https://music-hosting.invalid/orlin-vasko";
	static constexpr const char *kQuenwickAddress = "https://app-store.invalid/apps/quenwick";

	// The scroll positions the strip stops at: every multiple of the step below 1.
	static std::vector<float> ScrollStops();

	engine::Task<> ShowCredits();

	// Bound to the three link buttons.
	void VisitLumbrookGamesButtonPushed();
	void VisitOrlinVaskoButtonPushed();
	void VisitQuenwickButtonPushed();

	engine::Ref<engine::ScrollView> scrollRect;
	float pauseInterval = 1.f;
	engine::TweenHandle animationSequence;

protected:
	void OnShown() override;
	void OnHidden() override;

private:
	// Back at the start, fully opaque, for the next showing.
	void Rewind();
	void Visit(const char *address);
};

}  // namespace gridiron
