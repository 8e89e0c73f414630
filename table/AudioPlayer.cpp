// AudioPlayer.cpp
#include "table/AudioPlayer.h"

#include "engine/AudioSource.h"
#include "engine/AudioTweens.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <charconv>
#include <cmath>
#include <string>

namespace gridiron {

namespace {

// A real as the log writes it: the shortest decimal that reads back the same, no exponent.
std::string FormatReal(float value)
{
	// Large enough for any float in fixed form; the largest has 39 digits before the point.
	char digits[64];
	auto result = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed);
	return result.ec == std::errc() ? std::string(digits, result.ptr) : std::string("?");
}

}  // namespace

float AudioPlayer::ReadStoredVolume(engine::Engine &engine, std::string_view key, const char *caller)
{
	if(!engine.HasStore())
		return 1.f;
	float stored = engine.Store().GetFloat(key, 1.f);
	// Tested first because comparisons with a NaN are false, so the range test below would let it
	// through.
	if(std::isnan(stored))
	{
		engine::Log::Write(
			std::string(caller) + " - stored " + std::string(key) + " is not a number; using 1");
		return 1.f;
	}
	if(stored < 0.f || stored > 1.f)
	{
		// A stored -0.3 becomes 0 and 1.7 becomes 1; the stored setting itself is not rewritten.
		float bounded = stored < 0.f ? 0.f : 1.f;
		engine::Log::Write(std::string(caller) + " - stored " + std::string(key) + " " + FormatReal(stored)
						   + " is outside 0..1; using " + FormatReal(bounded));
		return bounded;
	}
	return stored;
}

engine::AudioSource &AudioPlayer::GetSource()
{
	if(auto *source = GetObject().GetComponent<engine::AudioSource>())
		return *source;
	return GetObject().AddComponent<engine::AudioSource>();
}

void AudioPlayer::Awake()
{
	// Called for its side effect: the source exists from here on.
	GetSource();
}

float AudioPlayer::ReadAndLogStoredVolume(std::string_view key, const char *caller)
{
	float volume = ReadStoredVolume(GetEngine(), key, caller);
	engine::Log::Write(std::string(key) + " = " + FormatReal(volume));
	return volume;
}

float AudioPlayer::TakeRestingVolume()
{
	// A fade cut short by a new one would leave its halfway volume as the new resting level.
	if(fade.IsPlaying())
	{
		fade.Kill();
		// With a resting volume of 0.8 and a fade killed at 0.4, this returns 0.8 and not 0.4.
		return restingVolume;
	}
	restingVolume = GetSource().Volume();
	return restingVolume;
}

engine::Task<> AudioPlayer::FadeOutAndStop(float fadeTime, const float &restVolume)
{
	engine::Ref<AudioPlayer> self(*this);
	// The local handle stays with this fade, while the member may be given a later one during the
	// wait. Asking the member whether it was killed could then answer for the wrong fade.
	engine::TweenHandle mine = engine::AudioTweens::FadeVolume(GetSource(), 0.f, fadeTime);
	fade = mine;
	co_await mine;
	// Whoever killed the fade now controls the source, so stopping it here would cut off the new
	// sound or fade.
	if(!self || mine.WasKilled())
		co_return;
	GetSource().Stop();
	// Restored only after the stop, or the faded sound would be heard again at its resting level.
	GetSource().SetVolume(restVolume);
}

}  // namespace gridiron
