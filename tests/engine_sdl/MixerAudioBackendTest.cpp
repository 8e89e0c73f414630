// MixerAudioBackendTest.cpp
// The SDL2_mixer backend on SDL's dummy audio driver: clips from WAV files written by the
// test, overlapping one-shots on channels of their own, loops until stopped, volumes, and a
// missing clip; voices that wait for the clips' decoding or for the device; no device at all;
// and an AudioSource playing through it.
#include "engine/sdl/MixerAudioBackend.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tests/engine_sdl/SdlTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// A mono 16-bit WAV of a 440 Hz tone.
void WriteTone(const std::filesystem::path &file, double seconds, int rate = 22050)
{
	auto frames = static_cast<std::uint32_t>(seconds * rate);
	std::vector<std::int16_t> samples(frames);
	for(std::uint32_t i = 0; i < frames; ++i)
		samples[i] = static_cast<std::int16_t>(8000. * std::sin(2. * 3.14159265 * 440. * i / rate));
	std::uint32_t dataBytes = frames * 2;
	std::ofstream out(file, std::ios::binary);
	auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char *>(&v), 4); };
	auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char *>(&v), 2); };
	out.write("RIFF", 4);
	u32(36 + dataBytes);
	out.write("WAVEfmt ", 8);
	u32(16);
	u16(1);
	u16(1);
	u32(static_cast<std::uint32_t>(rate));
	u32(static_cast<std::uint32_t>(rate) * 2);
	u16(2);
	u16(16);
	out.write("data", 4);
	u32(dataBytes);
	out.write(reinterpret_cast<const char *>(samples.data()), dataBytes);
}

class MixerAudioBackendTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		UseHeadlessDrivers();
		root = std::filesystem::temp_directory_path() / ("gridiron-mixer-" + std::to_string(getpid()));
		std::filesystem::create_directories(root / "audio");
		// Long enough that the dummy driver, which plays in real time, cannot finish them while
		// a slow run of the test is still looking.
		WriteTone(root / "audio" / "beep.wav", 5.);
		WriteTone(root / "audio" / "crowd.wav", 5.);
	}
	void TearDown() override { std::filesystem::remove_all(root); }

	std::filesystem::path root;
};

TEST_F(MixerAudioBackendTest, PlaysOverlappingOneShotsAndLoopsOnTheDummyDriver)
{
	MixerAudioBackend::OpenResult opened = MixerAudioBackend::Open(root);
	ASSERT_NE(opened.backend, nullptr) << opened.error;
	MixerAudioBackend &audio = *opened.backend;

	// The length of the clip as written, whatever rate the device mixes at.
	std::optional<double> length = audio.Load("beep.wav");
	ASSERT_TRUE(length.has_value());
	EXPECT_NEAR(*length, 5., 0.01);

	// More one-shots than the first channels: none cuts another off.
	std::set<AudioBackend::VoiceId> voices;
	for(int i = 0; i < MixerAudioBackend::kInitialChannels + 4; ++i)
	{
		AudioBackend::VoiceId voice = audio.Play("beep.wav", 0.5f, false);
		ASSERT_NE(voice, AudioBackend::kNoVoice);
		voices.insert(voice);
	}
	EXPECT_EQ(voices.size(), static_cast<std::size_t>(MixerAudioBackend::kInitialChannels + 4));
	EXPECT_GE(audio.ChannelCount(), MixerAudioBackend::kInitialChannels + 4);
	for(AudioBackend::VoiceId voice : voices)
		EXPECT_TRUE(audio.IsPlaying(voice));

	AudioBackend::VoiceId loop = audio.Play("crowd.wav", 2.f, true);
	ASSERT_NE(loop, AudioBackend::kNoVoice);
	audio.SetVolume(loop, 0.25f);
	EXPECT_TRUE(audio.IsPlaying(loop));
	audio.Stop(loop);
	EXPECT_FALSE(audio.IsPlaying(loop));
	// Stopping or changing an ended voice, or one never made, does nothing.
	audio.Stop(loop);
	audio.SetVolume(loop, 1.f);
	EXPECT_FALSE(audio.IsPlaying(AudioBackend::kNoVoice));
	EXPECT_FALSE(audio.IsPlaying(9999));
}

TEST_F(MixerAudioBackendTest, VoicesPlayedWhileTheClipsAreDecodedStartOnceTheyAre)
{
	MixerAudioBackend::OpenResult opened = MixerAudioBackend::Open(root);
	ASSERT_NE(opened.backend, nullptr) << opened.error;
	MixerAudioBackend &audio = *opened.backend;
	LogCapture log;
	audio.StartDecoding();

	// Whether or not the decoder has reached a clip yet, a voice plays at once or waits as
	// playing; a voice stopped while it waits never starts; a missing clip is none.
	const AudioBackend::VoiceId loop = audio.Play("crowd.wav", 0.5f, true);
	const AudioBackend::VoiceId stopped = audio.Play("beep.wav", 1.f, false);
	ASSERT_NE(loop, AudioBackend::kNoVoice);
	ASSERT_NE(stopped, AudioBackend::kNoVoice);
	EXPECT_NE(loop, stopped);
	EXPECT_TRUE(audio.IsPlaying(loop));
	audio.SetVolume(loop, 0.25f);
	audio.Stop(stopped);
	EXPECT_FALSE(audio.IsPlaying(stopped));
	EXPECT_EQ(audio.Play("nothing.wav", 1.f, false), AudioBackend::kNoVoice);

	for(int frame = 0; frame < 1000 && audio.HasPending(); ++frame)
	{
		SDL_Delay(5);
		audio.StartPending();
	}
	EXPECT_FALSE(audio.HasPending());
	EXPECT_TRUE(audio.IsPlaying(loop));
	EXPECT_FALSE(audio.IsPlaying(stopped));
	audio.Stop(loop);
	EXPECT_FALSE(audio.IsPlaying(loop));
	EXPECT_EQ(log.Count("MixerAudioBackend.Load() - cannot load"), 1);
}

TEST_F(MixerAudioBackendTest, VoicesPlayedBeforeTheDeviceOpensWaitForIt)
{
	std::unique_ptr<MixerAudioBackend> audio = MixerAudioBackend::Unopened(root);
	LogCapture log;
	const AudioBackend::VoiceId loop = audio->Play("crowd.wav", 0.5f, true);
	const AudioBackend::VoiceId stopped = audio->Play("beep.wav", 1.f, false);
	ASSERT_NE(loop, AudioBackend::kNoVoice);
	ASSERT_NE(stopped, AudioBackend::kNoVoice);
	EXPECT_TRUE(audio->IsPlaying(loop));
	audio->SetVolume(loop, 0.25f);
	audio->Stop(stopped);
	EXPECT_FALSE(audio->IsPlaying(stopped));
	EXPECT_EQ(audio->Play("nothing.wav", 1.f, false), AudioBackend::kNoVoice);
	EXPECT_EQ(log.Count("MixerAudioBackend.Load() - cannot load"), 1);
	// Nothing starts before the device is there.
	audio->StartPending();
	EXPECT_TRUE(audio->HasPending());
	EXPECT_EQ(audio->ChannelCount(), 0);

	ASSERT_EQ(audio->OpenDevice(), "");
	audio->StartDecoding();
	for(int frame = 0; frame < 1000 && audio->HasPending(); ++frame)
	{
		SDL_Delay(5);
		audio->StartPending();
	}
	EXPECT_FALSE(audio->HasPending());
	EXPECT_TRUE(audio->IsPlaying(loop));
	EXPECT_FALSE(audio->IsPlaying(stopped));
	EXPECT_EQ(audio->Play("nothing.wav", 1.f, false), AudioBackend::kNoVoice);
	EXPECT_EQ(log.Count("MixerAudioBackend.Load() - cannot load"), 1);
}

TEST_F(MixerAudioBackendTest, WithoutADeviceTheWaitingVoicesEndAndNothingPlays)
{
	setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
	std::unique_ptr<MixerAudioBackend> audio = MixerAudioBackend::Unopened(root);
	LogCapture log;
	const AudioBackend::VoiceId waiting = audio->Play("crowd.wav", 1.f, true);
	EXPECT_TRUE(audio->IsPlaying(waiting));
	const std::string error = audio->OpenDevice();
	setenv("SDL_AUDIODRIVER", "dummy", 1);
	EXPECT_NE(error, "");
	EXPECT_EQ(log.Count("MixerAudioBackend.Open() - cannot"), 1);
	EXPECT_EQ(audio->OpenDevice(), error);
	EXPECT_FALSE(audio->IsPlaying(waiting));
	EXPECT_FALSE(audio->HasPending());
	EXPECT_EQ(audio->Play("beep.wav", 1.f, false), AudioBackend::kNoVoice);
	EXPECT_FALSE(audio->Load("beep.wav").has_value());
	EXPECT_EQ(log.Count("MixerAudioBackend.Open() - cannot"), 1);
}

TEST_F(MixerAudioBackendTest, AMissingClipPlaysNothingAndIsReportedOnce)
{
	MixerAudioBackend::OpenResult opened = MixerAudioBackend::Open(root);
	ASSERT_NE(opened.backend, nullptr) << opened.error;
	LogCapture log;
	EXPECT_FALSE(opened.backend->Load("nothing.wav").has_value());
	EXPECT_EQ(opened.backend->Play("nothing.wav", 1.f, false), AudioBackend::kNoVoice);
	EXPECT_EQ(opened.backend->Play("", 1.f, false), AudioBackend::kNoVoice);
	EXPECT_EQ(log.Count("MixerAudioBackend.Load() - cannot load"), 1);
}

TEST_F(MixerAudioBackendTest, AnAudioSourcePlaysThroughItWhenInstalled)
{
	Engine engine;
	MixerAudioBackend::OpenResult opened = MixerAudioBackend::Open(root);
	ASSERT_NE(opened.backend, nullptr) << opened.error;
	AudioBackend::Install(engine, std::move(opened.backend));

	AudioSource &source = engine.Scenes().ActiveScene().CreateObject("Effects").AddComponent<AudioSource>();
	source.SetVolume(0.5f);
	source.PlayOneShot(AudioClip("beep.wav"));
	source.PlayOneShot(AudioClip("beep.wav"));
	EXPECT_TRUE(source.IsPlaying());
	source.Stop();
	EXPECT_FALSE(source.IsPlaying());

	source.clip = AudioClip("crowd.wav");
	source.loop = true;
	source.Play();
	EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
