// AudioPlayer.h
#pragma once

#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/TweenHandle.h"

#include <string_view>

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

namespace gridiron {

// What the table's effect, music and crowd players share: each plays on the one audio source
// of its own object (added at Awake when the scene gave it none), at a volume read from the
// stored settings, and fades that volume with one tween at a time.
class AudioPlayer : public engine::Component {
public:
	// A stored volume setting (0 to 1, default 1). A damaged value (not a number, or outside
	// 0..1) is reported once and read as the default or the nearest bound.
	static float ReadStoredVolume(engine::Engine &engine, std::string_view key, const char *caller);

	// The audio source of this object (added when the scene gave it none).
	engine::AudioSource &GetSource();

protected:
	void Awake() override;

	// Reads a stored volume setting as ReadStoredVolume does and logs it as "key = value".
	float ReadAndLogStoredVolume(std::string_view key, const char *caller);
	// The volume the source rests at between fades; a fade that replaces a running one keeps
	// the first one's (the running fade is killed).
	float TakeRestingVolume();
	// Fades the source out, then stops it and puts its volume back at restVolume, read when the
	// fade ends (the caller keeps it alive); a fade killed by a later one (or by a new start)
	// leaves the source to that one.
	engine::Task<> FadeOutAndStop(float fadeTime, const float &restVolume);

	engine::TweenHandle fade;  // the volume fade in progress; a clone starts without one
	float restingVolume = 0.f;
};

}  // namespace gridiron
