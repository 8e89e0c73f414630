// CrowdAudio.h
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"

#include <memory>

namespace engine {
class AudioSource;
}  // namespace engine

namespace gridiron {

// The crowd under the play: one loop on the crowd source of its own object, at its share of
// the stored effects volume. Fading it in while it already plays does not restart it: only its
// volume dips and rises. Its routines run on its own object, like the music's.
class CrowdAudio : public engine::Component {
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
	// The crowd source of this object (added when the scene gave it none).
	engine::AudioSource &GetSource();

	std::unique_ptr<Component> Clone() const override;

	engine::AudioClip crowdLoop1;
	Sounds currentClip = Sounds::None;  // the id last started
	float preferredAudioVolume = 0.1f;  // the crowd's share of the effects volume

protected:
	void Awake() override;
	void Start() override;

private:
	// The volume the source rests at between fades; a fade that replaces a running one keeps
	// the first one's (the running fade is killed).
	float TakeRestingVolume();

	engine::TweenHandle fade;  // the volume fade in progress
	float restingVolume = 0.f;
};

}  // namespace gridiron
