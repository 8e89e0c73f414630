// AudioTweensTest.cpp
// The volume fade: it moves the source's volume and its sounding voices along the curve,
// lands exactly on the target, fades in from silence without restarting the loop, and a
// routine awaiting it goes on once it ends.
#include "engine/AudioTweens.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AudioTweensTest : public testing::Test {
protected:
	AudioTweensTest()
		: recorder(RecordingAudioBackend::InstallOn(engine))
		, source(engine.Scenes().ActiveScene().CreateObject("Crowd").AddComponent<AudioSource>())
	{
		engine.SetThrowOnUnhandledFailure(true);
		source.clip = AudioClip("crowdLoop1.wav");
		source.loop = true;
	}

	float LoopVolume() const { return recorder.VoiceVolume(recorder.Plays().front().voice); }

	Engine engine;
	RecordingAudioBackend &recorder;
	AudioSource &source;
};

TEST_F(AudioTweensTest, FadesTheSourceAndItsSoundingVoices)
{
	source.SetVolume(0.8f);
	source.Play();
	AudioTweens::FadeVolume(source, 0.f, 1., {.ease = Ease::Linear});
	engine.Step(0.25);
	EXPECT_NEAR(source.Volume(), 0.6f, 1e-5f);
	EXPECT_NEAR(LoopVolume(), 0.6f, 1e-5f);
	engine.Step(0.7);
	EXPECT_GT(source.Volume(), 0.f);
	engine.Step(0.1);
	EXPECT_EQ(source.Volume(), 0.f);
	EXPECT_EQ(LoopVolume(), 0.f);
	// A fade to silence does not stop the loop.
	EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTweensTest, FadeInFromSilenceKeepsTheLoopRunning)
{
	source.SetVolume(0.1f);
	source.Play();
	engine.Step(0.5);
	AudioTweens::FadeVolume(source, 0.f, 1., {.from = true});
	// The from form drops to silence at once and rises back to where the volume was.
	EXPECT_EQ(source.Volume(), 0.f);
	EXPECT_EQ(LoopVolume(), 0.f);
	engine.Step(0.5);
	EXPECT_GT(source.Volume(), 0.f);
	EXPECT_LT(source.Volume(), 0.1f);
	engine.Step(0.5);
	EXPECT_FLOAT_EQ(source.Volume(), 0.1f);
	EXPECT_EQ(recorder.Plays().size(), 1u);
	EXPECT_EQ(recorder.PlayingCount(), 1);
}

class Fader : public Component {
public:
	Task<> FadeOutAndStop(AudioSource &target)
	{
		co_await AudioTweens::FadeVolume(target, 0.f, 1.);
		target.Stop();
		stoppedAt = GetEngine().Now();
	}
	double stoppedAt = -1.;
};

TEST_F(AudioTweensTest, ARoutineAwaitsTheFade)
{
	Fader &fader = source.GetObject().AddComponent<Fader>();
	source.Play();
	fader.StartRoutine(fader.FadeOutAndStop(source));
	for(int frame = 0; frame < 9; ++frame)
		engine.Step(0.1);
	EXPECT_TRUE(source.IsPlaying());
	engine.Step(0.05);
	EXPECT_TRUE(source.IsPlaying());
	engine.Step(0.1);
	EXPECT_FALSE(source.IsPlaying());
	EXPECT_NEAR(fader.stoppedAt, 1.05, 1e-9);
	EXPECT_EQ(recorder.Events().back().kind, RecordingAudioBackend::Event::Kind::Stop);
}

}  // namespace
}  // namespace engine
