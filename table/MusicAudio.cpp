// MusicAudio.cpp
#include "table/MusicAudio.h"

#include "engine/AudioClipField.h"
#include "engine/AudioSource.h"
#include "engine/AudioTweens.h"
#include "engine/ComponentRegistry.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"

namespace gridiron {

namespace {

// Plays one song at a time on the object's audio source. Play clears leftovers when the source is
// idle, then starts PlayRoutine, which waits for FadeOut if a different clip is running. Both
// share the fade handle, and preferredAudioVolume, read from the stored setting in Start, is the
// level the source returns to.
const engine::EnumNames<MusicAudio::Sounds> kSoundNames = {
	{"None", MusicAudio::Sounds::None}, {"ThemeSong", MusicAudio::Sounds::ThemeSong}};

const engine::ComponentRegistry::Registration<MusicAudio> kMusicAudioType("MusicAudio", [](auto &type) {
	type.Field("themeSong", &MusicAudio::themeSong)
		.Field("currentClip", &MusicAudio::currentClip, kSoundNames)
		.Field("preferredAudioVolume", &MusicAudio::preferredAudioVolume);
});

}  // namespace

void MusicAudio::Play(Sounds soundToPlay)
{
	if(!GetSource().IsPlaying())
	{
		StopAllRoutines();
		// A fade stopped halfway would otherwise go on lowering the next song to silence.
		if(fade.IsPlaying())
		{
			fade.Kill();
			GetSource().SetVolume(preferredAudioVolume);
		}
	}
	StartRoutine(PlayRoutine(soundToPlay), "MusicAudio.PlayRoutine");
}

engine::Task<> MusicAudio::PlayRoutine(Sounds soundToPlay)
{
	// The object can be destroyed during the fade's wait, and after that no member may be touched;
	// the Ref tells.
	engine::Ref<MusicAudio> self(*this);
	if(GetSource().IsPlaying())
	{
		if(soundToPlay == currentClip)
			co_return;
		co_await StartRoutine(FadeOut(kSwitchFadeSeconds), "MusicAudio.FadeOut");
		if(!self)
			co_return;
	}
	// Set even when there is no clip to play: asking for None during the theme fades it out over 2
	// seconds, records None and starts nothing.
	currentClip = soundToPlay;
	if(const engine::AudioClip *clip = GetClip(soundToPlay))
		GetSource().PlayOneShot(*clip, 1.f);
}

engine::Task<> MusicAudio::FadeOut(float fadeTime)
{
	fade.Kill();
	co_await FadeOutAndStop(fadeTime, preferredAudioVolume);
}

const engine::AudioClip *MusicAudio::GetClip(Sounds soundToPlay) const
{
	if(soundToPlay == Sounds::ThemeSong && !themeSong.IsEmpty())
		return &themeSong;
	return nullptr;
}

std::unique_ptr<engine::Component> MusicAudio::Clone() const
{
	auto copy = std::make_unique<MusicAudio>(*this);
	// With a copied handle, the copy's Play or FadeOut could kill the original's fade.
	copy->fade = {};
	return copy;
}

void MusicAudio::Start()
{
	preferredAudioVolume = ReadAndLogStoredVolume(kVolumeKey, "MusicAudio.Start()");
	GetSource().SetVolume(preferredAudioVolume);
}

}  // namespace gridiron
