// CrowdAudio.cpp
#include "table/CrowdAudio.h"

#include "engine/AudioClipField.h"
#include "engine/AudioSource.h"
#include "engine/AudioTweens.h"
#include "engine/ComponentRegistry.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "table/SoundAudio.h"

namespace gridiron {

namespace {

// Plays one looping crowd clip on the object's audio source. FadeIn silences the source and calls
// Play, which starts PlayRoutine; that leaves the same loop running, or fades a different one out
// before it sets the new clip. Both fades take their resting volume from TakeRestingVolume.
const engine::EnumNames<CrowdAudio::Sounds> kSoundNames = {
	{"None", CrowdAudio::Sounds::None}, {"CrowdLoop", CrowdAudio::Sounds::CrowdLoop}};

const engine::ComponentRegistry::Registration<CrowdAudio> kCrowdAudioType("CrowdAudio", [](auto &type) {
	type.Field("crowdLoop1", &CrowdAudio::crowdLoop1)
		.Field("currentClip", &CrowdAudio::currentClip, kSoundNames)
		.Field("preferredAudioVolume", &CrowdAudio::preferredAudioVolume);
});

}  // namespace

void CrowdAudio::Play(Sounds soundToPlay)
{
	// With a silent source, routines left over from earlier calls are stopped; while something
	// plays they are left to run.
	if(!GetSource().IsPlaying())
		StopAllRoutines();
	StartRoutine(PlayRoutine(soundToPlay), "CrowdAudio.PlayRoutine");
}

engine::Task<> CrowdAudio::PlayRoutine(Sounds soundToPlay)
{
	engine::Ref<CrowdAudio> self(*this);
	if(GetSource().IsPlaying())
	{
		if(soundToPlay == currentClip)
			co_return;
		co_await StartRoutine(FadeOut(kSwitchFadeSeconds), "CrowdAudio.FadeOut");
		// The component can be destroyed during the fade, so none of its members may be touched
		// before this check.
		if(!self)
			co_return;
	}
	currentClip = soundToPlay;
	engine::AudioSource &source = GetSource();
	const engine::AudioClip *clip = GetClip(soundToPlay);
	source.clip = clip ? *clip : engine::AudioClip();
	source.loop = true;
	source.Play();
}

engine::Task<> CrowdAudio::FadeIn(Sounds soundToPlay, float fadeTime)
{
	engine::AudioSource &source = GetSource();
	// Taken before the volume is set to 0, or the fade would have only silence to rise to.
	float volume = TakeRestingVolume();
	source.SetVolume(0.f);
	Play(soundToPlay);
	fade = engine::AudioTweens::FadeVolume(source, volume, fadeTime);
	co_await fade;
}

engine::Task<> CrowdAudio::FadeOut(float fadeTime)
{
	float volume = TakeRestingVolume();
	co_await FadeOutAndStop(fadeTime, volume);
}

const engine::AudioClip *CrowdAudio::GetClip(Sounds soundToPlay) const
{
	if(soundToPlay == Sounds::CrowdLoop && !crowdLoop1.IsEmpty())
		return &crowdLoop1;
	return nullptr;
}

std::unique_ptr<engine::Component> CrowdAudio::Clone() const
{
	auto copy = std::make_unique<CrowdAudio>(*this);
	// A copy must not hold the original's running tween.
	copy->fade = {};
	return copy;
}

void CrowdAudio::Start()
{
	float effects = ReadStoredVolume(GetEngine(), SoundAudio::kVolumeKey, "CrowdAudio.Start()");
	// A stored effects volume of 0.5 with the default share of 0.1 gives 0.05.
	GetSource().SetVolume(effects * preferredAudioVolume);
}

}  // namespace gridiron
