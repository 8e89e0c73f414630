// MixerAudioBackend.h
// The audio backend of the app: SDL2_mixer. Every clip is decoded once into a chunk (WAV or
// Ogg Vorbis under content/audio/) and every voice plays on a mixer channel of its own: a
// one-shot takes a free channel (the channel count doubles when none is free, so one-shots
// never cut each other off), a looped voice loops its channel until stopped, and a voice's
// volume is its channel's. A channel that has finished may be reused by a later voice; the
// earlier voice then counts as ended. SDL's dummy audio driver (SDL_AUDIODRIVER=dummy) opens
// it without a sound card, as tests do.
#pragma once

#include "engine/AudioBackend.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;
struct SDL_Thread;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
	static constexpr int kFrequency = 44100;
	static constexpr int kInitialChannels = 16;
	static constexpr int kMaxChannels = 256;

	struct OpenResult {
		// Null when the audio device could not be opened.
		std::unique_ptr<MixerAudioBackend> backend;
		// The line written to the debug log when opening failed; empty on success.
		std::string error;
	};

	// contentRoot is the folder that holds sounds/.
	static OpenResult Open(const std::filesystem::path &contentRoot);
	// A backend whose device is opened later (OpenDevice), since opening one can take a tenth
	// of a second (where there is no sound card, most of all) that the first frame should not
	// wait for. Until then every voice of a clip that exists waits, counted as playing, as for a
	// clip still being decoded; a clip's length asked for opens the device there and then.
	static std::unique_ptr<MixerAudioBackend> Unopened(const std::filesystem::path &contentRoot);
	// Opens the device (once; later calls answer as the first did): empty on success. Without a
	// device the reason is logged and returned, the waiting voices end and nothing plays.
	std::string OpenDevice();
	~MixerAudioBackend() override;
	MixerAudioBackend(const MixerAudioBackend &) = delete;
	MixerAudioBackend &operator=(const MixerAudioBackend &) = delete;

	// AudioBackend.
	std::optional<double> Load(const std::string &clip) override;
	VoiceId Play(const std::string &clip, float volume, bool loop) override;
	void Stop(VoiceId voice) override;
	void SetVolume(VoiceId voice, float volume) override;
	bool IsPlaying(VoiceId voice) const override;

	int ChannelCount() const { return static_cast<int>(channelVoices.size()); }
	// Decodes every clip of the sound folder on a thread of its own, so that no play waits for
	// a decoder in the middle of a frame and the first frame waits for none either. A clip
	// played before the thread has delivered it is asked of the thread first and its voice
	// starts once it is there (StartPending, each frame): until then the voice counts as
	// playing. A clip whose length is asked for first is decoded there and then.
	void StartDecoding();
	// Starts the voices whose clips the thread has delivered since; whether any still wait.
	void StartPending();
	bool HasPending() const { return !pending.empty(); }

private:
	struct Clip {
		Mix_Chunk *chunk;
		double seconds;
	};

	// What the decoding thread and this one share: the clips asked for first, and the clips
	// decoded and not yet taken over.
	struct Decoder {
		std::mutex mutex;
		std::vector<std::string> wanted;
		std::vector<std::pair<std::string, Mix_Chunk *>> decoded;
		bool finished = false;
		std::atomic<bool> stop = false;
	};
	struct PendingVoice {
		std::string clip;
		float volume;
		bool loop;
	};

	enum class Device { Unopened, Open, Missing };

	explicit MixerAudioBackend(std::filesystem::path soundFolder);
	const Clip *Find(const std::string &clip);
	// Takes over what the decoding thread has finished; whether the thread is still at work.
	bool CollectDecoded();
	VoiceId StartVoice(VoiceId voice, const std::string &clip, const Clip &found, float volume, bool loop);
	// The channel of a voice that still owns one, or -1.
	int ChannelOf(VoiceId voice) const;
	int FreeChannel();
	static int MixerVolume(float volume);

	std::filesystem::path soundFolder;
	Device device = Device::Unopened;
	std::string deviceError;
	int frequency = 1;
	int bytesPerFrame = 1;
	std::map<std::string, Clip> clips;
	// The thread stops after the clip it is decoding once told; it is joined on closing.
	std::shared_ptr<Decoder> decoder;
	SDL_Thread *decoding = nullptr;
	std::map<VoiceId, PendingVoice> pending;
	std::set<std::string> failed;
	// The voice each channel last played (kNoVoice: never used).
	std::vector<VoiceId> channelVoices;
	std::map<VoiceId, int> voiceChannels;
	VoiceId nextVoice = 1;
};

}  // namespace engine
