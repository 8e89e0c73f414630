// AudioBackend.h
// What plays sound: the SDL2_mixer backend in the app, the RecordingAudioBackend headless and
// in tests. Audio sources talk to it in voices: each play of a clip is one voice, which runs
// until its clip ends (never, when looped) or it is stopped. Clips are named by their key, the
// file's path under content/audio/.
//
// Each Engine has one backend (AudioBackend::Of): the one installed, or else a
// RecordingAudioBackend, which plays nothing. Install it before anything plays: voices
// started on a replaced backend are forgotten with it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;

class AudioBackend {
public:
	using VoiceId = std::uint64_t;
	static constexpr VoiceId kNoVoice = 0;

	virtual ~AudioBackend() = default;

	// The engine's backend.
	static AudioBackend &Of(Engine &engine);
	static AudioBackend &Install(Engine &engine, std::unique_ptr<AudioBackend> backend);

	// Clips: the length in seconds, loading the clip on first use; nothing when it cannot be
	// loaded.
	virtual std::optional<double> Load(const std::string &clip) = 0;

	// Voices. Play() returns kNoVoice when the clip could not be started. Volumes run from 0
	// to 1; a backend clamps what lies outside. Stopping or changing a voice that has ended
	// does nothing.
	virtual VoiceId Play(const std::string &clip, float volume, bool loop) = 0;
	virtual void Stop(VoiceId voice) = 0;
	virtual void SetVolume(VoiceId voice, float volume) = 0;
	virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace engine
