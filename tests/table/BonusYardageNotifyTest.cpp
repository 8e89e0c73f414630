// BonusYardageNotifyTest.cpp
// The two bonus notices and the table's badges from their scene file: texts, colours and the
// capped yards of the set-up, the staged reveal on the hand-stepped clock (each panel's first
// showing, against the defaults of half a second per step and one second per slide of the
// notice), and the badge's text.
#include "table/BonusYardageNotify.h"

#include "core/ActionCardDictionary.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "table/ClutchBonusYardageNotify.h"
#include "table/ClutchWarning.h"
#include "tests/core/PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gridiron::test {

namespace {

constexpr int kActionCard = 4;
constexpr int kPlayerCard = 9;
constexpr double kFrame = 1. / 60.;

// Loads the real scene file and hands both notices the same one-card dictionaries and game
// control, so a test only has to start ShowDialog and step frames. The tests find panels by their
// path in the scene, so renaming or moving an object there breaks them.
class BonusYardageScene : public testing::Test {
protected:
	BonusYardageScene()
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine::Screen::Of(engine).SetSize(1920, 1200);
		engine::SceneLoader(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content").Install(engine);
		engine.Scenes().LoadScene("dialogs/BonusYardage");
		// A frame is run after the load before the active scene's address is kept for the rest of
		// the test.
		runner.RunFrames(1);
		scene = &engine.Scenes().ActiveScene();

		ActionCard action;
		action.cardId = kActionCard;
		action.cardName = "Action 4";
		action.face = "Action4";
		// Run and pass yards differ, so a notice that reads the wrong one shows it in its text.
		action.runYards = 12;
		action.passYards = 6;
		actions = std::make_unique<ActionCardDictionary>(std::vector<ActionCard>{action});
		PlayerCard player = MakeCard(kPlayerCard, {}, {}, {}, Defence(PlayType::Run, DefSubType::NoGain));
		player.cardName = "OTIS FENWICK";
		player.face = "Card9";
		players = std::make_unique<PlayerCardDictionary>(std::vector<PlayerCard>{player});

		control = &scene->CreateObject("GameControl").AddComponent<GameControl>();
		control->activeTeam = Players::Player1;  // Player2 on offence
		// The control holds the address of the fixture's deck, so the team set on the next line is
		// the one the notices see. With Player2 on offence, both notices must come out in Denver's
		// colour.
		control->player2Deck = &deck2;
		deck2.team = TeamInfo::Teams::Denver;

		bonus = Find("BonusCanvas/BonusYardageNotify").GetComponent<BonusYardageNotify>();
		bonus->actionCardDictionary = actions.get();
		bonus->playerCardDictionary = players.get();
		bonus->gameControl = engine::Ref<GameControl>(*control);
		clutch = Find("BonusCanvas/ClutchBonusYardageNotify").GetComponent<ClutchBonusYardageNotify>();
		clutch->actionCardDictionary = actions.get();
		clutch->playerCardDictionary = players.get();
		clutch->gameControl = engine::Ref<GameControl>(*control);
	}

	// Finds hidden objects too, which the notices and their panels are for much of a test. A wrong
	// path throws with its name instead of leaving a null pointer to be followed.
	engine::SceneObject &Find(const std::string &path) const
	{
		engine::SceneObject *found = scene->Find(path, true);
		if(!found)
			throw std::logic_error("no object " + path);
		return *found;
	}
	static std::string LabelOf(const engine::SceneObject &panel)
	{
		return panel.GetComponentInChildren<engine::Text>(true)->text;
	}
	// Takes the background to be the panel's first child, so the order of children in the scene
	// file matters here.
	static engine::Color BackgroundOf(const engine::SceneObject &panel)
	{
		return panel.GetChild(0).GetComponent<engine::Image>()->color;
	}

	// Runs a notice to its end, frame by frame, noting when each watched object is first shown
	// (as time since the start); returns the time at which the routine ended.
	double RunAndWatch(engine::RoutineHandle routine, engine::SceneObject &notice,
		const std::vector<std::string> &watched, std::map<std::string, double> &firstShown)
	{
		// Times are read after each frame, so a showing is noted at the end of the frame that
		// brought it. Only the first showing counts, and an object inside a panel counts only once
		// the panel is shown too. One that never shows gets no entry, which the tests then read as
		// 0 and fail on.
		const double start = engine.Now();
		while(!routine.IsDone())
		{
			runner.RunFrames(1);
			for(const std::string &name : watched)
				if(!firstShown.count(name) && notice.Find(name)->IsActiveInHierarchy())
					firstShown[name] = engine.Now() - start;
			// Well above the 6.5 and 7.5 seconds of the two notices, so that a routine that hangs
			// fails the test instead of blocking it.
			if(engine.Now() - start > 20.)
				throw std::runtime_error("the notice never ended");
		}
		return engine.Now() - start;
	}

	// Declared before the runner, which is built from it: members are initialised in the order
	// they are declared.
	engine::Engine engine;
	engine::HeadlessRunner runner{engine};
	engine::Scene *scene = nullptr;
	std::unique_ptr<ActionCardDictionary> actions;
	std::unique_ptr<PlayerCardDictionary> players;
	FakePile deck2;
	GameControl *control = nullptr;
	BonusYardageNotify *bonus = nullptr;
	ClutchBonusYardageNotify *clutch = nullptr;
};

TEST_F(BonusYardageScene, RunBonusIsCappedAtTheFieldPosition)
{
	// The action card gives 12 yards on a run, but only 8 are left to the goal line. The bonus is
	// cut to 8, which equals the field position and so counts as a touchdown.
	engine::RoutineHandle shown =
		control->StartRoutine(bonus->ShowDialog(kActionCard, 8, PlayType::Run, kPlayerCard));
	engine::SceneObject &notice = bonus->GetObject();
	// No frame has run since the routine was started, so the checks from here to the wait see only
	// the set-up: texts, pictures and colours are in place before anything is revealed.
	EXPECT_TRUE(notice.IsActiveSelf());
	EXPECT_EQ(LabelOf(*notice.Find("FieldPositionPanel")), "From the 8 yard line.");
	EXPECT_EQ(LabelOf(*notice.Find("PlayerPanel")), "OTIS FENWICK 8 extra yards on the run.\n");
	EXPECT_EQ(LabelOf(*notice.Find("TDHolder/TDPanel")), "Touchdown!!!");
	EXPECT_FALSE(notice.Find("TDHolder")->IsActiveSelf());
	EXPECT_EQ(
		notice.Find("ActionCardPanel/ActionCardImage")->GetComponent<engine::Image>()->sprite, "Action4");
	EXPECT_EQ(notice.Find("PlayerCardPanel/ResultImage")->GetComponent<engine::Image>()->sprite, "Card9");
	const engine::Color denver = TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::Denver);
	for(const char *panel : {"FieldPositionPanel", "PlayerPanel", "TDHolder/TDPanel"})
		EXPECT_EQ(BackgroundOf(*notice.Find(panel)), denver) << panel;
	for(const char *hidden : {"FieldPositionPanel", "PlayerPanel", "ActionCardPanel",
			"ActionCardPanel/RunHighlighter", "ActionCardPanel/PassHighlighter"})
		EXPECT_FALSE(notice.Find(hidden)->IsActiveSelf()) << hidden;
	// The player's card is the one panel that slides in together with the notice. The others wait
	// for their own stage.
	EXPECT_TRUE(notice.Find("PlayerCardPanel")->IsActiveSelf());
	runner.RunUntil([&] { return shown.IsDone(); }, 600, "the notice");
	EXPECT_FALSE(notice.IsActiveSelf());
	// The touchdown holder has to be put away again, or the next showing would open with it
	// visible.
	EXPECT_FALSE(notice.Find("TDHolder")->IsActiveSelf());
}

TEST_F(BonusYardageScene, TextsPerPlayType)
{
	struct Case {
		PlayType type;
		int fieldPosition;
		const char *player;
		bool touchdown;
	};
	// The third case is the capped one: 6 pass yards from the 4 yard line become 4, a touchdown. A
	// maul adds nothing after the name, not even the line break that ends the other texts.
	const Case cases[] = {
		{PlayType::Run, 30, "OTIS FENWICK 12 extra yards on the run.\n", false},
		{PlayType::Pass, 30, "OTIS FENWICK 6 yards after catch.\n", false},
		{PlayType::Pass, 4, "OTIS FENWICK 4 yards after catch.\n", true},
		{PlayType::Maul, 30, "OTIS FENWICK ", false},
	};
	for(const Case &c : cases)
	{
		const int yards = BonusYardageNotify::GetBonusYards(12, 6, c.fieldPosition, c.type);
		EXPECT_EQ(BonusYardageNotify::GetPlayerString("OTIS FENWICK", c.type, yards), c.player);
		// The yards never exceed the field position in these cases, so the comparison can hold
		// only when they are equal, as 4 is to 4.
		EXPECT_EQ(yards >= c.fieldPosition, c.touchdown) << c.player;
	}
	EXPECT_EQ(BonusYardageNotify::GetFieldPositionString(45), "From the 45 yard line.");
}

// Stages after a 1 s slide in: pause, position panel (0.5 s), pause, card (1 s), mark fade
// (0.5 s), player panel (1 s), pause, then the 1 s slide out: 6.5 s in all.
TEST_F(BonusYardageScene, StagedTimings)
{
	engine::SceneObject &notice = bonus->GetObject();
	std::map<std::string, double> firstShown;
	// A pass play from the 30: the 6 yards fall short of the goal line, so no touchdown stage is
	// added to the timings.
	const double end = RunAndWatch(
		control->StartRoutine(bonus->ShowDialog(kActionCard, 30, PlayType::Pass, kPlayerCard)), notice,
		{"FieldPositionPanel", "ActionCardPanel", "ActionCardPanel/PassHighlighter", "PlayerPanel"},
		firstShown);
	// A stage can end only on a frame, so small overruns add up from one to the next. Four frames
	// are about 0.07 seconds, far less than the half second of the shortest stage, so a missing or
	// doubled stage still fails.
	const double tolerance = 4 * kFrame;
	// Each time is the one before plus the stages between: 1 + 0.5 = 1.5 here, then 0.5 for the
	// panel and 0.5 of pause give 2.5 for the card, and so on.
	EXPECT_NEAR(firstShown["FieldPositionPanel"], 1.5, tolerance);
	EXPECT_NEAR(firstShown["ActionCardPanel"], 2.5, tolerance);
	EXPECT_NEAR(firstShown["ActionCardPanel/PassHighlighter"], 3.5, tolerance);
	EXPECT_NEAR(firstShown["PlayerPanel"], 4.0, tolerance);
	EXPECT_NEAR(end, 6.5, tolerance);
	// On a pass only the pass mark is lit, and the run mark stays off throughout.
	EXPECT_FALSE(notice.Find("ActionCardPanel/RunHighlighter")->IsActiveSelf());
	EXPECT_FALSE(notice.IsActiveSelf());
}

TEST_F(BonusYardageScene, PanelsComeBackToTheirPlacesAndTheMarkToItsAlpha)
{
	engine::SceneObject &notice = bonus->GetObject();
	// The resting places are read before the notice starts, since its slides move these objects.
	const engine::Vec3 fieldRest = notice.Find("FieldPositionPanel")->LocalPosition();
	const engine::Vec3 cardRest = notice.Find("ActionCardPanel")->LocalPosition();
	const engine::Vec3 noticeRest = notice.LocalPosition();
	engine::RoutineHandle shown =
		control->StartRoutine(bonus->ShowDialog(kActionCard, 30, PlayType::Maul, kPlayerCard));
	// The panel's slide runs from 1.5 to 2.0 seconds. An x below the resting one shows that it
	// comes in from the left.
	runner.RunFor(1.75);  // the position panel is half-way in
	EXPECT_LT(notice.Find("FieldPositionPanel")->LocalPosition().x, fieldRest.x);
	// The card's slide ended at 3.5 and the mark fades until 4.0, so at 3.7 the card is at rest
	// and the mark's alpha is strictly between 0 and 1.
	runner.RunFor(1.95);  // 3.7 s: the card is in, the run mark fades in
	EXPECT_FLOAT_EQ(notice.Find("ActionCardPanel")->LocalPosition().x, cardRest.x);
	// A maul lights the run mark, not a mark of its own.
	const engine::Image &runMark =
		*notice.Find("ActionCardPanel/RunHighlighter")->GetComponent<engine::Image>();
	EXPECT_TRUE(runMark.GetObject().IsActiveSelf());
	EXPECT_GT(runMark.materialAlpha, 0.f);
	EXPECT_LT(runMark.materialAlpha, 1.f);
	runner.RunUntil([&] { return shown.IsDone(); }, 600, "the notice");
	// A mark left partly faded, or a panel left off its place, would spoil the next showing, so
	// all are checked once the routine is over.
	EXPECT_FLOAT_EQ(runMark.materialAlpha, 1.f);
	EXPECT_FLOAT_EQ(notice.Find("FieldPositionPanel")->LocalPosition().x, fieldRest.x);
	EXPECT_FLOAT_EQ(notice.LocalPosition().x, noticeRest.x);
	EXPECT_FALSE(notice.Find("ActionCardPanel/PassHighlighter")->IsActiveSelf());
}

TEST_F(BonusYardageScene, ClutchTextsAndColours)
{
	// The 20 are the yards of the play and the 15 the clutch bonus, both passed in. The texts show
	// them as given, not the action card's own 12 run yards.
	engine::RoutineHandle shown =
		control->StartRoutine(clutch->ShowDialog(kActionCard, PlayType::Run, 20, 15, kPlayerCard));
	engine::SceneObject &notice = clutch->GetObject();
	EXPECT_EQ(LabelOf(*notice.Find("PlayerYardsPanel")), "OTIS FENWICK 20 yard Run");
	EXPECT_EQ(LabelOf(*notice.Find("ClutchBonusPanel")), "15 extra yards for Clutch");
	EXPECT_EQ(LabelOf(*notice.Find("TitlePanel")), "CLUTCH PLAY");
	const engine::Color denver = TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::Denver);
	// The panels already carry their colours while still hidden, so none can appear in the scene
	// file's colour first.
	for(const char *panel : {"TitlePanel", "PlayerYardsPanel", "ClutchBonusPanel"})
	{
		EXPECT_EQ(BackgroundOf(*notice.Find(panel)), denver) << panel;
		EXPECT_FALSE(notice.Find(panel)->IsActiveSelf()) << panel;
	}
	EXPECT_EQ(notice.Find("PlayerCardPanel/PlayerImage")->GetComponent<engine::Image>()->sprite, "Card9");
	runner.RunUntil([&] { return shown.IsDone(); }, 600, "the notice");
	// Here every play type is spelled out, None included, while the other notice leaves the text
	// after the name empty for a maul.
	EXPECT_EQ(ClutchBonusYardageNotify::GetPlayerYardsString("A", 5, PlayType::Maul), "A 5 yard Maul");
	EXPECT_EQ(ClutchBonusYardageNotify::GetPlayerYardsString("A", 5, PlayType::None), "A 5 yard None");
	EXPECT_EQ(ClutchBonusYardageNotify::GetPlayerYardsString("A", 5, PlayType::Pass), "A 5 yard Pass");
}

// Stages after a 1 s slide in: pause, title (0.5 s), pause, player yards (0.5 s), pause, card
// (1 s), mark fade (0.5 s), clutch panel (1 s), pause, then the 1 s slide out: 7.5 s in all.
TEST_F(BonusYardageScene, ClutchStagedTimings)
{
	engine::SceneObject &notice = clutch->GetObject();
	std::map<std::string, double> firstShown;
	const double end = RunAndWatch(
		control->StartRoutine(clutch->ShowDialog(kActionCard, PlayType::Run, 20, 15, kPlayerCard)), notice,
		{"TitlePanel", "PlayerYardsPanel", "ActionCardPanel", "ActionCardPanel/RunHighlighter",
			"ClutchBonusPanel"},
		firstShown);
	// One frame more than for the other notice, as this one has two more stages over which
	// overruns can add up.
	const double tolerance = 5 * kFrame;
	// Title and player yards each take 0.5 seconds with a 0.5 pause after them, hence 1.5, 2.5 and
	// 3.5. The card's 1 second then gives 4.5 for the mark, and the mark's 0.5 gives 5.0.
	EXPECT_NEAR(firstShown["TitlePanel"], 1.5, tolerance);
	EXPECT_NEAR(firstShown["PlayerYardsPanel"], 2.5, tolerance);
	EXPECT_NEAR(firstShown["ActionCardPanel"], 3.5, tolerance);
	EXPECT_NEAR(firstShown["ActionCardPanel/RunHighlighter"], 4.5, tolerance);
	EXPECT_NEAR(firstShown["ClutchBonusPanel"], 5.0, tolerance);
	EXPECT_NEAR(end, 7.5, tolerance);
	EXPECT_FALSE(notice.IsActiveSelf());
}

TEST_F(BonusYardageScene, ClutchWarningBadge)
{
	ClutchWarning &badge = *Find("TableCanvas/ClutchWarning").GetComponent<ClutchWarning>();
	badge.Show(7);
	EXPECT_TRUE(badge.GetObject().IsActiveSelf());
	EXPECT_EQ(LabelOf(badge.GetObject()), "+7");
	badge.Hide();
	EXPECT_FALSE(badge.GetObject().IsActiveSelf());
	// A second showing must replace the old text: +12, neither the earlier +7 nor both together.
	badge.Show(12);
	EXPECT_EQ(LabelOf(badge.GetObject()), "+12");
	// The other badge on the same canvas is not touched by showing or hiding this one.
	EXPECT_FALSE(Find("TableCanvas/PassTooLongWarning").IsActiveSelf());
}

}  // namespace

}  // namespace gridiron::test
