// AudioTest.cpp
// Audio sources on the recording backend, on a hand-stepped clock: overlapping one-shots with
// their times and volumes, a loop that runs until stopped, volume changes reaching sounding
// voices, hiding a source silencing it, and clips that cannot be played.
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace engine {
namespace {

using Kind = RecordingAudioBackend::Event::Kind;

// Drives one AudioSource on an object named "Effects" and reads the outcome from the recording
// backend, which keeps play and stop events and knows which voices still sound. Nothing is heard
// and no real time passes: the clock moves when a test calls Frames, so the end of a clip follows
// from its set duration and the number of steps. Tests compare the source's own answers with the
// recorder's, since a change to the source must also reach the voices it started.
class AudioTest : public testing::Test {
protected:
	AudioTest()
		: recorder(RecordingAudioBackend::InstallOn(engine))
		, object(engine.Scenes().ActiveScene().CreateObject("Effects"))
		, source(object.AddComponent<AudioSource>())
	{
		engine.SetThrowOnUnhandledFailure(true);
		// These lengths decide when a voice ends by itself; the tests' frame counts are worked out
		// from them.
		recorder.SetClipDuration("cardDrop.wav", 0.5);
		recorder.SetClipDuration("whistle.wav", 2.);
	}

	// Each frame is a tenth of a second, so Frames(4) moves the clock by 0.4.
	void Frames(int count)
	{
		for(int i = 0; i < count; ++i)
			engine.Step(0.1);
	}

	// The order matters: the recorder, the object and the source below are references taken from
	// this engine while the constructor initialises them.
	Engine engine;
	RecordingAudioBackend &recorder;
	SceneObject &object;
	AudioSource &source;
	const AudioClip cardDrop{"cardDrop.wav"};
	const AudioClip whistle{"whistle.wav"};
};

TEST_F(AudioTest, OneShotsOverlapAndAreRecordedWithTimeAndVolume)
{
	source.SetVolume(0.5f);
	Frames(1);
	source.PlayOneShot(cardDrop);
	Frames(2);
	// A one-shot's own volume multiplies the source's: 0.5 x 0.5 is recorded as 0.25.
	source.PlayOneShot(cardDrop, 0.5f);
	source.PlayOneShot(whistle);

	auto plays = recorder.Plays();
	// Must stop the test on a mismatch, as the loop below indexes the three expected rows by the
	// number of plays.
	ASSERT_EQ(plays.size(), 3u);
	struct Expected {
		const char *clip;
		double time;
		float volume;
	};
	const Expected expected[] = {
		{"cardDrop.wav", 0.1, 0.5f}, {"cardDrop.wav", 0.3, 0.25f}, {"whistle.wav", 0.3, 0.5f}};
	for(std::size_t i = 0; i < plays.size(); ++i)
	{
		EXPECT_EQ(plays[i].clip, expected[i].clip) << i;
		// The time is a sum of 0.1 steps, so it is compared with a tolerance.
		EXPECT_NEAR(plays[i].time, expected[i].time, 1e-9) << i;
		EXPECT_FLOAT_EQ(plays[i].volume, expected[i].volume) << i;
		EXPECT_FALSE(plays[i].loop);
	}
	// All three sound together; the first card drop ends at 0.6, the second at 0.8, the whistle at 2.3.
	EXPECT_EQ(recorder.PlayingCount(), 3);
	// The clock goes from 0.3 to 0.7, past the first card drop's end; the next two frames reach
	// 0.9, past the second's.
	Frames(4);
	EXPECT_EQ(recorder.PlayingCount(), 2);
	Frames(2);
	EXPECT_EQ(recorder.PlayingCount(), 1);
	EXPECT_TRUE(source.IsPlaying());
	// Twenty-three frames in all bring the clock to 2.3, where the whistle's two seconds are up.
	Frames(14);
	EXPECT_FALSE(source.IsPlaying());
	// Ending on their own is not a stop.
	EXPECT_EQ(recorder.Events().size(), 3u);
}

TEST_F(AudioTest, ALoopPlaysUntilStopped)
{
	source.clip = AudioClip("crowdLoop1.wav");
	source.loop = true;
	source.SetVolume(0.1f);
	source.Play();
	Frames(100);
	EXPECT_TRUE(source.IsPlaying());
	source.Stop();
	EXPECT_FALSE(source.IsPlaying());

	// Ten seconds of looping add no events of their own: there is one play and one stop, and both
	// carry the same voice.
	ASSERT_EQ(recorder.Events().size(), 2u);
	const auto &play = recorder.Events()[0];
	const auto &stop = recorder.Events()[1];
	EXPECT_EQ(play.kind, Kind::Play);
	EXPECT_TRUE(play.loop);
	EXPECT_FLOAT_EQ(play.volume, 0.1f);
	EXPECT_EQ(stop.kind, Kind::Stop);
	EXPECT_EQ(stop.clip, "crowdLoop1.wav");
	EXPECT_NEAR(stop.time, 10., 1e-9);
	EXPECT_EQ(stop.voice, play.voice);
}

TEST_F(AudioTest, PlayRestartsTheOwnClipAndStopSilencesOneShotsToo)
{
	source.clip = whistle;
	source.Play();
	source.PlayOneShot(cardDrop);
	Frames(1);
	// A second Play() restarts the source's clip and leaves the one-shot alone.
	source.Play();
	// Two voices, not three: the restarted whistle and the card drop, which is 0.1 into its 0.5
	// seconds.
	EXPECT_EQ(recorder.PlayingCount(), 2);
	// The events are the whistle's play, the card drop's play, the whistle's stop and its new
	// play, so the restart is at index 2 and 3.
	ASSERT_EQ(recorder.Events().size(), 4u);
	EXPECT_EQ(recorder.Events()[2].kind, Kind::Stop);
	EXPECT_EQ(recorder.Events()[2].clip, "whistle.wav");
	EXPECT_EQ(recorder.Events()[3].kind, Kind::Play);

	source.Stop();
	EXPECT_EQ(recorder.PlayingCount(), 0);
	EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, VolumeReachesSoundingVoicesAndIsClamped)
{
	source.clip = AudioClip("crowdLoop1.wav");
	source.loop = true;
	source.Play();
	source.PlayOneShot(whistle, 0.5f);
	auto plays = recorder.Plays();
	ASSERT_EQ(plays.size(), 2u);

	source.SetVolume(0.4f);
	// The loop follows the source's volume directly, while the one-shot keeps its own factor: 0.4
	// x 0.5 gives 0.2.
	EXPECT_FLOAT_EQ(recorder.VoiceVolume(plays[0].voice), 0.4f);
	EXPECT_FLOAT_EQ(recorder.VoiceVolume(plays[1].voice), 0.2f);

	struct Case {
		float set;
		float read;
	};
	// The volume is held between 0 and 1, and NaN counts as silence instead of reaching a voice.
	for(Case c : {Case{1.5f, 1.f}, Case{-1.f, 0.f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.f}})
	{
		source.SetVolume(c.set);
		EXPECT_EQ(source.Volume(), c.read) << c.set;
		EXPECT_EQ(recorder.VoiceVolume(plays[0].voice), c.read) << c.set;
	}
}

TEST_F(AudioTest, HidingSilencesAndAHiddenSourcePlaysNothing)
{
	source.clip = AudioClip("crowdLoop1.wav");
	source.loop = true;
	source.Play();
	object.SetActive(false);
	EXPECT_FALSE(source.IsPlaying());
	EXPECT_EQ(recorder.PlayingCount(), 0);

	LogCapture log;
	source.PlayOneShot(cardDrop);
	// The one play is the loop from before the hiding; the refused one-shot leaves a log line but
	// no event.
	EXPECT_EQ(recorder.Plays().size(), 1u);
	EXPECT_TRUE(log.Contains(
		"AudioSource.PlayOneShot() - \"cardDrop.wav\" not played: object \"Effects\" is hidden"));
}

TEST_F(AudioTest, EmptyAndMissingClipsPlayNothing)
{
	recorder.SetMissing("gone.wav");
	LogCapture log;
	source.PlayOneShot(AudioClip());
	// An empty clip is passed over without a word, whereas a named clip that cannot be played is
	// logged.
	EXPECT_TRUE(log.Lines().empty());
	source.PlayOneShot(AudioClip("gone.wav"));
	EXPECT_TRUE(log.Contains("AudioSource.PlayOneShot() - clip \"gone.wav\" could not be played"));
	EXPECT_TRUE(recorder.Events().empty());
	EXPECT_FALSE(source.IsPlaying());

	AudioClip known("whistle.wav");
	// A clip has no duration until Load has asked the engine's backend; a failed load leaves it
	// without one.
	EXPECT_FALSE(known.Duration());
	EXPECT_TRUE(known.Load(engine));
	EXPECT_EQ(known.Duration(), 2.);
	EXPECT_EQ(known.ContentPath(), "audio/whistle.wav");
	AudioClip gone("gone.wav");
	EXPECT_FALSE(gone.Load(engine));
	EXPECT_FALSE(gone.Duration());
}

TEST(AudioBackendTest, AnEngineWithoutABackendRecords)
{
	// No backend is installed here: the first request has to supply a recording one, and later
	// requests must return that same object.
	Engine engine;
	AudioBackend &backend = AudioBackend::Of(engine);
	EXPECT_NE(dynamic_cast<RecordingAudioBackend *>(&backend), nullptr);
	EXPECT_EQ(&backend, &AudioBackend::Of(engine));
	EXPECT_EQ(backend.Load("anything.wav"), RecordingAudioBackend::kDefaultClipSeconds);
}

}  // namespace
}  // namespace engine
