// SplashSceneTest.cpp
// The start scene: it loads with every reference resolved and every button bound; the
// controller finds the launch settings or stops with an error that names them; the title
// screen's intro brings its nine elements in one after another in 3 s (plus half a second for
// a resume or continue-season button and for the congratulations of a champion), offers at
// most one of those buttons by what is saved, ends at once on a tap, and the out-animation
// does as well (but not on the press of the click that began it) and leaves every element
// back in its place.
#include "core/GameSettings.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/HandlerBinding.h"
#include "engine/SceneLoader.h"
#include "engine/ScriptedRandom.h"
#include "season/SeasonSchedule.h"
#include "shell/MainControl.h"
#include "shell/SavedGameQuery.h"
#include "shell/StartScreen.h"
#include "tests/shell/SplashTestScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

constexpr const char *kTitle = "MenuCanvas/TitleScreen";
const std::vector<std::string> kElements = {"ToolBar", "RightColumn/Logo", "LeftColumn/BoxImage",
	"RightColumn/StartButton", "RightColumn/ResumeButton", "RightColumn/ResumeSeasonButton",
	"RightColumn/TutorialButton", "LumbrookLogo", "LeftColumn/CongratulationsMessage"};

std::string Element(const std::string &name)
{
	return std::string(kTitle) + "/" + name;
}

// What is saved and whether the player is champion.
struct Stored {
	bool game = false;
	bool season = false;
	int champion = 0;
};

void Prepare(engine::PreferenceStore &store, const Stored &stored)
{
	if(stored.game)
		store.SetInt("gameState", 3);
	if(stored.season)
		store.SetInt("ScheduleCurrentWeek", 2);
	if(stored.champion)
		store.SetInt("Champion", stored.champion);
}

TEST(SplashSceneTest, EveryButtonOfTheStartSceneIsBound)
{
	SplashTestScene scene;
	int buttons = 0;
	engine::ComponentRegistry::Global().ForEachComponent(scene.engine.Scenes().ActiveScene(),
		[&](engine::Component &component, const engine::ComponentRegistryEntry *) {
			auto *button = dynamic_cast<engine::Button *>(&component);
			if(!button)
				return;
			++buttons;
			ASSERT_FALSE(button->onClick.empty()) << button->GetObject().GetName() << " leads nowhere";
			for(const engine::HandlerBinding &binding : button->onClick)
				EXPECT_TRUE(binding.IsBound()) << button->GetObject().GetName();
		});
	// Title screen 6, new game 7, picker 21, statistics 1, season length 4, rules 1, the season
	// question 2, credits 3, settings 4, privacy 1.
	EXPECT_EQ(buttons, 50);
}

TEST(SplashSceneTest, WithoutLaunchSettingsTheControllerStopsWithAnError)
{
	engine::Engine engine;
	engine.SetThrowOnUnhandledFailure(true);
	engine::SceneLoader loader(GRIDIRON_SOURCE_DIR "/content");
	engine.Scenes().SetSceneFactory([&](engine::Engine &e, const std::string &name) {
		return loader.LoadText(e, name,
			R"({"objects": [{"name": "MainControl", "components": [{"type": "MainControl"}]}]})",
			"no-settings.json");
	});
	engine.Scenes().LoadScene("Splash");
	engine.Step(SplashTestScene::kFrame);
	try
	{
		engine.Step(SplashTestScene::kFrame);
		FAIL() << "the controller started without launch settings";
	}
	catch(const std::exception &failure)
	{
		EXPECT_NE(std::string(failure.what()).find("no launch settings"), std::string::npos)
			<< failure.what();
		EXPECT_NE(std::string(failure.what()).find("\"GameSettings\""), std::string::npos) << failure.what();
	}
	auto *control = engine.Scenes().FindObject("MainControl")->GetComponent<MainControl>();
	EXPECT_FALSE(control->IsEnabled()) << "a stopped controller takes no taps";
}

TEST(SplashSceneTest, TheIntroBringsItsStepsInOneAfterAnother)
{
	struct Case {
		Stored stored;
		// Each element's step start in seconds; absent elements are never shown.
		std::map<std::string, double> starts;
		double length;
	};
	const std::vector<Case> cases = {
		{{},
			{{"ToolBar", 0.}, {"RightColumn/Logo", .5}, {"LeftColumn/BoxImage", 1.},
				{"RightColumn/StartButton", 1.5}, {"RightColumn/TutorialButton", 2.}, {"LumbrookLogo", 2.5}},
			3.},
		{{.game = true},
			{{"ToolBar", 0.}, {"RightColumn/Logo", .5}, {"LeftColumn/BoxImage", 1.},
				{"RightColumn/StartButton", 1.5}, {"RightColumn/ResumeButton", 2.},
				{"RightColumn/TutorialButton", 2.5}, {"LumbrookLogo", 3.}},
			3.5},
		{{.season = true, .champion = 1},
			{{"ToolBar", 0.}, {"RightColumn/Logo", .5}, {"LeftColumn/BoxImage", 1.},
				{"RightColumn/StartButton", 1.5}, {"RightColumn/ResumeSeasonButton", 2.},
				{"RightColumn/TutorialButton", 2.5}, {"LumbrookLogo", 3.},
				{"LeftColumn/CongratulationsMessage", 3.5}},
			4.},
	};
	for(const Case &c : cases)
	{
		SplashTestScene scene([&](engine::PreferenceStore &store) { Prepare(store, c.stored); });
		std::map<std::string, engine::Vec3> places;
		for(const std::string &name : kElements)
			places[name] = scene.Object(Element(name)).LocalPosition();
		scene.runner.RunFrames(1);
		ASSERT_TRUE(scene.Title().IsSequencePlaying());
		const double begun = scene.engine.Now();
		std::map<std::string, double> firstShown;
		while(scene.Title().IsSequencePlaying())
		{
			for(const std::string &name : kElements)
				if(!firstShown.count(name) && scene.Shown(Element(name)))
					firstShown[name] = scene.engine.Now() - begun;
			scene.runner.RunFrames(1);
		}
		const double length = scene.engine.Now() - begun;
		EXPECT_NEAR(length, c.length, SplashTestScene::kFrame) << c.length;
		for(const std::string &name : kElements)
		{
			const bool expected = c.starts.count(name) > 0;
			EXPECT_EQ(scene.Shown(Element(name)), expected) << name;
			if(!expected)
				continue;
			ASSERT_TRUE(firstShown.count(name)) << name;
			EXPECT_NEAR(firstShown[name], c.starts.at(name), SplashTestScene::kFrame) << name;
			const engine::Vec3 at = scene.Object(Element(name)).LocalPosition();
			EXPECT_NEAR(at.x, places[name].x, 1e-3) << name;
			EXPECT_NEAR(at.y, places[name].y, 1e-3) << name;
		}
		EXPECT_EQ(scene.LinesWith("running the normal intro sequence").size(), 1u);
		EXPECT_EQ(scene.audio->Plays().size(), 1u) << "the theme song";
	}
}

TEST(SplashSceneTest, TheSavesDecideWhichOfTheTwoButtonsIsOffered)
{
	struct Case {
		Stored stored;
		bool resume;
		bool continueSeason;
	};
	const Case cases[] = {
		{{}, false, false},
		{{.season = true}, false, true},
		{{.game = true}, true, false},
		{{.game = true, .season = true}, true, false},
	};
	for(const Case &c : cases)
	{
		SplashTestScene scene([&](engine::PreferenceStore &store) { Prepare(store, c.stored); });
		scene.FinishIntro();
		EXPECT_EQ(scene.Shown(Element("RightColumn/ResumeButton")), c.resume)
			<< c.stored.game << c.stored.season;
		EXPECT_EQ(scene.Shown(Element("RightColumn/ResumeSeasonButton")), c.continueSeason)
			<< c.stored.game << c.stored.season;
	}
	// A game state of -1 marks no saved game.
	SplashTestScene scene([](engine::PreferenceStore &store) { store.SetInt("gameState", -1); });
	scene.FinishIntro();
	EXPECT_FALSE(scene.Shown(Element("RightColumn/ResumeButton")));
}

TEST(SplashSceneTest, AnInstalledQueryAnswersInPlaceOfTheStoredKeys)
{
	class Everything : public SavedGameQuery {
	public:
		bool SavedGameExists() const override { return false; }
		bool SavedSeasonExists() const override { return true; }
	};
	SplashTestScene scene([](engine::PreferenceStore &store) { store.SetInt("gameState", 3); });
	SavedGameQuery::Install(scene.engine, std::make_shared<Everything>());
	scene.FinishIntro();
	EXPECT_FALSE(scene.Shown(Element("RightColumn/ResumeButton")));
	EXPECT_TRUE(scene.Shown(Element("RightColumn/ResumeSeasonButton")));
}

// By default the saves' own check decides: a game in progress that does not load is erased and
// not offered, a running season is; a season found over is settled and not offered, and a
// marker that held the champion's team number congratulates nobody.
TEST(SplashSceneTest, TheSavesOwnCheckDecidesTheButtons)
{
	using Teams = TeamInfo::Teams;
	// New England's season, which Dallas (team number 1) won.
	const std::vector<Teams> league = {
		Teams::NewEngland, Teams::Dallas, Teams::Philadelphia, Teams::SanFrancisco};
	auto season = [&](bool finished) {
		engine::ScriptedRandom draws({0, 0});
		SeasonSchedule schedule(league, draws);
		do
			for(const ScheduledGame &game : schedule.GetWeeklySchedule(schedule.currentWeek).weeklyGames)
			{
				const bool dallasFirst = game.team1 == Teams::Dallas
										 || (game.team2 != Teams::Dallas && game.team1 == Teams::NewEngland);
				schedule.SaveResult(game.team1, dallasFirst ? 7 : 0, game.team2, dallasFirst ? 0 : 7);
			}
		while(finished && !schedule.IsSeasonComplete());
		return schedule;
	};
	{
		SplashTestScene scene(
			[&](engine::PreferenceStore &store) {
				store.SetInt("gameState", 3);
				season(false).Save(store);
			},
			false, SplashTestScene::Saves::Checked);
		scene.FinishIntro();
		EXPECT_FALSE(scene.Shown(Element("RightColumn/ResumeButton")));
		EXPECT_TRUE(scene.Shown(Element("RightColumn/ResumeSeasonButton")));
		EXPECT_EQ(scene.LinesWith("the saved game is damaged and is erased").size(), 1u);
		EXPECT_FALSE(scene.store->HasKey("gameState"));
	}
	{
		SplashTestScene scene([&](engine::PreferenceStore &store) { season(true).Save(store); }, false,
			SplashTestScene::Saves::Checked);
		EXPECT_EQ(scene.store->GetInt("Champion"), 1);  // Dallas, as the season saved it
		scene.FinishIntro();
		EXPECT_FALSE(scene.Shown(Element("RightColumn/ResumeButton")));
		EXPECT_FALSE(scene.Shown(Element("RightColumn/ResumeSeasonButton")));
		EXPECT_FALSE(scene.Shown(Element("LeftColumn/CongratulationsMessage")));
		EXPECT_FALSE(scene.store->HasKey("Champion"));
		EXPECT_FALSE(scene.store->written.contains("ScheduleCurrentWeek"));
		EXPECT_EQ(scene.LinesWith("the saved season is over").size(), 1u);
	}
}

TEST(SplashSceneTest, TheFastIntroOffersNeitherButtonAndShowsEverythingAtOnce)
{
	SplashTestScene scene([](engine::PreferenceStore &store) {
		Prepare(store, {.game = true, .season = true, .champion = 1});
	});
	scene.Get<GameSettings>("GameSettings").introLaunchType = GameSettings::IntroLaunchTypes::Restart;
	scene.runner.RunFrames(1);
	EXPECT_FALSE(scene.Title().IsSequencePlaying());
	for(const std::string &name : kElements)
		EXPECT_EQ(scene.Shown(Element(name)), name.find("Resume") == std::string::npos) << name;
	EXPECT_EQ(scene.LinesWith("running the fast intro sequence").size(), 1u);
	EXPECT_TRUE(scene.audio->Plays().empty()) << "the fast intro starts no music";
}

TEST(SplashSceneTest, ATapCompletesTheIntroWithEveryElementInPlace)
{
	SplashTestScene scene(
		[](engine::PreferenceStore &store) { Prepare(store, {.game = true, .champion = 1}); });
	std::map<std::string, engine::Vec3> places;
	for(const std::string &name : kElements)
		places[name] = scene.Object(Element(name)).LocalPosition();
	scene.RunFor(0.7);
	ASSERT_TRUE(scene.Title().IsSequencePlaying());
	scene.Tap();
	EXPECT_FALSE(scene.Title().IsSequencePlaying());
	EXPECT_EQ(scene.LinesWith("MainControl.Update() - shutting down the intro animation").size(), 1u);
	for(const std::string &name : kElements)
	{
		EXPECT_EQ(scene.Shown(Element(name)), name != "RightColumn/ResumeSeasonButton") << name;
		EXPECT_NEAR(scene.Object(Element(name)).LocalPosition().x, places[name].x, 1e-3) << name;
		EXPECT_NEAR(scene.Object(Element(name)).LocalPosition().y, places[name].y, 1e-3) << name;
	}
	EXPECT_FLOAT_EQ(scene.Get<engine::CanvasGroup>(Element("LumbrookLogo")).alpha, 1.f);
	EXPECT_FLOAT_EQ(scene.Get<engine::CanvasGroup>(Element("LeftColumn/CongratulationsMessage")).alpha, 1.f);
}

TEST(SplashSceneTest, OnlyAChampionOfOneIsCongratulated)
{
	for(int champion : {0, 1, 2, 4})
	{
		SplashTestScene scene(
			[&](engine::PreferenceStore &store) { Prepare(store, {.champion = champion}); });
		scene.FinishIntro();
		EXPECT_EQ(scene.Shown(Element("LeftColumn/CongratulationsMessage")), champion == 1) << champion;
	}
}

TEST(SplashSceneTest, ATapDuringTheOutAnimationEndsItWithTheElementsBackInPlace)
{
	SplashTestScene scene;
	scene.FinishIntro();
	std::map<std::string, engine::Vec3> places;
	for(const std::string &name : kElements)
		places[name] = scene.Object(Element(name)).LocalPosition();
	auto &logo = scene.Get<engine::CanvasGroup>(Element("LumbrookLogo"));
	logo.alpha = 0.8f;

	// The new-game panel: the start and resume buttons become unusable and the title goes out.
	// The click's own press, in the frame the out-animation begins, does not end it.
	scene.QuickClick(Element("RightColumn/StartButton"));
	ASSERT_TRUE(scene.Title().IsSequencePlaying());
	EXPECT_FALSE(scene.Get<engine::Button>(Element("RightColumn/StartButton")).interactable);
	EXPECT_FALSE(scene.Get<engine::Button>(Element("RightColumn/ResumeButton")).interactable);
	scene.RunFor(0.6);
	ASSERT_TRUE(scene.Title().IsSequencePlaying());
	EXPECT_GT(scene.Object(Element("RightColumn/TutorialButton")).LocalPosition().x,
		places["RightColumn/TutorialButton"].x + 1.f)
		<< "the tutorial button has gone out";
	scene.Tap();
	scene.runner.RunFrames(1);
	EXPECT_FALSE(scene.Shown(kTitle));
	EXPECT_TRUE(scene.Shown("MenuCanvas/GameSetupPanel"));
	for(const std::string &name : kElements)
		EXPECT_NEAR(scene.Object(Element(name)).LocalPosition().x, places[name].x, 1e-3) << name;
	EXPECT_FLOAT_EQ(logo.alpha, 0.8f);

	// Back from the panel: the fast intro, the maker's logo at its former opacity, the buttons usable.
	scene.Click("MenuCanvas/GameSetupPanel/ExitButton");
	scene.RunUntil([&] { return scene.Shown(kTitle); }, "the title screen");
	scene.runner.RunFrames(2);
	EXPECT_TRUE(scene.Shown(Element("LumbrookLogo")));
	EXPECT_FLOAT_EQ(logo.alpha, 0.8f);
	EXPECT_TRUE(scene.Get<engine::Button>(Element("RightColumn/StartButton")).IsInteractable());
	EXPECT_TRUE(scene.Get<engine::Button>(Element("RightColumn/ResumeButton")).interactable);
	EXPECT_FALSE(scene.Shown(Element("RightColumn/ResumeButton")));
}

}  // namespace
}  // namespace gridiron::test
