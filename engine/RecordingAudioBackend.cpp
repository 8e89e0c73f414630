// RecordingAudioBackend.cpp
#include "engine/RecordingAudioBackend.h"

#include "engine/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

// Simulates playback by arithmetic on the engine's clock: Play() stores a voice with its start and
// duration, and Sounding() works out from them whether it still runs, so a natural end leaves no
// event. Load() decides whether a clip can play and for how long. The event list is kept apart
// from the voices, so dropping an ended voice loses none of its history.
RecordingAudioBackend::RecordingAudioBackend(Engine &engine)
	: engine(engine)
{}

RecordingAudioBackend &RecordingAudioBackend::InstallOn(Engine &engine)
{
	return static_cast<RecordingAudioBackend &>(
		AudioBackend::Install(engine, std::make_unique<RecordingAudioBackend>(engine)));
}

void RecordingAudioBackend::SetClipDuration(const std::string &clip, double seconds)
{
	durations[clip] = std::max(seconds, 0.);
	// Load() tests the missing set first, so a clip left in it would fail despite its new
	// duration.
	missing.erase(clip);
}

void RecordingAudioBackend::SetMissing(const std::string &clip)
{
	missing.insert(clip);
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::Plays() const
{
	std::vector<Event> plays;
	for(const Event &event : events)
		if(event.kind == Event::Kind::Play)
			plays.push_back(event);
	return plays;
}

// A stopped or ended voice still reports its last volume here until the next successful Play()
// erases it.
float RecordingAudioBackend::VoiceVolume(VoiceId voice) const
{
	auto found = voices.find(voice);
	return found == voices.end() ? 0.f : found->second.volume;
}

int RecordingAudioBackend::PlayingCount() const
{
	return static_cast<int>(std::count_if(
		voices.begin(), voices.end(), [this](const auto &entry) { return Sounding(entry.second); }));
}

std::optional<double> RecordingAudioBackend::Load(const std::string &clip)
{
	if(clip.empty() || missing.contains(clip))
		return std::nullopt;
	auto found = durations.find(clip);
	return found == durations.end() ? kDefaultClipSeconds : found->second;
}

AudioBackend::VoiceId RecordingAudioBackend::Play(const std::string &clip, float volume, bool loop)
{
	// A clip that fails to load returns before anything changes: no voice, no event, and no id
	// used up.
	std::optional<double> duration = Load(clip);
	if(!duration)
		return kNoVoice;
	// Ended voices are kept only until the next play, so a long run does not pile them up.
	std::erase_if(voices, [this](const auto &entry) { return !Sounding(entry.second); });
	VoiceId id = nextVoice++;
	voices[id] = Voice{clip, engine.Now(), *duration, loop, Clamp(volume)};
	events.push_back({Event::Kind::Play, clip, engine.Now(), Clamp(volume), loop, id});
	return id;
}

void RecordingAudioBackend::Stop(VoiceId voice)
{
	auto found = voices.find(voice);
	// Stopping a voice that has already run out, or stopping it twice, records nothing.
	if(found == voices.end() || !Sounding(found->second))
		return;
	found->second.stopped = true;
	events.push_back({Event::Kind::Stop, found->second.clip, engine.Now(), found->second.volume,
		found->second.loop, voice});
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume)
{
	auto found = voices.find(voice);
	if(found != voices.end() && Sounding(found->second))
		found->second.volume = Clamp(volume);
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const
{
	auto found = voices.find(voice);
	return found != voices.end() && Sounding(found->second);
}

float RecordingAudioBackend::Clamp(float volume)
{
	// A NaN volume is silence.
	return volume > 0.f ? std::min(volume, 1.f) : 0.f;
}

bool RecordingAudioBackend::Sounding(const Voice &voice) const
{
	// The end is exclusive: a voice started at 2 with a duration of 1.5 no longer sounds at 3.5.
	return !voice.stopped && (voice.loop || engine.Now() < voice.start + voice.duration);
}

}  // namespace engine
