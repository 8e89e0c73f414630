// SpecialDialogsTest.cpp
// The dialogs of field goals, penalties, injuries and two-point tries from their scene files,
// on the hand-stepped clock: the texts with their exact spacing, who chooses and how (buttons
// for the human, the coach through the match actions for the computer), points added from
// inside the result notices, the tutorial's refusals, the prompt's rule for not showing itself
// and the computer's conversion rule.
#include "core/ActionCardDictionary.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "table/DialogSteps.h"
#include "table/FieldGoalPrompt.h"
#include "table/FieldGoalResultNotify.h"
#include "table/InjuryNotify.h"
#include "table/MatchActions.h"
#include "table/NoPenaltyNotify.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PenaltyOffenseDialog.h"
#include "table/TutorialHooks.h"
#include "table/TwoPointConversionDialog.h"
#include "table/TwoPointConversionResultsNotify.h"
#include "tests/core/PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {

namespace {

// These two ids are the only keys in the dictionaries the fixture builds. A test that passes some
// other card id to a dialog must first add that card in the constructor.
constexpr int kKicker = 9;
constexpr int kActionCard = 4;

// The match actions as the dialogs reach them: the coach's answers are set, the points asked
// for are recorded.
class SpecialDialogsActionsSpy : public engine::Component, public MatchActions {
public:
	// Returns the answer the test has set and keeps the chooser, so a test can check both that the
	// dialog asked and for which team it asked.
	int OffensivePenaltyChoice(GameControl::Players team) override
	{
		offensiveChooser = team;
		return offensiveChoice;
	}
	// The limit is inclusive: 10 yards give 2, which the dialog reports as OffenseYards, while 11
	// give 1, reported as RunPlay. The yardage is kept so that a test can see the dialog passed it
	// on unchanged.
	int DefensivePenaltyChoice(int offensivePlayYardage) override
	{
		askedYardage = offensivePlayYardage;
		return offensivePlayYardage <= 10 ? 2 : 1;
	}
	// Only notes the request and finishes without waiting a frame. No score in GameControl
	// changes, so tests compare the recorded pairs and not a total.
	engine::Task<> AddToScore(GameControl::Players player, GameControl::ScoreType scoreType) override
	{
		scores.emplace_back(player, scoreType);
		co_return;
	}

	int offensiveChoice = 2;
	// Starts as Player1 on purpose for the computer's test, which expects Player2: a dialog that
	// never asked would leave the wrong value here and fail.
	GameControl::Players offensiveChooser = GameControl::Players::Player1;
	// No test passes -1 as a yardage, so finding it here means the question was never put.
	int askedYardage = -1;
	std::vector<std::pair<GameControl::Players, GameControl::ScoreType>> scores;
};

// Stands in for the tutorial on the GameControl object. While enabled is true a dialog can refuse
// a choice, and each refusal is listed by its kind; setting it to false lets the same press
// through. Fixtures start without it, and only the tests of refusals add it.
class SpecialDialogsTutorial : public engine::Component, public TutorialHooks {
public:
	bool IsTutorialEnabled() const override { return enabled; }
	engine::Task<> BadPlayDetectedRoutine(BadPlay mode) override
	{
		refusals.push_back(mode);
		co_return;
	}
	bool enabled = true;
	std::vector<BadPlay> refusals;
};

// Call Load first, then Dialog for the dialog under test, then start its routine on control.
// Before Load the scene, control and spy pointers are null, so Find, Dialog and the spy cannot be
// used.
class SpecialDialogs : public testing::Test {
protected:
	SpecialDialogs()
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine::Screen::Of(engine).SetSize(1920, 1200);
		// The real scene files are read from the source tree, so the object paths in these tests
		// must follow any renaming in the content folder.
		engine::SceneLoader(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content").Install(engine);

		// The face and the injury flag are what the tests look at: "Action4" must turn up as the
		// picture in the no-penalty notice, and the injury flag selects the text of the injury
		// notice.
		ActionCard action;
		action.cardId = kActionCard;
		action.cardName = "Action 4";
		action.face = "Action4";
		action.runYards = 4;
		action.passYards = 4;
		action.injury = true;
		actions = std::make_unique<ActionCardDictionary>(std::vector<ActionCard>{action});
		// The name and the attempt number come back in the prompt's label as "OTIS FENWICK kicks
		// 3", so changing either here changes the expected text there.
		PlayerCard kicker = MakeCard(kKicker, {}, {}, {}, Defence(PlayType::Run, DefSubType::NoGain));
		kicker.cardName = "OTIS FENWICK";
		kicker.face = "Card9";
		kicker.fieldGoalAttemptNum = 3;
		players = std::make_unique<PlayerCardDictionary>(std::vector<PlayerCard>{kicker});
		deck1.team = TeamInfo::Teams::SanFrancisco;
		deck2.team = TeamInfo::Teams::Pittsburgh;
	}

	// Makes the named scene current and puts a fresh GameControl and spy into it. A second call
	// points scene, control and spy at the new objects, so dialog references taken before it must
	// not be used afterwards.
	void Load(const char *sceneName)
	{
		engine.Scenes().LoadScene(sceneName);
		// A frame runs between asking for the scene and reading ActiveScene, so that the objects
		// below are created in the newly loaded scene.
		runner.RunFrames(1);
		scene = &engine.Scenes().ActiveScene();
		engine::SceneObject &object = scene->CreateObject("GameControl");
		control = &object.AddComponent<GameControl>();
		// No dialog is handed the spy directly. It shares an object with GameControl, which is the
		// one link that Dialog sets.
		spy = &object.AddComponent<SpecialDialogsActionsSpy>();
		control->player1Deck = &deck1;
		control->player2Deck = &deck2;
		control->player1InPlay = &inPlay1;
		control->player1HandManager = &hand1;
		control->player2HandManager = &hand2;
		control->activeTeam = Players::Player2;  // Player1 on offence
		control->half = 1;
	}
	// Finds the dialog component at the path and ties it to the current GameControl, so Load must
	// have run. The dictionaries are not set here; a test whose dialog needs one assigns it
	// itself.
	template <class T>
	T &Dialog(const std::string &path)
	{
		T *dialog = Find(path).GetComponent<T>();
		// A missing component stops the test with its path in the message, where a null pointer
		// would crash it on the next line.
		if(!dialog)
			throw std::logic_error("no dialog at " + path);
		dialog->gameControl = engine::Ref<GameControl>(*control);
		return *dialog;
	}
	// The second argument lets the search reach objects that are switched off. The tests need
	// that, because they look up dialogs and buttons that are hidden at the time.
	engine::SceneObject &Find(const std::string &path) const
	{
		engine::SceneObject *found = scene->Find(path, true);
		if(!found)
			throw std::logic_error("no object " + path);
		return *found;
	}
	// Takes the path of a panel and reads the first Text on it or below it, switched off or not.
	// The panel must have one, as the result is used without a check.
	std::string LabelOf(const std::string &path) const
	{
		return Find(path).GetComponentInChildren<engine::Text>(true)->text;
	}
	// Expects the button to accept the press. Where a refusal by the button itself is the expected
	// result, call Button::Press directly, as the human's offensive-penalty test does.
	void Press(const std::string &path)
	{
		EXPECT_TRUE(Find(path).GetComponent<engine::Button>()->Press()) << path;
	}
	// Waits for the routine, not for the dialog to disappear. The two differ for the human, whose
	// dialog stays open after its routine has ended; RunUntilHidden covers that second wait.
	void RunToEnd(engine::RoutineHandle routine, const char *what)
	{
		runner.RunUntil([&] { return routine.IsDone(); }, 2400, what);
	}
	void RunUntilHidden(const engine::Component &dialog, const char *what)
	{
		runner.RunUntil([&] { return !dialog.GetObject().IsActiveSelf(); }, 2400, what);
	}

	// The engine must stay declared before the runner, which is built from a reference to it;
	// members are initialised in the order of declaration.
	engine::Engine engine;
	engine::HeadlessRunner runner{engine};
	engine::Scene *scene = nullptr;
	std::unique_ptr<ActionCardDictionary> actions;
	std::unique_ptr<PlayerCardDictionary> players;
	FakePile deck1, deck2, inPlay1;
	FakeHandRows hand1, hand2;
	GameControl *control = nullptr;
	SpecialDialogsActionsSpy *spy = nullptr;
};

TEST(SpecialDialogTexts, PromptRuleAndChanceFormat)
{
	// The cases sit on both sides of the limits: at 40% the prompt stays away with 4 cards in hand
	// and appears with 3, at 50% it appears even with 9, and at 0% it stays away even with an
	// empty hand.
	struct Case {
		float chance;
		int handCards;
		bool shown;
	};
	for(const Case &c : std::vector<Case>{{0.f, 0, false}, {40.f, 5, false}, {40.f, 4, false},
			{40.f, 3, true}, {50.f, 9, true}, {12.5f, 0, true}})
		EXPECT_EQ(FieldGoalPrompt::ShouldPrompt(c.chance, c.handCards), c.shown)
			<< c.chance << ", " << c.handCards;
	// One decimal is kept and a zero decimal is dropped: 66.67 becomes "66.7" and 50 stays "50".
	// Rounding comes before the dropping, so 99.96 becomes 100.0 and then "100".
	EXPECT_EQ(DialogSteps::FormatChance(200.f / 3.f), "66.7");
	EXPECT_EQ(DialogSteps::FormatChance(50.f), "50");
	EXPECT_EQ(DialogSteps::FormatChance(99.96f), "100");
	EXPECT_EQ(FieldGoalPrompt::GetRequiredString(4, 200.f / 3.f), "Need 4 - 66.7%");
	EXPECT_EQ(FieldGoalPrompt::GetDistanceString(23), "From 23 yards. Needs 6");
	EXPECT_EQ(FieldGoalPrompt::GetPlayCountString(3), "Play 3 of 4");
}

TEST(SpecialDialogTexts, ExactSpacingOfThePenaltyTexts)
{
	EXPECT_EQ(PenaltyOffenseDialog::GetChooseString("Pittsburgh"), "Pittsburgh Chooses : ");
	EXPECT_EQ(PenaltyOffenseDialog::GetChoice1String("Dallas"), "1. Dallas Offense Resets");
	EXPECT_EQ(PenaltyOffenseDialog::GetChoice2String("Pittsburgh"), "2. Pittsburgh +10 Yards On Their Field");
	EXPECT_EQ(PenaltyOffenseDialog::GetAIChoiceString(
				  PenaltyOffenseDialog::UserChoices::ResetOffense, "Pittsburgh", "Dallas"),
		"Pittsburgh choose to reset Dallas.");
	// The colon follows the word directly here, while the offensive dialog puts a space before it.
	// The two texts therefore cannot share one format.
	EXPECT_EQ(PenaltyDefenseDialog::GetChooseString("Dallas"), "Dallas Chooses: ");
	EXPECT_EQ(PenaltyDefenseDialog::GetChoice1String(12), "1.  Offensive Play Yardage ( +12 Yards)");
	EXPECT_EQ(PenaltyDefenseDialog::GetChoice2String(), "2.  +10 Yards ");
	EXPECT_EQ(PenaltyDefenseDialog::GetAIChoiceString(PenaltyDefenseDialog::UserChoices::RunPlay, "Dallas"),
		"Dallas choose to take the play yardage.");
}

TEST(SpecialDialogTexts, TwoPointComparisonInTheWordsOfTheCall)
{
	using Play = TwoPointConversionResultsNotify::Play;
	// The play that was called is named first, and the sign turns with it. With 5 run and 2 pass
	// yards a called run reads "Run Yards > Pass Yards", a called pass "Pass Yards < Run Yards".
	struct Case {
		int run, pass;
		Play play;
		const char *text;
	};
	for(const Case &c : std::vector<Case>{{5, 2, Play::TwoPointsRun, "Run Yards > Pass Yards"},
			{5, 2, Play::TwoPointsPass, "Pass Yards < Run Yards"},
			{1, 2, Play::TwoPointsRun, "Run Yards < Pass Yards"},
			{1, 2, Play::TwoPointsPass, "Pass Yards > Run Yards"},
			{4, 4, Play::TwoPointsRun, "Run Yards = Pass Yards"},
			{4, 4, Play::TwoPointsPass, "Pass Yards = Run Yards"}})
		EXPECT_EQ(TwoPointConversionResultsNotify::GetCalculationString(c.run, c.pass, c.play), c.text);
}

// The computer's conversion rule, D being the human's lead with the touchdown counted.
TEST(SpecialDialogTexts, ComputerConversionChoice)
{
	using Choices = TwoPointConversionDialog::UserChoices;
	using State = TwoPointConversionDialog::ConversionState;
	// Each pair holds the run yards and then the pass yards of one card. Two of these three cards
	// favour the run, so a try for two points from this list is expected to be a run.
	const std::vector<std::pair<int, int>> moreRuns = {{5, 1}, {5, 1}, {1, 5}};
	struct Case {
		const char *name;
		State state;
		Choices expect;
	};
	// The state begins with the human's score and then the computer's, so {10, 8} gives D = 2 and
	// {6, 7} gives D = -1. The third value is the half and the fourth the cards left. In the tie
	// case two cards of 3-3 outvote one of 5-1, so the pass is chosen; with one card each way the
	// run is.
	const std::vector<Case> cases = {
		{"trail 8-10 (D 2)", {10, 8, 1, 9, false, false, moreRuns}, Choices::TwoPointsRun},
		{"trail 7-14 (D 7)", {14, 7, 1, 9, false, false, moreRuns}, Choices::SinglePoint},
		{"trail by 9", {16, 7, 1, 9, false, false, moreRuns}, Choices::TwoPointsRun},
		{"trail by 5, 6 cards", {12, 7, 2, 6, false, false, moreRuns}, Choices::SinglePoint},
		{"trail by 5, 5 cards", {12, 7, 2, 5, false, false, moreRuns}, Choices::TwoPointsRun},
		{"trail by 10, no card, to move", {20, 10, 2, 0, false, true, moreRuns}, Choices::TwoPointsRun},
		{"trail by 10, no card, last play", {20, 10, 2, 0, true, true, moreRuns}, Choices::SinglePoint},
		{"lead by 1, second half", {6, 7, 2, 9, false, false, moreRuns}, Choices::TwoPointsRun},
		{"lead by 5, second half", {2, 7, 2, 9, false, false, moreRuns}, Choices::TwoPointsRun},
		{"lead by 1, first half", {6, 7, 1, 9, false, false, moreRuns}, Choices::SinglePoint},
		{"ties count for the pass", {10, 8, 1, 9, false, false, {{3, 3}, {3, 3}, {5, 1}}},
			Choices::TwoPointsPass},
		{"equal counts run", {10, 8, 1, 9, false, false, {{5, 1}, {1, 5}}}, Choices::TwoPointsRun},
	};
	for(const Case &c : cases)
		EXPECT_EQ(TwoPointConversionDialog::ChooseConversion(c.state), c.expect) << c.name;
}

TEST_F(SpecialDialogs, PromptYesAndNoAndTheTutorialRefusal)
{
	Load("dialogs/FieldGoal");
	auto &prompt = Dialog<FieldGoalPrompt>("FieldGoalCanvas/FieldGoalPrompt");
	engine::SceneObject &object = prompt.GetObject();
	auto &tutorial = control->GetObject().AddComponent<SpecialDialogsTutorial>();

	// The prompt is switched on directly, without ShowDialog, so only the buttons and the choice
	// are tested here and no chance is worked out.
	object.SetActive(true);
	EXPECT_EQ(prompt.userChoice, FieldGoalPrompt::UserChoices::None);
	Press("FieldGoalCanvas/FieldGoalPrompt/ButtonPanel/YesButton");
	runner.RunFrames(3);
	EXPECT_TRUE(object.IsActiveSelf()) << "a first-half kick is refused in the tutorial";
	EXPECT_EQ(prompt.userChoice, FieldGoalPrompt::UserChoices::None);
	EXPECT_EQ(tutorial.refusals, std::vector<TutorialHooks::BadPlay>{TutorialHooks::BadPlay::BadFieldGoal});
	// No is accepted while the tutorial is still enabled; only the kick is refused.
	Press("FieldGoalCanvas/FieldGoalPrompt/ButtonPanel/NoButton");
	RunUntilHidden(prompt, "the prompt after No");
	EXPECT_EQ(prompt.userChoice, FieldGoalPrompt::UserChoices::No);

	// The half is still the first, so the tutorial switch alone makes the difference between this
	// Yes and the refused one.
	tutorial.enabled = false;
	object.SetActive(true);
	Press("FieldGoalCanvas/FieldGoalPrompt/ButtonPanel/YesButton");
	RunUntilHidden(prompt, "the prompt after Yes");
	EXPECT_EQ(prompt.userChoice, FieldGoalPrompt::UserChoices::Yes);
}

// A prompt whose kick has no chance (no kicker in a pile the controller can read) never shows.
TEST_F(SpecialDialogs, PromptWithoutChanceEndsHidden)
{
	Load("dialogs/FieldGoal");
	auto &prompt = Dialog<FieldGoalPrompt>("FieldGoalCanvas/FieldGoalPrompt");
	prompt.playerDictionary = players.get();
	control->player1FieldPosition = 23;
	// The count of cards in play supplies the number in "Play 2 of 4", checked below.
	inPlay1.cardCount = 2;
	engine::RoutineHandle shown = control->StartRoutine(prompt.ShowDialog(Players::Player1, kKicker, false));
	RunToEnd(shown, "the prompt");
	EXPECT_FALSE(prompt.GetObject().IsActiveSelf());
	EXPECT_EQ(prompt.userChoice, FieldGoalPrompt::UserChoices::None);
	// The labels are filled in even though the prompt ends hidden, so the texts are set whatever
	// the rule for showing decides.
	EXPECT_EQ(LabelOf("FieldGoalCanvas/FieldGoalPrompt/PlayCountPanel"), "Play 2 of 4");
	EXPECT_EQ(LabelOf("FieldGoalCanvas/FieldGoalPrompt/KickingPlayerPanel"), "OTIS FENWICK kicks 3");
}

TEST_F(SpecialDialogs, ResultNoticeAddsThePointsOfAGoodKickOnly)
{
	Load("dialogs/FieldGoal");
	auto &notice = Dialog<FieldGoalResultNotify>("FieldGoalCanvas/FieldGoalResultNotify");
	notice.actionCardDictionary = actions.get();
	notice.playerCardDictionary = players.get();
	struct Case {
		bool good, blocked;
		Players team;
		const char *picture;
		std::vector<std::pair<Players, GameControl::ScoreType>> scores;
	};
	// Player1 is on offence after Load, so a good kick by Player1 counts as FieldGoal and one by
	// Player2 as DefensiveFG. Blocked and missed kicks must leave the list empty.
	const std::vector<Case> cases = {
		{true, false, Players::Player1, "FieldGoalGood",
			{{Players::Player1, GameControl::ScoreType::FieldGoal}}},
		{true, false, Players::Player2, "FieldGoalGood",
			{{Players::Player2, GameControl::ScoreType::DefensiveFG}}},
		{false, true, Players::Player1, "FieldGoalBlocked", {}},
		{false, false, Players::Player1, "FieldGoalMissed", {}},
	};
	for(const Case &c : cases)
	{
		// One spy serves all the cases; without the clearing, the points of an earlier kick would
		// be counted again.
		spy->scores.clear();
		engine::RoutineHandle shown = control->StartRoutine(
			notice.ShowDialog(c.team, kKicker, kActionCard, c.good, c.blocked, 200.f / 3.f, 4, 23, 6));
		// No frame has run since StartRoutine, so the notice must set its texts and picture before
		// its first wait. Moving that work behind a wait would break these checks.
		EXPECT_EQ(LabelOf("FieldGoalCanvas/FieldGoalResultNotify/DistancePanel"), "From 23 yards. Needs 6");
		EXPECT_EQ(LabelOf("FieldGoalCanvas/FieldGoalResultNotify/RequiredValuePanel"), "Need 4 - 66.7%");
		EXPECT_EQ(Find("FieldGoalCanvas/FieldGoalResultNotify/ResultPanel/ResultImage")
					  .GetComponent<engine::Image>()
					  ->sprite,
			c.picture);
		RunToEnd(shown, "the result notice");
		EXPECT_FALSE(notice.GetObject().IsActiveSelf());
		EXPECT_EQ(spy->scores, c.scores) << c.picture;
	}
}

TEST_F(SpecialDialogs, OffensivePenaltyByTheComputerHidesTheButtonsAndClosesItself)
{
	Load("dialogs/Penalty");
	auto &dialog = Dialog<PenaltyOffenseDialog>("PenaltyCanvas/PenaltyOffenseDialog");
	// The answer 1 stands for ResetOffense, as the check of userChoice below shows; the spy would
	// otherwise answer 2.
	spy->offensiveChoice = 1;
	engine::RoutineHandle shown = control->StartRoutine(dialog.ShowDialog(Players::Player2, kActionCard));
	const std::string pittsburgh = TeamInfo::GetTeamDescription(TeamInfo::Teams::Pittsburgh);
	const std::string sanFrancisco = TeamInfo::GetTeamDescription(TeamInfo::Teams::SanFrancisco);
	EXPECT_EQ(LabelOf("PenaltyCanvas/PenaltyOffenseDialog/PenaltyAnnouncePanel"),
		"Offensive Penalty called against " + sanFrancisco);
	EXPECT_FALSE(Find("PenaltyCanvas/PenaltyOffenseDialog/ButtonPanel/ResetOffenseButton").IsActiveSelf());
	EXPECT_FALSE(Find("PenaltyCanvas/PenaltyOffenseDialog/ButtonPanel/DefenseYardsButton").IsActiveSelf());
	RunToEnd(shown, "the computer's offensive-penalty dialog");
	// For the computer the routine lasts until the dialog is hidden, so no press and no further
	// wait are needed.
	EXPECT_FALSE(dialog.GetObject().IsActiveSelf());
	EXPECT_EQ(spy->offensiveChooser, Players::Player2);
	EXPECT_EQ(dialog.userChoice, PenaltyOffenseDialog::UserChoices::ResetOffense);
	EXPECT_EQ(LabelOf("PenaltyCanvas/PenaltyOffenseDialog/AIChoicePanel"),
		pittsburgh + " choose to reset " + sanFrancisco + ".");
}

TEST_F(SpecialDialogs, OffensivePenaltyForTheHuman)
{
	Load("dialogs/Penalty");
	auto &dialog = Dialog<PenaltyOffenseDialog>("PenaltyCanvas/PenaltyOffenseDialog");
	// The second round also shows that a choice does not carry over: after DefenseYards in the
	// first round, closing the reopened dialog must give None.
	for(auto [button, choice] : std::vector<std::pair<std::string, PenaltyOffenseDialog::UserChoices>>{
			{"DefenseYardsButton", PenaltyOffenseDialog::UserChoices::DefenseYards},
			{"CloseButton", PenaltyOffenseDialog::UserChoices::None}})
	{
		// Makes Player1 the defending side, the reverse of what Load sets, because the defence
		// chooses after an offensive penalty.
		control->activeTeam = Players::Player1;
		engine::RoutineHandle shown = control->StartRoutine(dialog.ShowDialog(Players::Player1, kActionCard));
		RunToEnd(shown, "the human's offensive-penalty dialog");
		EXPECT_TRUE(dialog.GetObject().IsActiveSelf());
		EXPECT_TRUE(Find("PenaltyCanvas/PenaltyOffenseDialog/ButtonPanel/ResetOffenseButton").IsActiveSelf());
		Press("PenaltyCanvas/PenaltyOffenseDialog/ButtonPanel/" + button);
		// The first press has already decided, so this one must return false even though the
		// dialog is still on screen. Were it accepted, it could overwrite the choice.
		EXPECT_FALSE(Find("PenaltyCanvas/PenaltyOffenseDialog/ButtonPanel/ResetOffenseButton")
						 .GetComponent<engine::Button>()
						 ->Press())
			<< "a second choice while the dialog slides out";
		RunUntilHidden(dialog, "the dialog after a press");
		EXPECT_EQ(dialog.userChoice, choice) << button;
	}
}

// The coach's rule chooses for the human too, who only confirms; 10 yards or less take the ten.
TEST_F(SpecialDialogs, DefensivePenaltyChoiceForEitherChooser)
{
	Load("dialogs/Penalty");
	auto &dialog = Dialog<PenaltyDefenseDialog>("PenaltyCanvas/PenaltyDefenseDialog");
	struct Case {
		Players chooser;
		int yards;
		PenaltyDefenseDialog::UserChoices expect;
	};
	for(const Case &c :
		std::vector<Case>{{Players::Player1, 10, PenaltyDefenseDialog::UserChoices::OffenseYards},
			{Players::Player1, 11, PenaltyDefenseDialog::UserChoices::RunPlay},
			{Players::Player2, 10, PenaltyDefenseDialog::UserChoices::OffenseYards},
			{Players::Player2, 11, PenaltyDefenseDialog::UserChoices::RunPlay}})
	{
		engine::RoutineHandle shown =
			control->StartRoutine(dialog.ShowDialog(c.chooser, kActionCard, kKicker, kKicker, c.yards));
		RunToEnd(shown, "the defensive-penalty dialog");
		// The choice is in place before the human presses anything. The check after hiding shows
		// that CloseButton leaves it alone, unlike in the offensive dialog, where closing gives
		// None.
		EXPECT_EQ(dialog.userChoice, c.expect) << c.yards;
		EXPECT_EQ(spy->askedYardage, c.yards);
		if(c.chooser == Players::Player1)
		{
			EXPECT_TRUE(dialog.GetObject().IsActiveSelf()) << "the human confirms";
			Press("PenaltyCanvas/PenaltyDefenseDialog/ButtonPanel/CloseButton");
		}
		RunUntilHidden(dialog, "the dialog");
		EXPECT_EQ(dialog.userChoice, c.expect);
	}
}

TEST_F(SpecialDialogs, NoPenaltyNoticeSlidesOutOnItsOwn)
{
	Load("dialogs/Penalty");
	auto &notice = Dialog<NoPenaltyNotify>("PenaltyCanvas/NoPenaltyNotify");
	notice.actionCardDictionary = actions.get();
	engine::RoutineHandle shown = control->StartRoutine(notice.ShowDialog(kActionCard));
	// Read before any frame has run, so the picture must be set as soon as the routine starts.
	EXPECT_EQ(Find("PenaltyCanvas/NoPenaltyNotify/ActionCardPanel/ActionCardImage")
				  .GetComponent<engine::Image>()
				  ->sprite,
		"Action4");
	RunToEnd(shown, "the no-penalty notice");
	EXPECT_FALSE(notice.GetObject().IsActiveSelf());
}

TEST_F(SpecialDialogs, InjuryNoticeNamesThePlayOffensivePlayer)
{
	Load("dialogs/Injury");
	auto &notice = Dialog<InjuryNotify>("InjuryCanvas/InjuryNotify");
	notice.actionCardDictionary = actions.get();
	notice.playerCardDictionary = players.get();
	engine::RoutineHandle shown = control->StartRoutine(notice.ShowDialog(kActionCard, kKicker));
	EXPECT_EQ(LabelOf("InjuryCanvas/InjuryNotify/InjuredPlayerPanel"),
		"OTIS FENWICK is injured and will be removed from game.");
	// The text is already there while the panel may still be hidden; the wait below is for the
	// panel itself to be switched on.
	EXPECT_EQ(LabelOf("InjuryCanvas/InjuryNotify/ChooseReplacementPanel"), InjuryNotify::kChooseReplacement);
	runner.RunUntil([&] { return Find("InjuryCanvas/InjuryNotify/ChooseReplacementPanel").IsActiveSelf(); },
		2400, "the replacement panel");
	RunToEnd(shown, "the injury notice");
	EXPECT_FALSE(notice.GetObject().IsActiveSelf());

	ActionCard clean = actions->GetCard(kActionCard);
	clean.injury = false;
	// The notice keeps a pointer to this local dictionary, so the routine has to finish before the
	// test returns; the last RunUntil sees to that.
	ActionCardDictionary noInjury(std::vector<ActionCard>{clean});
	notice.actionCardDictionary = &noInjury;
	// The same notice is used again after its panel was shown, so it must also hide the
	// replacement panel from the first run.
	shown = control->StartRoutine(notice.ShowDialog(kActionCard, kKicker));
	EXPECT_EQ(LabelOf("InjuryCanvas/InjuryNotify/InjuredPlayerPanel"), "No injury on the play.");
	bool replacementShown = false;
	runner.RunUntil(
		[&] {
			// Gathers the state each time the condition is tested. A single look at the end would
			// miss a panel that appeared and was hidden again with the notice.
			replacementShown |= Find("InjuryCanvas/InjuryNotify/ChooseReplacementPanel").IsActiveSelf();
			return shown.IsDone();
		},
		2400, "the no-injury notice");
	EXPECT_FALSE(replacementShown);
}

TEST_F(SpecialDialogs, TwoPointChoiceButtonsAndTheTutorialRefusal)
{
	Load("dialogs/TwoPointConversion");
	auto &dialog = Dialog<TwoPointConversionDialog>("TwoPointCanvas/TwoPointConversionDialog");
	auto &tutorial = control->GetObject().AddComponent<SpecialDialogsTutorial>();
	engine::RoutineHandle shown = control->StartRoutine(dialog.ShowDialog(Players::Player1));
	RunToEnd(shown, "the two-point dialog");
	EXPECT_EQ(LabelOf("TwoPointCanvas/TwoPointConversionDialog/TeamNamePanel"),
		TeamInfo::GetTeamDescription(TeamInfo::Teams::SanFrancisco));
	Press("TwoPointCanvas/TwoPointConversionDialog/ButtonPanel/TwoPointRunButton");
	runner.RunFrames(3);
	EXPECT_TRUE(dialog.GetObject().IsActiveSelf());
	// After a refusal the choice here is SinglePoint, not None as in the field goal prompt, so a
	// caller cannot tell from it alone that a press was refused.
	EXPECT_EQ(dialog.userChoice, TwoPointConversionDialog::UserChoices::SinglePoint);
	EXPECT_EQ(
		tutorial.refusals, std::vector<TutorialHooks::BadPlay>{TutorialHooks::BadPlay::BadTwoPointConv});

	tutorial.enabled = false;
	Press("TwoPointCanvas/TwoPointConversionDialog/ButtonPanel/TwoPointPassButton");
	RunUntilHidden(dialog, "the dialog after the pass");
	EXPECT_EQ(dialog.userChoice, TwoPointConversionDialog::UserChoices::TwoPointsPass);
}

TEST_F(SpecialDialogs, TwoPointResultsAddTheTwoPointsOfAGoodTry)
{
	Load("dialogs/TwoPointConversion");
	auto &notice = Dialog<TwoPointConversionResultsNotify>("TwoPointCanvas/TwoPointConversionResultsNotify");
	notice.actionCardDictionary = actions.get();
	// The failed try comes first and must add nothing; the good one must then add exactly one
	// TwoPointConversion for the team that tried.
	for(bool good : {false, true})
	{
		spy->scores.clear();
		engine::RoutineHandle shown = control->StartRoutine(notice.ShowDialog(
			Players::Player2, kActionCard, good, TwoPointConversionDialog::UserChoices::TwoPointsRun));
		EXPECT_EQ(LabelOf("TwoPointCanvas/TwoPointConversionResultsNotify/ResultPanel"),
			good ? "2 Point Try Is Good!" : "2 Point Try No Good");
		EXPECT_EQ(LabelOf("TwoPointCanvas/TwoPointConversionResultsNotify/PlayTypePanel"),
			TeamInfo::GetTeamDescription(TeamInfo::Teams::Pittsburgh) + " called Run");
		RunToEnd(shown, "the results notice");
		EXPECT_FALSE(notice.GetObject().IsActiveSelf());
		const std::vector<std::pair<Players, GameControl::ScoreType>> expected =
			good ? std::vector<std::pair<Players, GameControl::ScoreType>>{{Players::Player2,
				GameControl::ScoreType::TwoPointConversion}}
				 : std::vector<std::pair<Players, GameControl::ScoreType>>{};
		EXPECT_EQ(spy->scores, expected);
	}
}

// The OK button hides a notice at once, and its routine ends with it, whatever stage of the
// reveal was under way, so the caller goes on.
TEST_F(SpecialDialogs, OkButtonEndsTheInjuryAndNoPenaltyNotices)
{
	for(const char *scene : {"dialogs/Injury", "dialogs/Penalty"})
	{
		Load(scene);
		const bool injury = std::string(scene) == "dialogs/Injury";
		// Kept outside the branches because each notice reference ends with its own block, while
		// the checks below are shared and need only the routine and the button's path.
		engine::RoutineHandle shown;
		std::string okPath;
		if(injury)
		{
			auto &notice = Dialog<InjuryNotify>("InjuryCanvas/InjuryNotify");
			notice.actionCardDictionary = actions.get();
			notice.playerCardDictionary = players.get();
			shown = control->StartRoutine(notice.ShowDialog(kActionCard, kKicker));
			okPath = "InjuryCanvas/InjuryNotify/OKButton";
		}
		else
		{
			auto &notice = Dialog<NoPenaltyNotify>("PenaltyCanvas/NoPenaltyNotify");
			notice.actionCardDictionary = actions.get();
			shown = control->StartRoutine(notice.ShowDialog(kActionCard));
			okPath = "PenaltyCanvas/NoPenaltyNotify/OKButton";
		}
		runner.RunFrames(70);  // slid in, the reveal under way
		// Without this check a notice that had already ended by itself would pass the last test
		// without the button having done anything.
		ASSERT_FALSE(shown.IsDone()) << scene;
		Press(okPath);
		// The button's parent is the notice itself, which must be hidden before another frame
		// runs. The routine gets two more frames to notice this and end.
		EXPECT_FALSE(Find(okPath).GetParent()->IsActiveSelf()) << scene;
		runner.RunFrames(2);
		EXPECT_TRUE(shown.IsDone()) << "the reveal ends with the press: " << scene;
	}
}

}  // namespace

}  // namespace gridiron::test
