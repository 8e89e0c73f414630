// AudioTweens.h
// The value-animation library's shortcut for audio: a source's volume, which reaches the
// voices already sounding on it, so a fade carries every sound of the source. Values run 0
// to 1 and are clamped when set; the settings are those of every tween (TweenSettings.h), so
// "from silence back to here" is {.from = true} with the value 0.
#pragma once

#include "engine/TweenHandle.h"
#include "engine/TweenSettings.h"

namespace engine {

class AudioSource;

class AudioTweens {
public:
	static TweenHandle FadeVolume(
		AudioSource &source, float volume, double duration, const TweenSettings &settings = {});
};

}  // namespace engine
