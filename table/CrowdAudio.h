// CrowdAudio.h
#pragma once

#include "engine/AudioClip.h"
#include "engine/Task.h"
#include "table/AudioPlayer.h"

#include <memory>

namespace gridiron {

// The crowd under the play: one loop on the crowd source of its own object, at its share of
// the stored effects volume. Fading it in while it already plays does not restart it: only its
// volume dips and rises. Its routines run on its own object, like the music's.
class CrowdAudio : public AudioPlayer {
public:
	enum class Sounds { None = 0, CrowdLoop = 1 };
	// The fade between two different loops.
	static constexpr float kSwitchFadeSeconds = 2.f;

	// Playing.
	void Play(Sounds soundToPlay);
	engine::Task<> PlayRoutine(Sounds soundToPlay);
	// Starts the loop from silence and raises it to the crowd volume.
	engine::Task<> FadeIn(Sounds soundToPlay, float fadeTime);
	// Fades to silence, stops, and puts the volume back where the fade found it.
	engine::Task<> FadeOut(float fadeTime);

	// The clip of an id, or nullptr.
	const engine::AudioClip *GetClip(Sounds soundToPlay) const;

	std::unique_ptr<Component> Clone() const override;

	engine::AudioClip crowdLoop1;
	Sounds currentClip = Sounds::None;  // the id last started
	float preferredAudioVolume = 0.1f;  // the crowd's share of the effects volume

protected:
	void Start() override;
};

}  // namespace gridiron
