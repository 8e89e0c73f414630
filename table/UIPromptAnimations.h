// UIPromptAnimations.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Vec3.h"
#include "table/SoundAudio.h"

#include <memory>

namespace gridiron {

// How every notice, prompt and dialog of the table, and the scoreboard, comes on and goes
// off the screen: nine animations of the panel this component sits on, each a routine that
// ends when its motion has finished. The in-animations expect the panel shown and leave it
// at rest; the out-animations end with the panel hidden and its position, alpha or scale put
// back, so the same in-animation can show it again. The last step of an out-animation runs
// even when the routine belongs to the panel itself: hiding stops such a routine only at its
// next wait, and none follows.
//
// The horizontal slides move by buffer + half the screen width in pixels + half the panel's
// width in its own units, the two widths added unconverted. Panels start and end off screen
// as long as the canvas is less than the screen's pixel width + 2 x the buffer units wide.
class UIPromptAnimations final : public engine::Component {
public:
	// The fixed distance of the vertical slides and the fixed length of ShrinkOut.
	static constexpr float kTopSlideDistance = 200.f;
	static constexpr double kShrinkOutDuration = 0.5;

	// The slide offset: the pure formula and its value for this panel on this screen now.
	static float HorizontalSlideOffset(float buffer, int screenWidthPixels, float panelWidthUnits);
	float HorizontalSlideOffset() const;

	// Slides.
	engine::Task<> SlideInLeft();
	engine::Task<> SlideInTop();
	engine::Task<> SlideOutLeft();
	engine::Task<> SlideOutRight();
	engine::Task<> SlideOutTop();

	// Fades of the panel's group alpha.
	engine::Task<> FadeIn();
	engine::Task<> FadeOut();

	// Scale.
	engine::Task<> GrowIn();
	engine::Task<> ShrinkOut();

	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const engine::CloneMap &map) override;

	engine::Vec3 originalLocation;  // where the last out-slide found the panel
	float slideDuration = 1.f;
	float growShrinkDuration = 0.5f;
	float fadeInDuration = 0.5f;
	float fadeOutDuration = 0.5f;
	float horizontalSlideBuffer = 200.f;
	engine::Ref<SoundAudio> soundAudio;  // empty: no sound
	bool playSound = false;
	SoundAudio::Sounds fadeInSound = SoundAudio::Sounds::Shimmer;
	SoundAudio::Sounds fadeOutSound = SoundAudio::Sounds::Shimmer;
	SoundAudio::Sounds slideInSound = SoundAudio::Sounds::QuickWooshIn;

private:
	engine::Task<> SlideOutSideways(float direction, const char *logName);
	// Hides the panel, then puts its position back, as the out-slides end.
	void HideAndRestore();
	void PlayPanelSound(SoundAudio::Sounds sound) const;
};

}  // namespace gridiron
