// PanelSceneLoadTest.cpp
// The components of the panel animations, sound and notices as a scene file builds them: every
// registered field read from the file, a button bound to the button sound, and a notice loaded
// from the file running its sequence.
#include "table/CrowdAudio.h"
#include "table/FieldGoalNotify.h"
#include "table/KnockedOutNotify.h"
#include "table/MusicAudio.h"
#include "table/NoHuddleNotify.h"
#include "table/NotifyDialog.h"
#include "table/Rotate.h"
#include "table/ScoreNotify.h"
#include "table/SoundAudio.h"
#include "table/UIPromptAnimations.h"

#include "core/GameControl.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/RoutineHandle.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "tests/table/NoticeTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gridiron::test {
namespace {

// The test loads this text through the scene manager, reads the field values back from the
// components, and then puts two of them to work: it presses the button and runs the score notice.
// Paths that begin with / start at the scene root, those with ./ at the object itself. ScoreNotify
// and Notices begin hidden, so they are looked up with the flag that includes inactive objects.
// The score notice's controller is null here and has to be set before the notice is shown.
constexpr const char *kScene = R"({
	"objects": [
		{"name": "SoundAudio", "components": [
			{"type": "AudioSource"},
			{"type": "SoundAudio", "fields": {"buttonPress": "buttonPress.ogg", "cardDrop": "cardDrop.ogg",
				"whistle": "whistle.ogg", "bell": "bell.ogg"}}]},
		{"name": "MusicAudio", "components": [{"type": "MusicAudio",
			"fields": {"themeSong": "themeSong.ogg", "preferredAudioVolume": 0.7}}]},
		{"name": "CrowdAudio", "components": [{"type": "CrowdAudio",
			"fields": {"crowdLoop1": "crowdLoop.ogg", "preferredAudioVolume": 0.2, "currentClip": "CrowdLoop"}}]},
		{"name": "Coin", "euler": [30, 0, 0], "components": [{"type": "Rotate"}]},
		{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
			{"name": "Button", "components": [{"type": "UIRect"}, {"type": "Image"}, {"type": "Button",
				"fields": {"onClick": [{"object": "/SoundAudio", "component": "SoundAudio", "handler": "PlayButtonSound"}]}}]},
			{"name": "ScoreNotify", "shown": false, "position": [0, 300, 0], "components": [
				{"type": "UIRect", "fields": {"sizeDelta": [600, 200]}},
				{"type": "CanvasGroup"},
				{"type": "UIPromptAnimations", "fields": {"slideDuration": 0.5, "growShrinkDuration": 0.25,
					"fadeInDuration": 0.75, "fadeOutDuration": 1.5, "horizontalSlideBuffer": 100,
					"soundAudio": "/SoundAudio", "playSound": true, "fadeInSound": "Bell",
					"fadeOutSound": "Whistle", "slideInSound": "CardDrop", "originalLocation": [1, 2, 3]}},
				{"type": "ScoreNotify", "fields": {"gameControl": null, "pauseTime": 0.25,
					"teamNamePanel": "./Band", "contentPanel": "./Body", "teamNameText": "./Band/Name",
					"scoreDescTxt": "./Body/Text"}}],
				"children": [
					{"name": "Band", "components": [{"type": "Image"}], "children": [
						{"name": "Name", "components": [{"type": "Text"}]}]},
					{"name": "Body", "components": [{"type": "Image"}], "children": [
						{"name": "Text", "components": [{"type": "Text"}]}]}]},
			{"name": "Notices", "shown": false, "components": [
				{"type": "NotifyDialog", "fields": {"pauseTime": 2}},
				{"type": "NoHuddleNotify", "fields": {"gameControl": null, "pauseTime": 0.75}},
				{"type": "FieldGoalNotify", "fields": {"messageText": "/Canvas/ScoreNotify/Body/Text"}},
				{"type": "KnockedOutNotify", "fields": {"messageText": "/Canvas/ScoreNotify/Band/Name"}}]}]}
	]
})";

using PanelSceneLoadTest = NoticeTestScene;

TEST_F(PanelSceneLoadTest, EveryFieldAndTheButtonSoundComeFromTheSceneFile)
{
	engine::SceneLoader loader(GRIDIRON_SOURCE_DIR "/content");
	// Builds the same text for whatever scene name is asked for. The lambda holds the loader by
	// reference, so the loader has to live until the load is applied.
	engine.Scenes().SetSceneFactory([&](engine::Engine &e, const std::string &name) {
		return loader.LoadText(e, name, kScene, "panels.json");
	});
	engine.Scenes().LoadScene("Panels");
	// LoadScene only queues the change, so the active scene is taken after this call; before it,
	// that would still be the fixture's.
	engine.Scenes().ApplyPendingLoad();
	engine::Scene &scene = engine.Scenes().ActiveScene();
	// One frame starts the components and updates them once, which the volume and rotation checks
	// need.
	engine.Step(kFrame);

	SoundAudio &sound = *scene.Find("SoundAudio")->GetComponent<SoundAudio>();
	EXPECT_EQ(sound.whistle.Key(), "whistle.ogg");
	EXPECT_EQ(sound.GetClip(SoundAudio::Sounds::Bell)->Key(), "bell.ogg");
	// The scene gives no horn, and a sound without a clip comes back as null rather than as an
	// empty clip.
	EXPECT_EQ(sound.GetClip(SoundAudio::Sounds::Horn), nullptr);
	MusicAudio &music = *scene.Find("MusicAudio")->GetComponent<MusicAudio>();
	EXPECT_EQ(music.themeSong.Key(), "themeSong.ogg");
	// Start() replaces the scene's music volume with the stored setting (here none: 1).
	EXPECT_FLOAT_EQ(music.preferredAudioVolume, 1.f);
	CrowdAudio &crowd = *scene.Find("CrowdAudio")->GetComponent<CrowdAudio>();
	EXPECT_EQ(crowd.crowdLoop1.Key(), "crowdLoop.ogg");
	EXPECT_EQ(crowd.currentClip, CrowdAudio::Sounds::CrowdLoop);
	// The file's 0.2 is the crowd's share of the effects volume, which is 1 when not stored: 1 *
	// 0.2 = 0.2.
	EXPECT_FLOAT_EQ(crowd.GetSource().Volume(), 0.2f);
	// The coin starts with y at 0, so its angle is just one frame's turn at 100 per second.
	EXPECT_FLOAT_EQ(scene.Find("Coin")->LocalEuler().y, 100.f * static_cast<float>(kFrame));

	engine::SceneObject &panel = *scene.Find("Canvas/ScoreNotify", true);
	UIPromptAnimations &animations = *panel.GetComponent<UIPromptAnimations>();
	EXPECT_FLOAT_EQ(animations.slideDuration, 0.5f);
	EXPECT_FLOAT_EQ(animations.growShrinkDuration, 0.25f);
	EXPECT_FLOAT_EQ(animations.fadeInDuration, 0.75f);
	EXPECT_FLOAT_EQ(animations.fadeOutDuration, 1.5f);
	EXPECT_FLOAT_EQ(animations.horizontalSlideBuffer, 100.f);
	EXPECT_EQ(animations.soundAudio.Get(), &sound);
	EXPECT_TRUE(animations.playSound);
	EXPECT_EQ(animations.fadeInSound, SoundAudio::Sounds::Bell);
	EXPECT_EQ(animations.fadeOutSound, SoundAudio::Sounds::Whistle);
	EXPECT_EQ(animations.slideInSound, SoundAudio::Sounds::CardDrop);
	// Unlike the panel's position of (0, 300, 0), so a match comes from the field.
	EXPECT_EQ(animations.originalLocation, (engine::Vec3{1.f, 2.f, 3.f}));

	engine::SceneObject &notices = *scene.Find("Canvas/Notices", true);
	EXPECT_FLOAT_EQ(notices.GetComponent<NotifyDialog>()->pauseTime, 2.f);
	EXPECT_FLOAT_EQ(notices.GetComponent<NoHuddleNotify>()->pauseTime, 0.75f);
	// These labels sit under another panel and are named by a path from the root, so a value other
	// than null means the path was resolved.
	EXPECT_NE(notices.GetComponent<FieldGoalNotify>()->messageText.Get(), nullptr);
	EXPECT_NE(notices.GetComponent<KnockedOutNotify>()->messageText.Get(), nullptr);

	// Earlier events are dropped so that the one play counted below is that of the press.
	audio->ClearEvents();
	scene.Find("Canvas/Button")->GetComponent<engine::Button>()->Press();
	ASSERT_EQ(audio->Plays().size(), 1u);
	EXPECT_EQ(audio->Plays()[0].clip, "buttonPress.ogg");

	// The loaded notice runs: its slide sound, its colours and texts, 0.5 + 0.25 + 0.5 s. The
	// match controller is not a scene component yet, so the test puts it in place.
	GameControl &control = scene.CreateObject("GameControl").AddComponent<GameControl>();
	// The team names come from the decks. These belong to the fixture and not to a scene, so they
	// outlive the change of scene.
	control.player1Deck = &player1Deck;
	control.player2Deck = &player2Deck;
	ScoreNotify &notice = *panel.GetComponent<ScoreNotify>();
	notice.gameControl = control;
	audio->ClearEvents();
	engine::RoutineHandle shown = control.StartRoutine(
		notice.ShowDialog(GameControl::Players::Player2, GameControl::ScoreType::FieldGoal));
	// The slide sound is played within StartRoutine, before a further frame is stepped.
	EXPECT_EQ(audio->Plays().at(0).clip, "cardDrop.ogg");
	EXPECT_EQ(panel.Find("Band/Name")->GetComponent<engine::Text>()->text, "Pittsburgh");
	EXPECT_EQ(panel.Find("Body/Text")->GetComponent<engine::Text>()->text, "Field Goal!");
	EXPECT_EQ(panel.Find("Body")->GetComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 173}));
	// The slides and the pause take their lengths from the file, so the total also proves that the
	// loaded values are in effect.
	EXPECT_EQ(SecondsUntilDone(shown), 1.25);
	EXPECT_FALSE(panel.IsActiveSelf());
}

}  // namespace
}  // namespace gridiron::test
