// SoundAudioTest.cpp
// The sound-effect player through the recording audio backend: the id-to-clip table (only ids
// 1 to 16 sound, each with its log line; the rest and empty slots are silent and say nothing),
// overlapping one-shots, the stored effects volume and a damaged one, the won-game sounds, the
// card-drop sound of the decks, and the crowd cheer that waits for the effects to fall quiet.
#include "table/SoundAudio.h"

#include "core/TeamInfo.h"
#include "engine/AudioSource.h"
#include "engine/Ease.h"
#include "engine/LogCapture.h"
#include "engine/PreferenceStore.h"
#include "engine/RoutineHandle.h"
#include "tests/table/PanelTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Sounds = SoundAudio::Sounds;

class SoundAudioTest : public PanelTestScene {
protected:
	SoundAudio &StartedPlayer()
	{
		SoundAudio &player = MakeSoundPlayer();
		engine.Step(kFrame);
		audio->ClearEvents();
		return player;
	}
};

TEST_F(SoundAudioTest, OnlyTheFirstSixteenIdsSoundEachOnceAtOnceWithItsLine)
{
	SoundAudio &player = StartedPlayer();
	for(int id = 0; id < SoundAudio::kSoundCount + 2; ++id)
	{
		auto sound = static_cast<Sounds>(id);
		SCOPED_TRACE(SoundAudio::GetSoundName(sound));
		engine::LogCapture log;
		audio->ClearEvents();
		player.Play(sound);
		std::vector<engine::RecordingAudioBackend::Event> plays = audio->Plays();
		if(id >= 1 && id <= 16)
		{
			ASSERT_EQ(plays.size(), 1u);
			EXPECT_EQ(plays[0].clip, SoundAudio::GetSoundName(sound) + ".wav");
			EXPECT_DOUBLE_EQ(plays[0].time, engine.Now());
			EXPECT_FLOAT_EQ(plays[0].volume, 1.f);
			EXPECT_FALSE(plays[0].loop);
			EXPECT_EQ(
				log.Lines(), (std::vector<std::string>{"SoundAudio.Play() - Playing sound "
													   + SoundAudio::GetSoundName(sound) + " immediately"}));
		}
		else
		{
			EXPECT_TRUE(plays.empty());
			EXPECT_TRUE(log.Lines().empty());
		}
	}
	EXPECT_EQ(SoundAudio::GetSoundName(Sounds::CardDrop), "CardDrop");
	EXPECT_EQ(SoundAudio::GetSoundName(Sounds::WonGameAllStars), "WonGameAllStars");
	EXPECT_EQ(SoundAudio::SoundNames().size(), 45u);

	// An empty slot in the scene is as silent as an id without one.
	player.whistle = engine::AudioClip();
	engine::LogCapture log;
	audio->ClearEvents();
	player.Play(Sounds::Whistle);
	EXPECT_TRUE(audio->Plays().empty());
	EXPECT_TRUE(log.Lines().empty());
	EXPECT_EQ(player.GetClip(Sounds::Whistle), nullptr);
	EXPECT_EQ(player.GetClip(Sounds::Touchdown), nullptr);
	EXPECT_EQ(player.GetClip(Sounds::Bell)->Key(), "Bell.wav");
}

TEST_F(SoundAudioTest, OneShotsOverlapAndTheButtonAndDeckSoundsAreTheirIds)
{
	SoundAudio &player = StartedPlayer();
	player.Play(Sounds::CardDrop);
	engine.Step(kFrame);
	player.PlayCardDropSound();
	player.PlayButtonSound();
	std::vector<engine::RecordingAudioBackend::Event> plays = audio->Plays();
	ASSERT_EQ(plays.size(), 3u);
	EXPECT_EQ(plays[0].clip, "CardDrop.wav");
	EXPECT_EQ(plays[1].clip, "CardDrop.wav");
	EXPECT_EQ(plays[2].clip, "ButtonPress.wav");
	EXPECT_EQ(audio->PlayingCount(), 3);
	EXPECT_TRUE(player.GetSource().IsPlaying());
}

TEST_F(SoundAudioTest, EveryWonGameSoundIsSilent)
{
	SoundAudio &player = StartedPlayer();
	engine::LogCapture log;
	for(int team = 0; team <= 13; ++team)
		player.PlayGameWonSound(static_cast<TeamInfo::Teams>(team));
	EXPECT_TRUE(audio->Plays().empty());
	EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundAudioTest, TheEffectsVolumeComesFromTheStoreWhenTheObjectStarts)
{
	struct Case {
		bool stored;
		float value;
		float volume;
		std::string line;
		std::string warning;  // empty: none
	};
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const std::vector<Case> cases = {
		{false, 0.f, 1.f, "effectsVolume = 1", ""},
		{true, 0.5f, 0.5f, "effectsVolume = 0.5", ""},
		{true, 0.f, 0.f, "effectsVolume = 0", ""},
		{true, nan, 1.f, "effectsVolume = 1",
			"SoundAudio.Start() - stored effectsVolume is not a number; using 1"},
		{true, 3.f, 1.f, "effectsVolume = 1",
			"SoundAudio.Start() - stored effectsVolume 3 is outside 0..1; using 1"},
		{true, -2.f, 0.f, "effectsVolume = 0",
			"SoundAudio.Start() - stored effectsVolume -2 is outside 0..1; using 0"},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.line + " " + c.warning);
		engine.Store().DeleteAll();
		if(c.stored)
			engine.Store().SetFloat("effectsVolume", c.value);
		engine::LogCapture log;
		SoundAudio &player = MakeSoundPlayer();
		engine.Step(kFrame);
		EXPECT_FLOAT_EQ(player.GetSource().Volume(), c.volume);
		std::vector<std::string> expected;
		if(!c.warning.empty())
			expected.push_back(c.warning);
		expected.push_back(c.line);
		EXPECT_EQ(log.Lines(), expected);
		audio->ClearEvents();
		player.Play(Sounds::Horn);
		if(c.volume > 0.f)
		{
			EXPECT_FLOAT_EQ(audio->Plays().at(0).volume, c.volume);
		}
		player.GetObject().Destroy();
		engine.Step(kFrame);
	}
}

TEST_F(SoundAudioTest, TheCrowdCheerWaitsInTenthsForTheEffectsToEndThenFadesIn)
{
	SoundAudio &player = StartedPlayer();
	audio->SetClipDuration("Whistle.wav", 0.35);
	audio->SetClipDuration("CrowdCheer.wav", 3.);
	engine::Component &controller = Root("GameControl").AddComponent<engine::AudioSource>();
	player.Play(Sounds::Whistle);
	engine::RoutineHandle crowd = controller.StartRoutine(player.PlayCrowdSound(true, 1.f));

	// On frames of 1/16 s the tests 0.1 s apart fall 0.125, 0.25 and 0.375 s after the start;
	// the whistle still sounds at the first two.
	const double start = engine.Now();
	RunFor(0.3125);
	EXPECT_EQ(audio->Plays().size(), 1u);
	engine.Step(kFrame);
	std::vector<engine::RecordingAudioBackend::Event> plays = audio->Plays();
	ASSERT_EQ(plays.size(), 2u);
	EXPECT_EQ(plays[1].clip, "CrowdCheer.wav");
	EXPECT_DOUBLE_EQ(plays[1].time, start + 0.375);
	EXPECT_FLOAT_EQ(plays[1].volume, 0.f);

	RunFor(0.5);
	EXPECT_NEAR(player.GetSource().Volume(), engine::ApplyEase(engine::Ease::OutQuad, 0.5f), 1e-4f);
	RunFor(0.5 - kFrame);
	EXPECT_FALSE(crowd.IsDone());
	engine.Step(kFrame);
	EXPECT_TRUE(crowd.IsDone());
	EXPECT_FLOAT_EQ(player.GetSource().Volume(), 1.f);
	EXPECT_FLOAT_EQ(audio->VoiceVolume(plays[1].voice), 1.f);
}

TEST_F(SoundAudioTest, ABooStartedDuringACheersFadeRisesToTheSameVolume)
{
	engine.Store().SetFloat("effectsVolume", 0.8f);
	SoundAudio &player = StartedPlayer();
	audio->SetClipDuration("CrowdCheer.wav", 0.25);
	engine::Component &controller = Root("GameControl").AddComponent<engine::AudioSource>();
	controller.StartRoutine(player.PlayCrowdSound(true, 1.f));
	RunFor(0.5);
	// The cheer has ended halfway through its fade; the boo must not take the halfway level
	// as the volume to come back to.
	engine::RoutineHandle boo = controller.StartRoutine(player.PlayCrowdSound(false, 1.f));
	EXPECT_EQ(SecondsUntilDone(boo), 1.);
	EXPECT_FLOAT_EQ(player.GetSource().Volume(), 0.8f);
	EXPECT_EQ(audio->Plays().back().clip, "CrowdBoo.wav");
}

}  // namespace
}  // namespace gridiron::test
