// SettingsTest.cpp
// The settings panel of the start scene: showing it loads its controls from the store (a
// damaged volume read as the nearest bound); a slider reports its value when the finger is
// lifted, which sets the player's volume and stores it; the injuries button flips its label,
// the stored flag and a running match's; the statistics reset deletes every statistics key and
// keeps the champion marker. Nothing reaches storage until the exit button, or an orderly quit
// with changes still unwritten; a save's open batch takes the write to its own end. And the
// same panel on the match table, opened by the table's settings button.
#include "shell/Settings.h"
#include "core/GameControl.h"
#include "engine/AudioSource.h"
#include "engine/Finger.h"
#include "engine/PreferenceBatch.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "shell/PrivacyDialog.h"
#include "table/CrowdAudio.h"
#include "table/MusicAudio.h"
#include "table/QZUI.h"
#include "tests/shell/SplashTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace gridiron::test {
namespace {

constexpr const char *kSettings = "MenuCanvas/Settings";

std::string At(const std::string &child)
{
	return std::string(kSettings) + "/" + child;
}

// The start scene with its settings panel open from the tool bar.
class SettingsScene : public SplashTestScene {
public:
	explicit SettingsScene(const std::function<void(engine::PreferenceStore &)> &prepare = {})
		: SplashTestScene(prepare)
	{
		FinishIntro();
		Click("MenuCanvas/TitleScreen/ToolBar/SettingsButton");
	}

	Settings &Panel() { return Get<Settings>(kSettings); }
	std::string InjuriesLabel() { return Get<engine::Text>(At("UseInjuriesButton/Label")).text; }
	// A press on the slider at a fraction of its width and the finger lifted again.
	void Slide(const std::string &slider, float fraction)
	{
		const std::optional<engine::UIRectArea> area = engine::UIRect::ScreenAreaOf(Object(At(slider)));
		ASSERT_TRUE(area);
		const engine::Vec2 point{area->min.x + fraction * area->Width(), area->Centre().y};
		engine::Input &input = engine::Input::Of(engine);
		input.PressFinger(engine::Input::kMouseFinger, point);
		runner.RunFrames(1);
		input.ReleaseFinger(engine::Input::kMouseFinger);
		runner.RunFrames(1);
	}
};

TEST(SettingsTest, ShowingThePanelLoadsTheStoredSettings)
{
	SettingsScene scene([](engine::PreferenceStore &store) {
		store.SetFloat("musicVolume", 0.25f);
		store.SetFloat("effectsVolume", 7.f);
		store.SetInt("useInjuries", 0);
	});
	EXPECT_TRUE(scene.Shown(kSettings));
	EXPECT_FLOAT_EQ(scene.Get<engine::Slider>(At("MusicVolumeSlider")).Value(), 0.25f);
	EXPECT_FLOAT_EQ(scene.Get<engine::Slider>(At("EffectsVolumeSlider")).Value(), 1.f);
	EXPECT_EQ(scene.InjuriesLabel(), "No");
	EXPECT_EQ(scene.LinesWith("Settings enabled").size(), 1u);
	EXPECT_EQ(scene.LinesWith("Settings.OnShown() - musicVolume = 0.25").size(), 1u);
	EXPECT_EQ(
		scene.LinesWith("Settings.OnShown() - stored effectsVolume 7 is outside 0..1; using 1").size(), 1u);
	EXPECT_EQ(scene.LinesWith("Settings.OnShown() - useInjuries = 0").size(), 1u);
	EXPECT_EQ(scene.store->WriteCount(), 0u);
}

TEST(SettingsTest, TheSlidersSetTheVolumesWhenTheFingerIsLifted)
{
	SettingsScene scene;
	auto &music = scene.Get<MusicAudio>("MusicAudio");
	scene.Slide("MusicVolumeSlider", 0.3f);
	EXPECT_NEAR(scene.store->GetFloat("musicVolume", -1.f), 0.3f, 0.01f);
	EXPECT_NEAR(music.GetSource().Volume(), 0.3f, 0.01f);
	EXPECT_NEAR(music.preferredAudioVolume, 0.3f, 0.01f);
	EXPECT_EQ(scene.LinesWith("Music slider adjusted").size(), 1u) << "once, at the lift";

	// The effects, with a crowd as on the table: the crowd takes its share of the volume.
	CrowdAudio &crowd =
		scene.engine.Scenes().ActiveScene().CreateObject("CrowdAudio").AddComponent<CrowdAudio>();
	crowd.preferredAudioVolume = 0.5f;
	scene.Panel().crowdAudio = crowd;
	scene.Slide("EffectsVolumeSlider", 0.6f);
	EXPECT_NEAR(scene.store->GetFloat("effectsVolume", -1.f), 0.6f, 0.01f);
	EXPECT_NEAR(scene.Object("SoundAudio").GetComponent<engine::AudioSource>()->Volume(), 0.6f, 0.01f);
	EXPECT_NEAR(crowd.GetSource().Volume(), 0.3f, 0.01f);
	EXPECT_EQ(scene.LinesWith("Effects slider adjusted").size(), 1u);
	EXPECT_EQ(scene.store->WriteCount(), 0u) << "stored, not yet written";
	EXPECT_TRUE(scene.Panel().HasUnflushedChanges());
}

TEST(SettingsTest, TheInjuriesButtonFlipsTheLabelTheStoredFlagAndTheMatchs)
{
	SettingsScene scene;
	GameControl &control =
		scene.engine.Scenes().ActiveScene().CreateObject("Match").AddComponent<GameControl>();
	control.useInjuries = true;
	scene.Panel().gameControl = control;
	EXPECT_EQ(scene.InjuriesLabel(), "Yes");
	scene.Click(At("UseInjuriesButton"));
	EXPECT_EQ(scene.InjuriesLabel(), "No");
	EXPECT_EQ(scene.store->GetInt("useInjuries", -1), 0);
	EXPECT_FALSE(control.useInjuries);
	scene.Click(At("UseInjuriesButton"));
	EXPECT_EQ(scene.InjuriesLabel(), "Yes");
	EXPECT_EQ(scene.store->GetInt("useInjuries", -1), 1);
	EXPECT_TRUE(control.useInjuries);
}

TEST(SettingsTest, TheResetDeletesTheStatisticsKeepsTheChampionAndReachesStorageAtTheExit)
{
	SettingsScene scene([](engine::PreferenceStore &store) {
		store.SetInt("StatsGamesWon", 5);
		store.SetInt("StatsSeasonsPlayed", 1);
		store.SetInt("StatsTeam4GamesWon", 5);
		store.SetInt("StatsTeam12SeasonsPlayoff", 1);
		store.SetInt("Champion", 1);
		store.SetInt("gameState", 3);
	});
	scene.Click(At("ResetStatsButton"));
	EXPECT_FALSE(scene.store->HasKey("StatsGamesWon"));
	EXPECT_FALSE(scene.store->HasKey("StatsTeam4GamesWon"));
	EXPECT_FALSE(scene.store->HasKey("StatsTeam12SeasonsPlayoff"));
	EXPECT_EQ(scene.store->GetInt("Champion"), 1);
	EXPECT_EQ(scene.store->GetInt("gameState"), 3);
	EXPECT_EQ(scene.store->WriteCount(), 0u);

	scene.Click(At("ExitButton"));
	EXPECT_FALSE(scene.Shown(kSettings));
	EXPECT_EQ(scene.LinesWith("Settings disabled").size(), 1u);
	EXPECT_EQ(scene.store->WriteCount(), 1u);
	EXPECT_EQ(scene.store->written.count("StatsGamesWon"), 0u);
	EXPECT_EQ(scene.store->written.count("Champion"), 1u);
	EXPECT_FALSE(scene.Panel().HasUnflushedChanges());
}

TEST(SettingsTest, AnOrderlyQuitWritesUnflushedChangesAndAnOpenBatchTakesTheWriteToItsEnd)
{
	SettingsScene scene;
	// Nothing changed: the quit leaves the writing to the app.
	scene.engine.Quit();
	EXPECT_EQ(scene.store->WriteCount(), 0u);

	scene.Click(At("UseInjuriesButton"));
	scene.engine.Quit();
	EXPECT_EQ(scene.store->WriteCount(), 1u);
	EXPECT_EQ(scene.store->written.at("useInjuries"), engine::PreferenceStore::Value(0));
	EXPECT_EQ(scene.LinesWith("Settings - flushed").size(), 0u) << "no batch, nothing to say";
	scene.engine.Quit();
	EXPECT_EQ(scene.store->WriteCount(), 1u) << "written already";

	// A save in progress holds the batch: the exit's write waits for the save's end.
	scene.Click(At("UseInjuriesButton"));
	{
		engine::PreferenceBatch batch(*scene.store);
		scene.store->SetInt("gameState", 3);
		scene.Click(At("ExitButton"));
		EXPECT_EQ(scene.store->WriteCount(), 1u);
		EXPECT_EQ(scene.LinesWith("while a save holds the store's batch open").size(), 1u);
	}
	EXPECT_EQ(scene.store->WriteCount(), 2u);
	EXPECT_EQ(scene.store->written.at("useInjuries"), engine::PreferenceStore::Value(1));
	EXPECT_EQ(scene.store->written.at("gameState"), engine::PreferenceStore::Value(3));
}

TEST(SettingsTest, ThePrivacyButtonShowsTheNoticeAndItsButtonHidesIt)
{
	SettingsScene scene;
	scene.Click(At("PrivacyButton"));
	EXPECT_TRUE(scene.Shown("MenuCanvas/PrivacyDialog"));
	scene.Click("MenuCanvas/PrivacyDialog/ExitButton");
	EXPECT_FALSE(scene.Shown("MenuCanvas/PrivacyDialog"));
	EXPECT_TRUE(scene.Shown(kSettings));
}

TEST(SettingsTest, TheTablesSettingsButtonOpensThePanelOverTheMatch)
{
	SplashTestScene scene({}, true);
	scene.engine.Scenes().LoadScene("GamePlay");
	scene.runner.RunFrames(2);
	auto &control = scene.Get<GameControl>("GameControl");
	auto &panel = scene.Get<Settings>("QZUI/Settings");
	EXPECT_EQ(panel.gameControl.Get(), &control);
	EXPECT_NE(panel.crowdAudio.Get(), nullptr);
	EXPECT_NE(panel.musicAudio.Get(), nullptr);
	EXPECT_NE(panel.effectsAudio.Get(), nullptr);
	EXPECT_NE(panel.privacyDialog.Get(), nullptr);
	auto &ui = scene.Get<QZUI>("QZUI");
	EXPECT_FALSE(ui.IsUIDialogActive());

	scene.Click("TableCanvas/SettingsButton");
	EXPECT_TRUE(scene.Shown("QZUI/Settings"));
	EXPECT_TRUE(ui.IsUIDialogActive()) << "the cards rest while the panel is up";
	control.useInjuries = true;
	scene.Click("QZUI/Settings/UseInjuriesButton");
	EXPECT_FALSE(control.useInjuries);
	scene.Click("QZUI/Settings/ExitButton");
	EXPECT_FALSE(ui.IsUIDialogActive());
	EXPECT_EQ(scene.store->WriteCount(), 1u);
}

}  // namespace
}  // namespace gridiron::test
