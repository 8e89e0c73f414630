// MusicCrowdAudioTest.cpp
// The music and crowd players through the recording audio backend: their stored volumes, the
// theme song played once and not restarted while it plays, the fades that always leave the
// volume where it belongs, the crowd loop that a second fade-in only dips, and a fade cut
// short by a new start.
#include "table/CrowdAudio.h"
#include "table/MusicAudio.h"

#include "engine/AudioSource.h"
#include "engine/Ease.h"
#include "engine/LogCapture.h"
#include "engine/PreferenceStore.h"
#include "engine/RoutineHandle.h"
#include "tests/table/PanelTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Event = engine::RecordingAudioBackend::Event;

// The tests build a music or crowd player, take it through plays and fades, and read the result
// from two sides: the player's own source and the events and voices the backend recorded. The
// volumes are stored first; then StartedMusic or StartedCrowd makes the player, runs its first
// frame and clears the events, so counts begin at zero. Fades are routines hosted by a separate
// component. StartRoutine runs them up to their first wait, and RunFor or SecondsUntilDone moves
// the time on.
class MusicCrowdAudioTest : public PanelTestScene {
protected:
	MusicCrowdAudioTest()
		: controller(Root("GameControl").AddComponent<engine::AudioSource>())
	{
		engine.Store().SetFloat("musicVolume", 0.8f);
		engine.Store().SetFloat("effectsVolume", 0.5f);
		// At 30 s the song outlasts the fades below and does not end by itself during them; tests
		// that need its end set a shorter length.
		audio->SetClipDuration("theme.ogg", 30.);
	}

	// The clip is assigned before the step that starts the player. Each call makes a new object,
	// so a test can have a second player under other settings.
	MusicAudio &StartedMusic()
	{
		MusicAudio &music = Root("MusicAudio").AddComponent<MusicAudio>();
		music.themeSong = engine::AudioClip("theme.ogg");
		engine.Step(kFrame);
		audio->ClearEvents();
		return music;
	}
	CrowdAudio &StartedCrowd()
	{
		CrowdAudio &crowd = Root("CrowdAudio").AddComponent<CrowdAudio>();
		crowd.crowdLoop1 = engine::AudioClip("crowd.ogg");
		engine.Step(kFrame);
		audio->ClearEvents();
		return crowd;
	}
	std::vector<Event> Stops() const
	{
		std::vector<Event> stops;
		for(const Event &event : audio->Events())
			if(event.kind == Event::Kind::Stop)
				stops.push_back(event);
		return stops;
	}

	// Hosts the fade routines; its own audio source plays nothing in these tests.
	engine::Component &controller;
};

TEST_F(MusicCrowdAudioTest, TheVolumesComeFromTheStoreTheCrowdAtItsShareOfTheEffects)
{
	// Captured before the player starts, since the line counted below is logged during its start.
	engine::LogCapture log;
	MusicAudio &music = StartedMusic();
	CrowdAudio &crowd = StartedCrowd();
	EXPECT_FLOAT_EQ(music.preferredAudioVolume, 0.8f);
	EXPECT_FLOAT_EQ(music.GetSource().Volume(), 0.8f);
	// The stored effects volume 0.5 times the crowd's share of 0.1.
	EXPECT_FLOAT_EQ(crowd.GetSource().Volume(), 0.05f);
	EXPECT_EQ(log.Count("musicVolume = 0.8"), 1);

	// Without stored settings both are full, the crowd at a tenth.
	engine.Store().DeleteAll();
	MusicAudio &fresh = StartedMusic();
	CrowdAudio &freshCrowd = StartedCrowd();
	EXPECT_FLOAT_EQ(fresh.GetSource().Volume(), 1.f);
	EXPECT_FLOAT_EQ(freshCrowd.GetSource().Volume(), 0.1f);
}

TEST_F(MusicCrowdAudioTest, TheThemePlaysOnceAndIsNotRestartedWhilePlaying)
{
	MusicAudio &music = StartedMusic();
	// Two seconds, so the first RunFor(1.) stops halfway through the song and the second reaches
	// its end.
	audio->SetClipDuration("theme.ogg", 2.);
	music.Play(MusicAudio::Sounds::ThemeSong);
	std::vector<Event> plays = audio->Plays();
	ASSERT_EQ(plays.size(), 1u);
	EXPECT_EQ(plays[0].clip, "theme.ogg");
	EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
	EXPECT_FALSE(plays[0].loop);
	EXPECT_EQ(music.currentClip, MusicAudio::Sounds::ThemeSong);

	RunFor(1.);
	music.Play(MusicAudio::Sounds::ThemeSong);
	EXPECT_EQ(audio->Plays().size(), 1u);
	RunFor(1.);
	EXPECT_FALSE(music.GetSource().IsPlaying());
	music.Play(MusicAudio::Sounds::ThemeSong);
	ASSERT_EQ(audio->Plays().size(), 2u);
	EXPECT_DOUBLE_EQ(audio->Plays()[1].time, engine.Now());
}

TEST_F(MusicCrowdAudioTest, TheMusicFadeOutStopsAndReturnsToTheSetting)
{
	MusicAudio &music = StartedMusic();
	music.Play(MusicAudio::Sounds::ThemeSong);
	// A halfway volume at the start of the fade is not what it returns to.
	music.GetSource().SetVolume(0.4f);
	engine::RoutineHandle fade = controller.StartRoutine(music.FadeOut(1.f));
	RunFor(0.5);
	// OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so a quarter of the starting volume is left:
	// 0.4 * 0.25 = 0.1.
	EXPECT_NEAR(
		music.GetSource().Volume(), 0.4f * (1.f - engine::ApplyEase(engine::Ease::OutQuad, 0.5f)), 1e-4f);
	EXPECT_EQ(SecondsUntilDone(fade), 0.5);
	EXPECT_FALSE(music.GetSource().IsPlaying());
	EXPECT_EQ(Stops().size(), 1u);
	EXPECT_FLOAT_EQ(music.GetSource().Volume(), 0.8f);
}

TEST_F(MusicCrowdAudioTest, AnotherIdFadesTheSongOutOverTwoSeconds)
{
	MusicAudio &music = StartedMusic();
	music.Play(MusicAudio::Sounds::ThemeSong);
	music.Play(MusicAudio::Sounds::None);
	// One frame short of the two seconds the song still plays and currentClip still names it; the
	// id changes with the stop, not with the call to Play.
	RunFor(2. - kFrame);
	EXPECT_TRUE(music.GetSource().IsPlaying());
	EXPECT_EQ(music.currentClip, MusicAudio::Sounds::ThemeSong);
	engine.Step(kFrame);
	EXPECT_FALSE(music.GetSource().IsPlaying());
	EXPECT_EQ(music.currentClip, MusicAudio::Sounds::None);
	EXPECT_EQ(audio->Plays().size(), 1u);
}

TEST_F(MusicCrowdAudioTest, ASongStartedWhileAFadeIsStillPendingPlaysAtTheSetting)
{
	MusicAudio &music = StartedMusic();
	audio->SetClipDuration("theme.ogg", 0.5);
	music.Play(MusicAudio::Sounds::ThemeSong);
	controller.StartRoutine(music.FadeOut(1.f));
	RunFor(0.5);
	// The song ended halfway through the fade; the new start must not be faded to silence.
	audio->SetClipDuration("theme.ogg", 30.);
	music.Play(MusicAudio::Sounds::ThemeSong);
	// The old fade had 0.5 s left, so within this second it would have silenced or stopped the new
	// song if it were still at work.
	RunFor(1.);
	EXPECT_TRUE(music.GetSource().IsPlaying());
	EXPECT_FLOAT_EQ(music.GetSource().Volume(), 0.8f);
	EXPECT_FLOAT_EQ(audio->VoiceVolume(audio->Plays().back().voice), 0.8f);
}

TEST_F(MusicCrowdAudioTest, TheCrowdLoopFadesInFromSilenceAndASecondFadeInOnlyDipsIt)
{
	CrowdAudio &crowd = StartedCrowd();
	engine::RoutineHandle in = controller.StartRoutine(crowd.FadeIn(CrowdAudio::Sounds::CrowdLoop, 1.f));
	std::vector<Event> plays = audio->Plays();
	ASSERT_EQ(plays.size(), 1u);
	EXPECT_EQ(plays[0].clip, "crowd.ogg");
	EXPECT_TRUE(plays[0].loop);
	EXPECT_FLOAT_EQ(plays[0].volume, 0.f);
	EXPECT_EQ(SecondsUntilDone(in), 1.);
	EXPECT_FLOAT_EQ(crowd.GetSource().Volume(), 0.05f);
	EXPECT_EQ(crowd.currentClip, CrowdAudio::Sounds::CrowdLoop);

	// The loop is already playing, so this drops the volume to 0 at once and raises it again on
	// the same voice, without a new play or a stop.
	engine::RoutineHandle again = controller.StartRoutine(crowd.FadeIn(CrowdAudio::Sounds::CrowdLoop, 1.f));
	EXPECT_FLOAT_EQ(crowd.GetSource().Volume(), 0.f);
	EXPECT_EQ(SecondsUntilDone(again), 1.);
	EXPECT_EQ(audio->Plays().size(), 1u);
	EXPECT_TRUE(Stops().empty());
	EXPECT_FLOAT_EQ(audio->VoiceVolume(plays[0].voice), 0.05f);
}

TEST_F(MusicCrowdAudioTest, TheCrowdFadeOutStopsAndKeepsItsVolumeAndAFadeInCanInterruptIt)
{
	CrowdAudio &crowd = StartedCrowd();
	SecondsUntilDone(controller.StartRoutine(crowd.FadeIn(CrowdAudio::Sounds::CrowdLoop, 1.f)));
	engine::RoutineHandle out = controller.StartRoutine(crowd.FadeOut(1.f));
	EXPECT_EQ(SecondsUntilDone(out), 1.);
	EXPECT_FALSE(crowd.GetSource().IsPlaying());
	EXPECT_FLOAT_EQ(crowd.GetSource().Volume(), 0.05f);

	// Play starts again; a fade-in halfway through a fade-out keeps the loop and its level.
	SecondsUntilDone(controller.StartRoutine(crowd.FadeIn(CrowdAudio::Sounds::CrowdLoop, 1.f)));
	// Drops the stop of the first fade-out, so that Stops() below can show only one from the
	// interrupted fade.
	audio->ClearEvents();
	controller.StartRoutine(crowd.FadeOut(1.f));
	RunFor(0.5);
	engine::RoutineHandle back = controller.StartRoutine(crowd.FadeIn(CrowdAudio::Sounds::CrowdLoop, 1.f));
	EXPECT_EQ(SecondsUntilDone(back), 1.);
	// The time is now 2.5 s after the fade-out began, well past its length of 1 s, so a stop still
	// pending would have been recorded.
	RunFor(1.);
	EXPECT_TRUE(crowd.GetSource().IsPlaying());
	EXPECT_TRUE(Stops().empty());
	EXPECT_FLOAT_EQ(crowd.GetSource().Volume(), 0.05f);
}

}  // namespace
}  // namespace gridiron::test
