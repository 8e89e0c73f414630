// AudioSource.cpp
#include "engine/AudioSource.h"

#include "engine/AudioClipField.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// Keeps a list of the backend voices a source has started, each with its own scale, so that later
// calls can still reach them. Play() and PlayOneShot() both go through StartVoice(), which decides
// whether anything sounds and records the voice. Stop(), SetVolume() and IsPlaying() then work on
// that list by voice id.
const ComponentRegistry::Registration<AudioSource> kAudioSourceType("AudioSource", [](auto &type) {
	type.Field("clip", &AudioSource::clip)
		.Field("volume", &AudioSource::volume)
		.Field("loop", &AudioSource::loop);
});

}  // namespace

void AudioSource::PlayOneShot(const AudioClip &oneShot, float volumeScale)
{
	StartVoice("PlayOneShot", oneShot, std::max(volumeScale, 0.f), false, false);
}

void AudioSource::Play()
{
	AudioBackend &backend = AudioBackend::Of(GetEngine());
	// Own voices are stopped before they are erased, since the list holds the ids needed to stop
	// them; one-shots play on.
	for(const Voice &voice : voices)
		if(voice.own)
			backend.Stop(voice.id);
	std::erase_if(voices, [](const Voice &voice) { return voice.own; });
	StartVoice("Play", clip, 1.f, loop, true);
}

void AudioSource::Stop()
{
	if(voices.empty())
		return;
	AudioBackend &backend = AudioBackend::Of(GetEngine());
	for(const Voice &voice : voices)
		backend.Stop(voice.id);
	voices.clear();
}

bool AudioSource::IsPlaying() const
{
	if(voices.empty())
		return false;
	const AudioBackend &backend = AudioBackend::Of(GetEngine());
	return std::any_of(
		voices.begin(), voices.end(), [&](const Voice &voice) { return backend.IsPlaying(voice.id); });
}

void AudioSource::SetVolume(float newVolume)
{
	// A NaN fails the comparison and so becomes 0.
	volume = newVolume > 0.f ? std::min(newVolume, 1.f) : 0.f;
	if(voices.empty())
		return;
	AudioBackend &backend = AudioBackend::Of(GetEngine());
	// Each voice keeps its own scale: a one-shot started at 0.5 sounds at 0.2 once the source is
	// set to 0.4.
	for(const Voice &voice : voices)
		backend.SetVolume(voice.id, volume * voice.scale);
}

std::unique_ptr<Component> AudioSource::Clone() const
{
	// The copy is built field by field so that its voice list starts empty; copied ids would let
	// it stop the original's sounds.
	auto copy = std::make_unique<AudioSource>();
	copy->SetEnabled(IsEnabled());
	copy->clip = clip;
	copy->volume = volume;
	copy->loop = loop;
	return copy;
}

void AudioSource::OnHidden()
{
	Stop();
}

bool AudioSource::StartVoice(const char *caller, const AudioClip &toPlay, float scale, bool looped, bool own)
{
	if(toPlay.IsEmpty())
		return false;
	SceneObject &object = GetObject();
	if(!object.IsActiveInHierarchy())
	{
		Log::Write(std::string("AudioSource.") + caller + "() - \"" + toPlay.Key()
				   + "\" not played: object \"" + object.GetName() + "\" is hidden");
		return false;
	}
	// Ended voices are dropped at each start, so repeated one-shots do not pile up in the list.
	Prune();
	AudioBackend::VoiceId id = AudioBackend::Of(GetEngine()).Play(toPlay.Key(), volume * scale, looped);
	if(id == AudioBackend::kNoVoice)
	{
		Log::Write(
			std::string("AudioSource.") + caller + "() - clip \"" + toPlay.Key() + "\" could not be played");
		return false;
	}
	voices.push_back({id, scale, own});
	return true;
}

void AudioSource::Prune()
{
	const AudioBackend &backend = AudioBackend::Of(GetEngine());
	std::erase_if(voices, [&](const Voice &voice) { return !backend.IsPlaying(voice.id); });
}

}  // namespace engine
