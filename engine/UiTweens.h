// UiTweens.h
// Shortcuts of the value-animation library for the UI's fades: a CanvasGroup's alpha, an
// Image's material alpha and the colour alpha of any graphic (a Text's colour, an Image's
// colour). Values run 0 to 1 and are clamped when set; the settings are those of every
// tween (TweenSettings.h), so a fade in from 0 is {.from = true} with the value 0.
#pragma once

#include "engine/TweenHandle.h"
#include "engine/TweenSettings.h"

namespace engine {

class CanvasGraphic;
class CanvasGroup;
class Image;

class UiTweens {
public:
	static TweenHandle FadeGroup(
		CanvasGroup &group, float alpha, double duration, const TweenSettings &settings = {});
	static TweenHandle FadeMaterial(
		Image &image, float alpha, double duration, const TweenSettings &settings = {});
	static TweenHandle FadeColor(
		CanvasGraphic &graphic, float alpha, double duration, const TweenSettings &settings = {});
};

}  // namespace engine
