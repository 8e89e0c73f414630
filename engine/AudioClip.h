// AudioClip.h
// A sound as scenes name it: the key of its file under content/audio/ ("whistle.wav"), and
// its length in seconds once it has been loaded through the engine's audio backend. An empty
// key is no clip: playing it does nothing.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

class Engine;

class AudioClip {
public:
	// The folder under the content root that keys are relative to.
	static constexpr const char *kFolder = "audio/";

	AudioClip() = default;
	explicit AudioClip(std::string key)
		: key(std::move(key))
	{}

	// Naming.
	const std::string &Key() const { return key; }
	bool IsEmpty() const { return key.empty(); }
	// The file's path relative to the content root.
	std::string ContentPath() const { return kFolder + key; }

	// Loading: true when the backend could load it; Duration() is known from then on.
	bool Load(Engine &engine);
	std::optional<double> Duration() const { return duration; }

	// Two clips are the same sound when their keys are equal.
	bool operator==(const AudioClip &other) const { return key == other.key; }

private:
	std::string key;
	std::optional<double> duration;
};

}  // namespace engine
