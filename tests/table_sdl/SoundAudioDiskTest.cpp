// SoundAudioDiskTest.cpp
// The sound-effect player through SDL2_mixer on SDL's disk audio driver, which writes what the
// device would play to a file: an id with a clip writes sound, an id without one writes only
// silence. The shipped clips are read from content/audio. The driver plays in real time, so
// each run lasts a fraction of a second.
#include "table/SoundAudio.h"

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gridiron::test {
namespace {

class SoundAudioDiskTest : public testing::Test {
protected:
	void SetUp() override
	{
		root = std::filesystem::temp_directory_path() / ("gridiron-disk-audio-" + std::to_string(getpid()));
		std::filesystem::create_directories(root);
	}
	void TearDown() override
	{
		// The other tests of this program choose their own drivers; leave none of ours behind.
		unsetenv("SDL_AUDIODRIVER");
		unsetenv("SDL_DISKAUDIOFILE");
		std::filesystem::remove_all(root);
	}

	// Plays the id once on a sound player whose slots hold the shipped clips, lets the device
	// write until the clip has ended and a little after, and returns the peak sample written
	// (-1 when the device could not be opened or wrote nothing).
	int PeakWrittenFor(SoundAudio::Sounds sound, const std::string &file)
	{
		setenv("SDL_AUDIODRIVER", "disk", 1);
		setenv("SDL_DISKAUDIOFILE", (root / file).c_str(), 1);
		{
			engine::Engine engine;
			engine::MixerAudioBackend::OpenResult opened =
				engine::MixerAudioBackend::Open(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content");
			if(!opened.backend)
			{
				ADD_FAILURE() << opened.error;
				return -1;
			}
			int frequency = 0;
			Uint16 format = 0;
			int channels = 0;
			Mix_QuerySpec(&frequency, &format, &channels);
			if(format != AUDIO_S16SYS)
			{
				ADD_FAILURE() << "the device mixes in format " << format << ", not signed 16-bit";
				return -1;
			}
			engine::AudioBackend::Install(engine, std::move(opened.backend));
			SoundAudio &player =
				engine.Scenes().ActiveScene().CreateObject("SoundAudio").AddComponent<SoundAudio>();
			player.cardDrop = engine::AudioClip("cardDrop.ogg");
			player.whistle = engine::AudioClip("whistle.ogg");
			player.Play(sound);
			auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
			while(player.GetSource().IsPlaying() && std::chrono::steady_clock::now() < deadline)
				std::this_thread::sleep_for(std::chrono::milliseconds(10));
			std::this_thread::sleep_for(std::chrono::milliseconds(200));
		}
		std::ifstream in(root / file, std::ios::binary);
		std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		if(bytes.size() < 2)
			return -1;
		int peak = 0;
		for(std::size_t i = 0; i + 1 < bytes.size(); i += 2)
		{
			std::int16_t sample = 0;
			std::memcpy(&sample, &bytes[i], 2);
			peak = std::max(peak, std::abs(static_cast<int>(sample)));
		}
		return peak;
	}

	std::filesystem::path root;
};

TEST_F(SoundAudioDiskTest, AnIdWithAClipWritesSoundAndOneWithoutWritesSilence)
{
	// The clips peak near half of full scale; a tenth of it is plainly not silence.
	EXPECT_GT(PeakWrittenFor(SoundAudio::Sounds::CardDrop, "card-drop.raw"), 1600);
	EXPECT_GT(PeakWrittenFor(SoundAudio::Sounds::Whistle, "whistle.raw"), 1600);
	EXPECT_EQ(PeakWrittenFor(SoundAudio::Sounds::Touchdown, "touchdown.raw"), 0);
}

}  // namespace
}  // namespace gridiron::test
