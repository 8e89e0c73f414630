// AudioTweens.cpp
#include "engine/AudioTweens.h"

#include "engine/AudioSource.h"
#include "engine/Tweens.h"

namespace engine {

// The tween reads and writes through the source's accessors, so each step also reaches the voices
// already sounding.
TweenHandle AudioTweens::FadeVolume(
	AudioSource &source, float volume, double duration, const TweenSettings &settings)
{
	return Tweens::Fade(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, duration, settings);
}

}  // namespace engine
