// MusicAudio.cpp
#include "table/MusicAudio.h"

#include "engine/AudioClipField.h"
#include "engine/AudioSource.h"
#include "engine/AudioTweens.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "table/SoundAudio.h"

#include <charconv>
#include <string>

namespace gridiron {

namespace {

const engine::EnumNames<MusicAudio::Sounds> kSoundNames = {
	{"None", MusicAudio::Sounds::None}, {"ThemeSong", MusicAudio::Sounds::ThemeSong}};

const engine::ComponentRegistry::Registration<MusicAudio> kMusicAudioType("MusicAudio", [](auto &type) {
	type.Field("themeSong", &MusicAudio::themeSong)
		.Field("currentClip", &MusicAudio::currentClip, kSoundNames)
		.Field("preferredAudioVolume", &MusicAudio::preferredAudioVolume);
});

std::string FormatReal(float value)
{
	char digits[64];
	auto result = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed);
	return result.ec == std::errc() ? std::string(digits, result.ptr) : std::string("?");
}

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
	engine::Ref<MusicAudio> self(*this);
	if(GetSource().IsPlaying())
	{
		if(soundToPlay == currentClip)
			co_return;
		co_await StartRoutine(FadeOut(kSwitchFadeSeconds), "MusicAudio.FadeOut");
		if(!self)
			co_return;
	}
	currentClip = soundToPlay;
	if(const engine::AudioClip *clip = GetClip(soundToPlay))
		GetSource().PlayOneShot(*clip, 1.f);
}

engine::Task<> MusicAudio::FadeOut(float fadeTime)
{
	engine::Ref<MusicAudio> self(*this);
	fade.Kill();
	engine::TweenHandle mine = engine::AudioTweens::FadeVolume(GetSource(), 0.f, fadeTime);
	fade = mine;
	co_await mine;
	// A fade killed by a later one, or by a new start, leaves the source to that one.
	if(!self || mine.WasKilled())
		co_return;
	GetSource().Stop();
	GetSource().SetVolume(preferredAudioVolume);
}

const engine::AudioClip *MusicAudio::GetClip(Sounds soundToPlay) const
{
	if(soundToPlay == Sounds::ThemeSong && !themeSong.IsEmpty())
		return &themeSong;
	return nullptr;
}

engine::AudioSource &MusicAudio::GetSource()
{
	if(auto *source = GetObject().GetComponent<engine::AudioSource>())
		return *source;
	return GetObject().AddComponent<engine::AudioSource>();
}

std::unique_ptr<engine::Component> MusicAudio::Clone() const
{
	auto copy = std::make_unique<MusicAudio>(*this);
	copy->fade = {};
	return copy;
}

void MusicAudio::Awake()
{
	GetSource();
}

void MusicAudio::Start()
{
	preferredAudioVolume = SoundAudio::ReadStoredVolume(GetEngine(), kVolumeKey, "MusicAudio.Start()");
	engine::Log::Write("musicVolume = " + FormatReal(preferredAudioVolume));
	GetSource().SetVolume(preferredAudioVolume);
}

}  // namespace gridiron
