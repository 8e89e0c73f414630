// UiTweens.cpp
#include "engine/UiTweens.h"

#include "engine/CanvasGraphic.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Tweens.h"

#include <algorithm>

namespace engine {

namespace {

// Builds the UI fades on Tweens::Fade, which reads and writes through the callables given here.
// The group and material fades clamp what they write, so a curve that overshoots cannot push the
// alpha outside 0 to 1.
float Clamp01(float value)
{
	// NaN fails the comparison and becomes 0, while 1.2 becomes 1.
	return value >= 0.f ? std::min(value, 1.f) : 0.f;
}

}  // namespace

TweenHandle UiTweens::FadeGroup(
	CanvasGroup &group, float alpha, double duration, const TweenSettings &settings)
{
	return Tweens::Fade(
		group, [](CanvasGroup &target) { return target.alpha; },
		[](CanvasGroup &target, float value) { target.alpha = Clamp01(value); }, alpha, duration, settings);
}

TweenHandle UiTweens::FadeMaterial(Image &image, float alpha, double duration, const TweenSettings &settings)
{
	return Tweens::Fade(
		image, [](Image &target) { return target.materialAlpha; },
		[](Image &target, float value) { target.materialAlpha = Clamp01(value); }, alpha, duration, settings);
}

TweenHandle UiTweens::FadeColor(
	CanvasGraphic &graphic, float alpha, double duration, const TweenSettings &settings)
{
	// The tween's value reaches SetColorAlpha() without passing through Clamp01().
	return Tweens::Fade(
		graphic, &CanvasGraphic::ColorAlpha, &CanvasGraphic::SetColorAlpha, alpha, duration, settings);
}

}  // namespace engine
