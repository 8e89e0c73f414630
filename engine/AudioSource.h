// AudioSource.h
// A component that plays sound through the engine's audio backend. One-shots play a clip
// once at the source's volume times a scale and overlap freely; Play() runs the source's own
// clip (looped when loop is set), restarting it if it already runs. Stop() silences every
// voice of the source, one-shots included, and IsPlaying() is true while any of them sounds.
// A volume change reaches the voices already sounding, so a fade on the source carries every
// sound on it. When the object leaves the shown hierarchy its voices stop; a hidden source
// plays nothing (one log line), and a clip that cannot be loaded plays nothing (one log line).
#pragma once

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource final : public Component {
public:
	// Playing.
	void PlayOneShot(const AudioClip &clip, float volumeScale = 1.f);
	void Play();
	void Stop();
	bool IsPlaying() const;

	// Volume, 0 to 1 (values outside are clamped, a NaN is 0).
	float Volume() const { return volume; }
	void SetVolume(float volume);

	std::unique_ptr<Component> Clone() const override;

	// The clip that Play() runs.
	AudioClip clip;
	float volume = 1.f;
	bool loop = false;

protected:
	void OnHidden() override;

private:
	struct Voice {
		AudioBackend::VoiceId id;
		float scale;
		// Started by Play() rather than PlayOneShot().
		bool own;
	};

	// Starts a voice; false (after a log line) when nothing could be played.
	bool StartVoice(const char *caller, const AudioClip &clip, float scale, bool looped, bool own);
	// Forgets the voices that have ended.
	void Prune();

	std::vector<Voice> voices;
};

}  // namespace engine
