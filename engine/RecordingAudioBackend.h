// RecordingAudioBackend.h
// The headless audio backend: it plays nothing and records every play and stop with the
// clip, the engine's clock and the volume, so tests can check what sounded when. A voice runs
// for its clip's duration on the engine's clock (looped: until stopped). Durations are set per
// clip by the test (a clip not set lasts kDefaultClipSeconds); a clip marked missing fails to
// load, as a missing file would.
#pragma once

#include "engine/AudioBackend.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Engine;

class RecordingAudioBackend : public AudioBackend {
public:
	static constexpr double kDefaultClipSeconds = 1.;

	// One recorded play or stop; volume is the voice's at that moment.
	struct Event {
		enum class Kind { Play, Stop };
		Kind kind;
		std::string clip;
		double time;
		float volume;
		bool loop;
		VoiceId voice;
	};

	explicit RecordingAudioBackend(Engine &engine);

	// Installs a fresh one as the engine's backend and returns it.
	static RecordingAudioBackend &InstallOn(Engine &engine);

	// The clips it knows.
	void SetClipDuration(const std::string &clip, double seconds);
	void SetMissing(const std::string &clip);

	// What was recorded.
	const std::vector<Event> &Events() const { return events; }
	std::vector<Event> Plays() const;
	void ClearEvents() { events.clear(); }
	// A voice's current volume (0 for an unknown voice) and the voices now sounding.
	float VoiceVolume(VoiceId voice) const;
	int PlayingCount() const;

	// AudioBackend.
	std::optional<double> Load(const std::string &clip) override;
	VoiceId Play(const std::string &clip, float volume, bool loop) override;
	void Stop(VoiceId voice) override;
	void SetVolume(VoiceId voice, float volume) override;
	bool IsPlaying(VoiceId voice) const override;

private:
	struct Voice {
		std::string clip;
		double start;
		double duration;
		bool loop;
		float volume;
		bool stopped = false;
	};

	static float Clamp(float volume);
	bool Sounding(const Voice &voice) const;

	Engine &engine;
	std::map<std::string, double> durations;
	std::set<std::string> missing;
	std::map<VoiceId, Voice> voices;
	VoiceId nextVoice = 1;
	std::vector<Event> events;
};

}  // namespace engine
