// MusicAudio.h
#pragma once

#include "engine/AudioClip.h"
#include "engine/Task.h"
#include "table/AudioPlayer.h"

#include <memory>
#include <string_view>

namespace gridiron {

// The theme song, on the music source of its own object at the stored music volume. The song
// plays once, not looped: asking for it while it plays changes nothing, and after it has ended
// it starts again from the beginning. Its routines run on its own object, so that starting the
// song while the source is idle can cancel a fade or play still pending there.
class MusicAudio : public AudioPlayer {
public:
	enum class Sounds { None = 0, ThemeSong = 1 };
	// The stored setting of the music volume.
	static constexpr std::string_view kVolumeKey = "musicVolume";
	// The fade between two different songs.
	static constexpr float kSwitchFadeSeconds = 2.f;

	// Playing.
	void Play(Sounds soundToPlay);
	engine::Task<> PlayRoutine(Sounds soundToPlay);
	// Fades to silence, stops, and leaves the source at the music setting.
	engine::Task<> FadeOut(float fadeTime);

	// The clip of an id, or nullptr.
	const engine::AudioClip *GetClip(Sounds soundToPlay) const;

	std::unique_ptr<Component> Clone() const override;

	engine::AudioClip themeSong;
	Sounds currentClip = Sounds::None;  // the id last started
	float preferredAudioVolume = 1.f;   // the music setting

protected:
	void Start() override;
};

}  // namespace gridiron
