// MenuLaunchTest.cpp
// Every way out of the menus into a match: what each leaves in the launch settings and the
// lines it logs, in their order; the title screen sent off first except by the tutorial; the
// music faded out over 1 s, the please-wait notice up, then the match table loaded. The start
// button's question about a saved season, and each of its answers. The please-wait notice's
// own animation. And, over the real table, the tutorial button reaching the match's set-up
// and a later start scene finding the launch settings that the first one kept.
#include "core/GameSettings.h"
#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "shell/MainControl.h"
#include "shell/PleaseWaitNotify.h"
#include "shell/SeasonAbortConfirmDialog.h"
#include "table/MusicAudio.h"
#include "tests/shell/SplashTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Teams = TeamInfo::Teams;
using LaunchTypes = GameSettings::LaunchTypes;
using SoloMode = GameControl::SoloMode;
using StartType = GameControl::StartType;

constexpr const char *kRight = "MenuCanvas/TitleScreen/RightColumn/";
constexpr const char *kPanel = "MenuCanvas/GameSetupPanel/";

// This one key is enough for the menus to see a saved season: the start button then asks its
// question instead of opening the new-game panel.
void SeasonSaved(engine::PreferenceStore &store)
{
	store.SetInt("ScheduleCurrentWeek", 3);
}

// With both saves present, continuing must pick up the game in progress, launch type Resume,
// rather than the season's next step, ResumeSeason.
void GameAndSeasonSaved(engine::PreferenceStore &store)
{
	store.SetInt("gameState", 3);
	SeasonSaved(store);
}

// Answers the season question.
void Answer(SplashTestScene &scene, const char *button)
{
	scene.Click(std::string(kRight) + "StartButton");
	// A failed ASSERT returns from this helper and not from the test that called it, which then
	// runs on to its own checks.
	ASSERT_TRUE(scene.Shown("MenuCanvas/SeasonAbortConfirmDialog"));
	scene.Click(std::string("MenuCanvas/SeasonAbortConfirmDialog/") + button);
}

// Opens the new-game panel and waits until it is up.
void OpenPanel(SplashTestScene &scene)
{
	// Meant for a store without a saved season; with one, the press brings up the season question
	// and the panel would not follow. Use Answer there.
	scene.Click(std::string(kRight) + "StartButton");
	scene.RunUntil([&] { return scene.Shown("MenuCanvas/GameSetupPanel"); }, "the new-game panel");
}

// One way out of the menus. The saved function fills the preferences before the scene is built,
// and drive makes the presses that lead to the launch. The fields after them are what the settings
// and the log must hold once the table has loaded. An empty saved function leaves the store as it
// is.
struct Launch {
	const char *name;
	std::function<void(engine::PreferenceStore &)> saved;
	std::function<void(SplashTestScene &)> drive;
	LaunchTypes launchType;
	Teams team1;
	Teams team2;
	SoloMode soloMode;
	StartType startType;
	// 7 stands for "left alone", since the test puts it there beforehand. A new single game writes
	// 0 and a new season the chosen size.
	int seasonTeamCount;
	// Compared as a whole and in order, so an extra, missing or swapped line fails. The launch
	// type, game type and season team count have no line here, as setting them logs none under
	// this prefix.
	std::vector<std::string> lines;
	// True when the title screen must be gone by the time the notice shows; false for the
	// tutorial, which launches with the title still up.
	bool outAnimation;
};

// Each row gets a fresh scene, so no saved state or setting carries over. The rows that resume
// keep Chicago, Denver and 7, which proves that those paths leave teams and season size alone.
TEST(MenuLaunchTest, EveryPathWritesItsRowAndLogsEachValueItSets)
{
	// The settings start from a row no path writes, so that "unchanged" shows.
	const std::vector<Launch> launches = {
		{"tutorial", {}, [](SplashTestScene &s) { s.Click(std::string(kRight) + "TutorialButton"); },
			LaunchTypes::Tutorial, Teams::SanFrancisco, Teams::NewEngland, SoloMode::SingleGame,
			StartType::PrebuiltTeams, 7,
			{"GameSettings team1 set to SanFrancisco", "GameSettings team2 set to NewEngland",
				"GameSettings soloMode set to SingleGame", "GameSettings gameStartType set to PrebuiltTeams"},
			false},
		{"resume", [](engine::PreferenceStore &store) { store.SetInt("gameState", 3); },
			[](SplashTestScene &s) { s.Click(std::string(kRight) + "ResumeButton"); }, LaunchTypes::Resume,
			Teams::Chicago, Teams::Denver, SoloMode::Season, StartType::PrebuiltTeams, 7,
			{"GameSettings soloMode set to Season", "GameSettings gameStartType set to PrebuiltTeams"}, true},
		{"continue season", SeasonSaved,
			[](SplashTestScene &s) { s.Click(std::string(kRight) + "ResumeSeasonButton"); },
			LaunchTypes::ResumeSeason, Teams::Chicago, Teams::Denver, SoloMode::Season,
			StartType::PrebuiltTeams, 7,
			{"GameSettings soloMode set to Season", "GameSettings gameStartType set to PrebuiltTeams"}, true},
		{"season question, continue, game saved", GameAndSeasonSaved,
			[](SplashTestScene &s) { Answer(s, "ContinueSeasonButton"); }, LaunchTypes::Resume,
			Teams::Chicago, Teams::Denver, SoloMode::Season, StartType::PrebuiltTeams, 7,
			{"GameSettings soloMode set to Season", "GameSettings gameStartType set to PrebuiltTeams"}, true},
		{"season question, continue, season saved", SeasonSaved,
			[](SplashTestScene &s) { Answer(s, "ContinueSeasonButton"); }, LaunchTypes::ResumeSeason,
			Teams::Chicago, Teams::Denver, SoloMode::Season, StartType::PrebuiltTeams, 7,
			{"GameSettings soloMode set to Season", "GameSettings gameStartType set to PrebuiltTeams"}, true},
		{"new single game", {},
			[](SplashTestScene &s) {
				OpenPanel(s);
				s.Click(std::string(kPanel) + "StartGameButton");
			},
			LaunchTypes::StartNew, Teams::Dallas, Teams::NewEngland, SoloMode::SingleGame,
			StartType::PrebuiltTeams, 0,
			{"GameSettings team1 set to Dallas", "GameSettings team2 set to NewEngland",
				"GameSettings soloMode set to SingleGame", "GameSettings gameStartType set to PrebuiltTeams"},
			true},
		{"new single game of stars only after the season question", SeasonSaved,
			[](SplashTestScene &s) {
				// A season is saved here, so the panel is reached through the question's new-game
				// answer. One press of the start-with button then turns full teams into stars
				// only.
				Answer(s, "StartNewGameButton");
				s.RunUntil([&] { return s.Shown("MenuCanvas/GameSetupPanel"); }, "the new-game panel");
				s.Click(std::string(kPanel) + "StartWithButton");
				s.Click(std::string(kPanel) + "StartGameButton");
			},
			LaunchTypes::StartNew, Teams::Dallas, Teams::NewEngland, SoloMode::SingleGame,
			StartType::StarsOnly, 0,
			{"GameSettings team1 set to Dallas", "GameSettings team2 set to NewEngland",
				"GameSettings soloMode set to SingleGame", "GameSettings gameStartType set to StarsOnly"},
			true},
		{"new season of eight teams", {},
			[](SplashTestScene &s) {
				OpenPanel(s);
				// The game type must be switched first: it makes the start button ask for the
				// season length instead of launching at once.
				s.Click(std::string(kPanel) + "GameTypeButton");
				s.Click(std::string(kPanel) + "StartGameButton");
				s.RunUntil([&] { return s.Shown("MenuCanvas/SeasonLengthDialog"); }, "the season length");
				// The settings held 7 before, so 4 shows that the default is written before the
				// question is answered. Closing the dialog without a choice therefore still leaves
				// a usable size.
				EXPECT_EQ(s.Get<GameSettings>("GameSettings").seasonTeamCount, 4)
					<< "while the length is asked";
				s.Click("MenuCanvas/SeasonLengthDialog/Length8");
				ASSERT_TRUE(s.Shown("MenuCanvas/LeagueRulesNotify"));
				// The length is twice the number of opponents: 2 * (8 - 1) = 14 games.
				EXPECT_EQ(
					s.Get<engine::Text>("MenuCanvas/LeagueRulesNotify/SeasonLength").text, "14 Game Season");
				EXPECT_EQ(
					s.Get<engine::Text>("MenuCanvas/LeagueRulesNotify/Playoffs").text, "\u2022 Top 4 Teams");
				s.Click("MenuCanvas/LeagueRulesNotify/ExitButton");
			},
			LaunchTypes::StartNew, Teams::Dallas, Teams::NewEngland, SoloMode::Season,
			StartType::PrebuiltTeams, 8,
			{"GameSettings team1 set to Dallas", "GameSettings team2 set to NewEngland",
				"GameSettings soloMode set to Season", "GameSettings gameStartType set to PrebuiltTeams"},
			true},
	};
	for(const Launch &launch : launches)
	{
		SCOPED_TRACE(launch.name);
		// The store has to be filled through the constructor, because the title screen's choice of
		// buttons depends on what is saved.
		SplashTestScene scene(launch.saved);
		// This reference is taken in the start scene and read after the table has loaded. That
		// works because the settings object outlives the scene change, which the Instance check
		// below confirms before the values are read.
		GameSettings &settings = scene.Get<GameSettings>("GameSettings");
		settings.team1 = Teams::Chicago;
		settings.team2 = Teams::Denver;
		settings.soloMode = SoloMode::None;
		settings.gameType = GameControl::GameType::StandardSolo;
		// One row also expects StarsOnly, so there the value alone proves nothing; its log line
		// shows that the path did set it.
		settings.gameStartType = StartType::StarsOnly;
		settings.seasonTeamCount = 7;
		scene.FinishIntro();
		const auto &music = scene.Get<MusicAudio>("MusicAudio");
		const float volume = scene.Object("MusicAudio").GetComponent<engine::AudioSource>()->Volume();
		// With a silent source the fade checked below would mean nothing.
		ASSERT_GT(volume, 0.f);
		// Drops what start-up and the intro logged, so the lines compared at the end come from
		// this launch.
		scene.log.Clear();

		launch.drive(scene);
		scene.RunUntil([&] { return scene.Shown("MenuCanvas/PleaseWaitNotify"); }, "the please-wait notice");
		EXPECT_EQ(scene.Shown("MenuCanvas/TitleScreen"), !launch.outAnimation);
		EXPECT_FALSE(music.GetObject().GetComponent<engine::AudioSource>()->IsPlaying()) << "faded out";
		// The table must not be loading yet: the notice has to be up first, or the player would
		// see the load without it.
		EXPECT_EQ(scene.scenesLoaded, std::vector<std::string>{"Splash"});
		scene.RunUntil([&] { return scene.engine.Scenes().ActiveSceneName() == "GamePlay"; }, "the table");
		EXPECT_EQ(scene.scenesLoaded, (std::vector<std::string>{"Splash", "GamePlay"}));

		// The kept launch settings, now in the table's run.
		ASSERT_EQ(GameSettings::Instance(), &settings);
		EXPECT_EQ(settings.launchType, launch.launchType);
		EXPECT_EQ(settings.team1, launch.team1);
		EXPECT_EQ(settings.team2, launch.team2);
		// The same in each row, resumed games included; the StandardSolo set above shows that it
		// is written.
		EXPECT_EQ(settings.gameType, GameControl::GameType::SoloVsAI);
		EXPECT_EQ(settings.soloMode, launch.soloMode);
		EXPECT_EQ(settings.gameStartType, launch.startType);
		EXPECT_EQ(settings.seasonTeamCount, launch.seasonTeamCount);
		EXPECT_EQ(scene.LinesWith("GameSettings "), launch.lines);
	}
}

// The tutorial is used because it does not wait for the title screen to leave, so the times count
// straight from the press: 1 s of music fade, then 0.5 s of the notice's fade-in, 1.5 s in all.
TEST(MenuLaunchTest, TheMusicFadesOverOneSecondBeforeTheNoticeAndTheTableFollowsItsFadeIn)
{
	SplashTestScene scene;
	scene.FinishIntro();
	auto &source = *scene.Object("MusicAudio").GetComponent<engine::AudioSource>();
	const float volume = source.Volume();
	scene.Click(std::string(kRight) + "TutorialButton");
	const double pressed = scene.engine.Now();
	scene.RunFor(0.5);
	EXPECT_LT(source.Volume(), volume);
	EXPECT_GT(source.Volume(), 0.f);
	scene.RunUntil([&] { return scene.Shown("MenuCanvas/PleaseWaitNotify"); }, "the notice");
	// Time moves in whole frames, so an event can fall a little after its nominal moment; two
	// frames are allowed.
	EXPECT_NEAR(scene.engine.Now() - pressed, 1., 2 * SplashTestScene::kFrame);
	EXPECT_FLOAT_EQ(source.Volume(), volume) << "the music setting is back on the stopped source";
	scene.RunUntil([&] { return scene.engine.Scenes().ActiveSceneName() == "GamePlay"; }, "the table");
	EXPECT_NEAR(scene.engine.Now() - pressed, 1.5, 2 * SplashTestScene::kFrame);
}

TEST(MenuLaunchTest, TheSeasonQuestionClosedWithoutAChoiceLeavesTheTitleScreenAsItWas)
{
	SplashTestScene scene(SeasonSaved);
	scene.FinishIntro();
	scene.Click(std::string(kRight) + "StartButton");
	auto &question = scene.Get<SeasonAbortConfirmDialog>("MenuCanvas/SeasonAbortConfirmDialog");
	ASSERT_TRUE(scene.Shown("MenuCanvas/SeasonAbortConfirmDialog"));
	EXPECT_EQ(question.userChoice, SeasonAbortConfirmDialog::UserChoices::None);
	// Hiding the dialog directly, without one of its buttons, keeps the choice at None. Whoever
	// waits for the answer must take that as a cancel.
	question.GetObject().SetActive(false);
	// Three seconds is longer than the music fade and the notice's fade-in together, so a launch
	// begun by mistake would show by now.
	scene.RunFor(3.);
	EXPECT_TRUE(scene.Shown("MenuCanvas/TitleScreen"));
	EXPECT_TRUE(scene.Shown(std::string(kRight) + "ResumeSeasonButton"));
	EXPECT_FALSE(scene.Shown("MenuCanvas/GameSetupPanel"));
	EXPECT_FALSE(scene.Shown("MenuCanvas/PleaseWaitNotify"));
	EXPECT_TRUE(scene.Get<engine::Button>(std::string(kRight) + "StartButton").IsInteractable());

	// Continue chosen while neither save exists any more: nothing happens either.
	scene.store->DeleteKey("ScheduleCurrentWeek");
	// The dialog is opened directly, since with the key deleted the start button would go to the
	// new-game panel without asking.
	question.ShowDialog();
	scene.runner.RunFrames(1);
	scene.Click("MenuCanvas/SeasonAbortConfirmDialog/ContinueSeasonButton");
	scene.RunFor(3.);
	EXPECT_TRUE(scene.Shown("MenuCanvas/TitleScreen"));
	EXPECT_FALSE(scene.Shown("MenuCanvas/PleaseWaitNotify"));
	EXPECT_EQ(scene.scenesLoaded, std::vector<std::string>{"Splash"});
}

// The notice is shown by itself, with no launch behind it, so that no scene load cuts its slow
// growth short.
TEST(MenuLaunchTest, ThePleaseWaitNoticeFadesInAndGrowsSlowly)
{
	SplashTestScene scene;
	auto &notice = scene.Get<PleaseWaitNotify>("MenuCanvas/PleaseWaitNotify");
	auto &group = scene.Get<engine::CanvasGroup>("MenuCanvas/PleaseWaitNotify");
	notice.ShowDialog();
	scene.runner.RunFrames(1);
	EXPECT_LT(group.alpha, 0.1f);
	scene.RunFor(0.25);
	EXPECT_GT(group.alpha, 0.1f);
	EXPECT_LT(group.alpha, 1.f);
	scene.RunFor(0.25);
	EXPECT_FLOAT_EQ(group.alpha, 1.f);
	// About 10 s have now passed since it was shown, half of a 20 s growth from 1 to 1.7: 1 + 0.7
	// / 2 = 1.35. An eased curve could pass the end checks but a steady one is needed to be here
	// at this moment.
	scene.RunFor(9.5);
	EXPECT_NEAR(notice.GetObject().LocalScale().x, 1.35f, 0.01f) << "halfway, at an even pace";
	scene.RunFor(10.);
	EXPECT_FLOAT_EQ(notice.GetObject().LocalScale().x, 1.7f);
	// Runs past the end to show that the scale stays at 1.7 and neither grows on nor starts again.
	scene.RunFor(5.);
	EXPECT_FLOAT_EQ(notice.GetObject().LocalScale().x, 1.7f);
}

TEST(MenuLaunchTest, TheTutorialButtonReachesTheMatchSetUpAndALaterStartSceneKeepsTheSettings)
{
	// The second argument asks for the real match table, which the checks on the match's set-up
	// need.
	SplashTestScene scene({}, true);
	scene.FinishIntro();
	// The address is kept from before the first load, to tell the surviving object from the copy
	// that a later start scene brings.
	GameSettings *kept = GameSettings::Instance();
	ASSERT_NE(kept, nullptr);
	scene.Click(std::string(kRight) + "TutorialButton");
	scene.RunUntil([&] { return scene.engine.Scenes().ActiveSceneName() == "GamePlay"; }, "the table");
	scene.RunUntil([&] { return scene.log.Contains("Entering GameControl.Setup"); }, "the set-up");
	// The first run's privacy notice, which the set-up finds on the table by its name.
	scene.RunUntil([&] { return scene.Shown("QZUI/PrivacyDialog"); }, "the privacy notice");
	EXPECT_EQ(kept->launchType, LaunchTypes::Tutorial);

	// The end of the match returns to the start scene: its copy of the settings goes, and the
	// menus write the kept one.
	scene.engine.Scenes().LoadScene("Splash");
	// Gives the load time to take place and the new scene's objects time to start before the
	// settings are looked at.
	scene.runner.RunFrames(2);
	EXPECT_EQ(GameSettings::Instance(), kept);
	// If the menus held their own scene's copy, their choices would never reach the table, which
	// reads the kept object.
	EXPECT_EQ(scene.Get<MainControl>("MainControl").gameSettings.Get(), kept);
	// The reloaded start scene plays its intro afresh, so it must be finished again before the
	// start button is pressed.
	scene.FinishIntro();
	scene.Click(std::string(kRight) + "StartButton");
	scene.RunUntil([&] { return scene.Shown("MenuCanvas/GameSetupPanel"); }, "the new-game panel");
	scene.Click(std::string(kPanel) + "StartGameButton");
	scene.RunUntil([&] { return scene.engine.Scenes().ActiveSceneName() == "GamePlay"; }, "the table again");
	// The first launch left Tutorial and San Francisco here, so StartNew and Dallas prove that the
	// second scene's menus wrote to the same object.
	EXPECT_EQ(kept->launchType, LaunchTypes::StartNew);
	EXPECT_EQ(kept->team1, Teams::Dallas);
}

}  // namespace
}  // namespace gridiron::test
