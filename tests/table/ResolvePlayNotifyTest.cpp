// ResolvePlayNotifyTest.cpp
// The play-resolution dialog from its scene file: what the preview shows per matchup and
// match state, the re-preview of a direction, the choice handed back through presses on the
// screen, the one-press guard during the shrink, the tutorial's refusals and lesson, and the
// timing of the reveal.
#include "table/ResolvePlayNotify.h"

#include "tests/table/ResolvePlayTestScene.h"

#include <array>
#include <optional>

namespace gridiron::test {

namespace {

using UserChoices = ResolvePlayNotify::UserChoices;

// The tests fill a small card dictionary and a match state, open the dialog on one offence and one
// defence card, and read the texts, colours and buttons it shows. A showing previews a direction,
// reveals its panels in stages and waits for a press, which stores the choice and starts the
// shrink. Cards and match state must be set before the showing, since the preview is built from
// them then. Most tests press buttons on the screen, while a few call handlers or value setters
// directly to reach cases that a press cannot. Those setter tests reuse one open dialog, so each
// record must also clear what the one before it showed.
constexpr engine::Color kRed{255, 0, 0, 255};
constexpr engine::Color kGreen{0, 255, 0, 255};
constexpr engine::Color kRunColor{151, 98, 46, 255};
constexpr engine::Color kPassColor{93, 114, 170, 255};
constexpr engine::Color kMaulColor{173, 110, 162, 255};
constexpr engine::Color kBadgeGreen{30, 191, 51, 255};
constexpr engine::Color kBadgeAmber{203, 134, 71, 255};
constexpr engine::Color kBadgeRed{203, 71, 71, 255};

// The order must match the values of Direction, because the preview test compares a button's index
// with the chosen direction cast to a number.
const std::array<const char *, 3> kDirectionButtons = {"DirectionButtons/LeftPlayButton",
	"DirectionButtons/MiddlePlayButton", "DirectionButtons/RightPlayButton"};

// A run to the left for 10 and a pass to the right for 20.
std::vector<OffensivePlay> LeftRunRightPass()
{
	// No play goes to the middle, which gives the tests a direction whose button must stay
	// unusable.
	return {Play(PlayType::Run, Direction::Left, 10), Play(PlayType::Pass, Direction::Right, 20)};
}

// The defaults describe player 1's first play from position 45 with ten cards in hand against the
// computer, so a case names only what differs. Designated initialisers must follow the order of
// these fields, so a new field has to go where the cases below can still list it in order.
struct PreviewCase {
	const char *name;
	std::vector<OffensivePlay> plays;
	Sectors defenceHelmets{};
	Players offence = Players::Player1;
	GameType gameType = GameType::SoloVsAI;
	int offencePosition = 45;
	int inPlayCards = 1;
	int handCards = 10;
	// What the dialog shows.
	std::string gain;
	std::string defenceText;
	std::string total;
	engine::Color gainColor;
	std::string badge;
	engine::Color badgeColor;
	std::array<bool, 3> usable;  // left, middle, right
	Direction chosen;
	bool continueOnly = false;
};

// The test library finds this by argument-dependent lookup, so it must stay in the namespace of
// PreviewCase. Without it, a failing case would be reported as raw bytes.
void PrintTo(const PreviewCase &c, std::ostream *out)
{
	*out << c.name;
}

class ResolvePlayPreviewTest : public ResolvePlayScene, public testing::WithParamInterface<PreviewCase> {};

TEST_P(ResolvePlayPreviewTest, ShowsTheMatchup)
{
	const PreviewCase &c = GetParam();
	// The defence answers with a run: a pass is a mismatch, a run against footballs that no
	// helmet covers a partial match.
	UseCards({MakeCard(kOffenceCard, {}, {1, 1, 1}, c.plays, Defence(PlayType::Run, DefSubType::NoGain)),
		MakeCard(kDefenceCard, c.defenceHelmets, {}, {Play(PlayType::Run, Direction::Left, 1)},
			Defence(PlayType::Run, DefSubType::NoGain))});
	control->gameType = c.gameType;
	// activeTeam is the defending side here, so it is set to the opponent of the offence.
	control->activeTeam = GameControl::OtherTeam(c.offence);
	// Only the offence's own side gets the case's position and card counts, so a preview that read
	// the wrong player's side would show other values.
	const bool player1 = c.offence == Players::Player1;
	(player1 ? control->player1FieldPosition : control->player2FieldPosition) = c.offencePosition;
	(player1 ? inPlay1 : inPlay2).cardCount = c.inPlayCards;
	(player1 ? hand1 : hand2).handCards = c.handCards;

	Show();

	EXPECT_EQ(LabelOf(Part("OffensiveGainPanel")), c.gain);
	EXPECT_EQ(ColorOf(Part("OffensiveGainPanel")), c.gainColor);
	EXPECT_EQ(LabelOf(Part("DefensiveEffectPanel")), c.defenceText);
	// The defence card in each case answers with a run, so this colour does not follow the
	// offence's play type.
	EXPECT_EQ(ColorOf(Part("DefensiveEffectPanel")), kRunColor);
	EXPECT_EQ(LabelOf(Part("EndResultPanel")), c.total);
	EXPECT_TRUE(Part("PlayCountPanel").IsActiveSelf());
	EXPECT_EQ(LabelOf(Part("PlayCountPanel")), c.badge);
	// The badge's text is read from the panel itself, but its colour sits on the panel's first
	// child.
	EXPECT_EQ(ColorOf(Part("PlayCountPanel").GetChild(0)), c.badgeColor);
	EXPECT_EQ(dialog->userPlayDirectionChoice, c.chosen);
	for(std::size_t i = 0; i < kDirectionButtons.size(); ++i)
	{
		const engine::Button &button = ButtonAt(kDirectionButtons[i]);
		EXPECT_EQ(button.IsInteractable(), c.usable[i]) << kDirectionButtons[i];
		// The chosen direction is green even when its button is unusable: with the computer on
		// offence all three are off, yet the right one is still green.
		EXPECT_EQ(ColorOf(button.GetObject()), static_cast<std::size_t>(c.chosen) == i ? kGreen : kRed)
			<< kDirectionButtons[i];
	}
	// Continue replaces both the run and the audible button, so the two groups are never shown
	// together.
	EXPECT_EQ(Part("ButtonPanel/ContinueButtonPanel").IsActiveSelf(), c.continueOnly);
	EXPECT_EQ(Part("ButtonPanel/RunPlayButtonPanel").IsActiveSelf(), !c.continueOnly);
	EXPECT_EQ(Part("ButtonPanel/OffensiveAudibleButtonPanel").IsActiveSelf(), !c.continueOnly);
	EXPECT_EQ(dialog->userChoice, UserChoices::None);
	EXPECT_FALSE(Find("Player1Display").IsActiveSelf());
	EXPECT_FALSE(Find("Player2Display").IsActiveSelf());
}

// The first case takes the pass for 20 over the run for 10. From position 30 a pass of 40 is out
// of bounds and gains 0, while 20 from 45 counts. A helmet takes 5 off 15, leaving 10, and only
// the StandardSolo game loses the bonus with it. On the first play, two cards left bring the
// warning line and amber, while three leave the badge green. The case names become test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ResolvePlayPreviewTest,
	testing::Values(PreviewCase{.name = "RightPassBestOfLeftAndRight",
						.plays = LeftRunRightPass(),
						.gain = "20",
						.defenceText = " - ",
						.total = "20 + BONUS YARDS",
						.gainColor = kPassColor,
						.badge = "1st Play Of Drive",
						.badgeColor = kBadgeGreen,
						.usable = {true, false, true},
						.chosen = Direction::Right},
		PreviewCase{.name = "ComputerOffenceOnlyContinues",
			.plays = LeftRunRightPass(),
			.offence = Players::Player2,
			.gain = "20",
			.defenceText = " - ",
			.total = "20 + BONUS YARDS",
			.gainColor = kPassColor,
			.badge = "1st Play Of Drive",
			.badgeColor = kBadgeGreen,
			.usable = {false, false, false},
			.chosen = Direction::Right,
			.continueOnly = true},
		PreviewCase{.name = "PassTooLongIsOutOfBoundsWithoutBonus",
			.plays = {Play(PlayType::Pass, Direction::Middle, 40)},
			.offencePosition = 30,
			.gain = "Out Of Bounds",
			.defenceText = " - ",
			.total = "0 YARDS",
			.gainColor = kPassColor,
			.badge = "1st Play Of Drive",
			.badgeColor = kBadgeGreen,
			.usable = {false, true, false},
			.chosen = Direction::Middle},
		// The left sector of the offence faces the right sector of the defence.
		PreviewCase{.name = "SoloHelmetDefenceHasNoBonus",
			.plays = {Play(PlayType::Pass, Direction::Left, 15)},
			.defenceHelmets = {0, 0, 1},
			.gameType = GameType::StandardSolo,
			.gain = "15",
			.defenceText = "HELMET DEFENSE: 5",
			.total = "10 YARDS",
			.gainColor = kPassColor,
			.badge = "1st Play Of Drive",
			.badgeColor = kBadgeGreen,
			.usable = {true, false, false},
			.chosen = Direction::Left},
		PreviewCase{.name = "HelmetDefenceAgainstTheComputerKeepsTheBonus",
			.plays = {Play(PlayType::Pass, Direction::Left, 15)},
			.defenceHelmets = {0, 0, 1},
			.gain = "15",
			.defenceText = "HELMET DEFENSE: 5",
			.total = "10 + BONUS YARDS",
			.gainColor = kPassColor,
			.badge = "1st Play Of Drive",
			.badgeColor = kBadgeGreen,
			.usable = {true, false, false},
			.chosen = Direction::Left},
		PreviewCase{.name = "ThirdPlayWithAnEmptyHand",
			.plays = LeftRunRightPass(),
			.inPlayCards = 3,
			.handCards = 0,
			.gain = "20",
			.defenceText = " - ",
			.total = "20 + BONUS YARDS",
			.gainColor = kPassColor,
			.badge = "3rd Play Of Drive\nNo Cards Left In Hand",
			.badgeColor = kBadgeRed,
			.usable = {true, false, true},
			.chosen = Direction::Right},
		PreviewCase{.name = "FirstPlayWithTwoCardsLeft",
			.plays = LeftRunRightPass(),
			.handCards = 2,
			.gain = "20",
			.defenceText = " - ",
			.total = "20 + BONUS YARDS",
			.gainColor = kPassColor,
			.badge = "1st Play Of Drive\n2 Cards Left In Hand",
			.badgeColor = kBadgeAmber,
			.usable = {true, false, true},
			.chosen = Direction::Right},
		PreviewCase{.name = "FirstPlayWithThreeCardsLeft",
			.plays = LeftRunRightPass(),
			.handCards = 3,
			.gain = "20",
			.defenceText = " - ",
			.total = "20 + BONUS YARDS",
			.gainColor = kPassColor,
			.badge = "1st Play Of Drive",
			.badgeColor = kBadgeGreen,
			.usable = {true, false, true},
			.chosen = Direction::Right},
		PreviewCase{.name = "FourthPlayOnRed",
			.plays = LeftRunRightPass(),
			.inPlayCards = 4,
			.handCards = 5,
			.gain = "20",
			.defenceText = " - ",
			.total = "20 + BONUS YARDS",
			.gainColor = kPassColor,
			.badge = "4th Play Of Drive",
			.badgeColor = kBadgeRed,
			.usable = {true, false, true},
			.chosen = Direction::Right}),
	[](const testing::TestParamInfo<PreviewCase> &info) { return std::string(info.param.name); });

// The badge's table beyond what a preview reaches: counts outside 1 to 4 and the last cards
// of a half.
TEST(ResolvePlayBadgeTest, TextAndColourPerCount)
{
	struct Case {
		int inPlay;
		int hand;
		const char *text;
		engine::Color color;
	};
	// In these rows the cards-left line appears when plays and hand together are below four: 2 and
	// 1 show it, 3 and 1 do not. With that line, two or three cards give amber, and one or none
	// gives red. Counts outside 1 to 4 have no play text, but the line break before the warning
	// stays, so 0 and 3 start with an empty line.
	const Case cases[] = {
		{0, 10, "", kBadgeGreen},
		{5, 10, "", kBadgeGreen},
		{2, 1, "2nd Play Of Drive\n1 Card Left In Hand", kBadgeRed},
		{3, 1, "3rd Play Of Drive", kBadgeAmber},
		{0, 3, "\n3 Cards Left In Hand", kBadgeAmber},
		{1, 0, "1st Play Of Drive\nNo Cards Left In Hand", kBadgeRed},
	};
	for(const Case &c : cases)
	{
		// The badge depends on the two counts alone, so it can be asked for without a scene or a
		// dialog.
		ResolvePlayNotify::PlayCountBadge badge = ResolvePlayNotify::GetPlayCountBadge(c.inPlay, c.hand);
		EXPECT_EQ(badge.text, c.text) << c.inPlay << " in play, " << c.hand << " in hand";
		EXPECT_EQ(badge.color, c.color) << c.inPlay << " in play, " << c.hand << " in hand";
	}
}

class ResolvePlayDialogTest : public ResolvePlayScene {
protected:
	ResolvePlayDialogTest()
	{
		// The two plays differ in direction, type and gain, so switching between them changes the
		// text as well as the colour. The defence's run makes the left run a partial match and the
		// right pass a mismatch.
		UseCards({MakeCard(kOffenceCard, {}, {1, 1, 1}, LeftRunRightPass(),
					  Defence(PlayType::Run, DefSubType::NoGain)),
			MakeCard(kDefenceCard, {}, {}, {Play(PlayType::Run, Direction::Left, 1)},
				Defence(PlayType::Run, DefSubType::NoGain))});
	}
};

TEST_F(ResolvePlayDialogTest, DirectionPressRepreviewsThatPlay)
{
	Show();
	Tap(Part("DirectionButtons/LeftPlayButton"));
	EXPECT_EQ(dialog->userPlayDirectionChoice, Direction::Left);
	EXPECT_EQ(LabelOf(Part("OffensiveGainPanel")), "10");
	EXPECT_EQ(ColorOf(Part("OffensiveGainPanel")), kRunColor);
	// A run met by a run defence earns no bonus, unlike the pass shown on opening.
	EXPECT_EQ(LabelOf(Part("EndResultPanel")), "10 YARDS");
	EXPECT_EQ(ColorOf(Part("DirectionButtons/LeftPlayButton")), kGreen);
	EXPECT_EQ(ColorOf(Part("DirectionButtons/RightPlayButton")), kRed);
	EXPECT_EQ(ColorOf(Part("DirectionButtons/MiddlePlayButton")), kRed);
	// The badge is not recomputed by a re-preview.
	hand1.handCards = 0;
	Tap(Part("DirectionButtons/RightPlayButton"));
	EXPECT_EQ(dialog->userPlayDirectionChoice, Direction::Right);
	EXPECT_EQ(LabelOf(Part("OffensiveGainPanel")), "20");
	EXPECT_EQ(LabelOf(Part("PlayCountPanel")), "1st Play Of Drive");
	// Pressing the green button again changes nothing that is shown.
	Tap(Part("DirectionButtons/RightPlayButton"));
	EXPECT_EQ(LabelOf(Part("OffensiveGainPanel")), "20");
	EXPECT_EQ(LabelOf(Part("EndResultPanel")), "20 + BONUS YARDS");
	EXPECT_EQ(ColorOf(Part("DirectionButtons/RightPlayButton")), kGreen);
	// The unusable middle button does nothing, even when its handler is reached.
	Tap(Part("DirectionButtons/MiddlePlayButton"));
	// Called directly, the handler is not shielded by the button being off, so it must itself
	// refuse a direction that has no play.
	dialog->MiddlePlayButtonPressed();
	EXPECT_EQ(dialog->userPlayDirectionChoice, Direction::Right);
	EXPECT_EQ(ColorOf(Part("DirectionButtons/RightPlayButton")), kGreen);
	EXPECT_EQ(ColorOf(Part("DirectionButtons/MiddlePlayButton")), kRed);
}

TEST_F(ResolvePlayDialogTest, RunPlayHandsBackTheChoiceAndDirection)
{
	Show();
	Tap(Part("DirectionButtons/LeftPlayButton"));
	Tap(Part("ButtonPanel/RunPlayButtonPanel/RunPlayButton"));
	// The choice is stored by the press itself, before the shrink ends. Code that waits for the
	// dialog to close can therefore still read it afterwards, as the checks after the shrink
	// confirm.
	EXPECT_EQ(dialog->userChoice, UserChoices::RunPlay);
	EXPECT_FALSE(Part("OffensiveGainPanel").IsActiveSelf());
	// The player displays are hidden while the dialog is open, and a choice brings player 1's back
	// at once.
	EXPECT_TRUE(Find("Player1Display").IsActiveSelf());
	runner.RunUntil([&] { return !dialog->GetObject().IsActiveSelf(); }, 60, "the shrink");
	EXPECT_EQ(dialog->userChoice, UserChoices::RunPlay);
	EXPECT_EQ(dialog->userPlayDirectionChoice, Direction::Left);
	// The shrink ends by putting the scale back to 1, so the hidden object is not left at the size
	// of its last frame.
	EXPECT_EQ(dialog->GetObject().LocalScale().x, 1.f);
}

TEST_F(ResolvePlayDialogTest, AudibleButtonFollowsTheRuleAndHandsBackTheAudible)
{
	audiblePossible = false;
	Show();
	Tap(Part("ButtonPanel/OffensiveAudibleButtonPanel/OffensiveAudibleButton"));
	// The press must have no effect at all: no choice is stored and the dialog stays open.
	EXPECT_EQ(dialog->userChoice, UserChoices::None);
	EXPECT_TRUE(dialog->GetObject().IsActiveSelf());

	dialog->CloseDialog();
	// The first showing has to be fully gone before the next one, or its shrink would still be
	// running on the same object.
	runner.RunUntil([&] { return !dialog->GetObject().IsActiveSelf(); }, 60, "the shrink");
	// The new answer of the rule is set before the second showing, which must pick it up.
	audiblePossible = true;
	Show();
	Tap(Part("ButtonPanel/OffensiveAudibleButtonPanel/OffensiveAudibleButton"));
	EXPECT_EQ(dialog->userChoice, UserChoices::OffensiveAudible);
}

TEST_F(ResolvePlayDialogTest, NoAudibleOfferedWithoutTheRule)
{
	// An unset rule counts as no audible. It must be tested before it is called, since calling an
	// empty function would throw or crash.
	dialog->isOffensiveAudiblePossible = nullptr;
	Show();
	EXPECT_FALSE(ButtonAt("ButtonPanel/OffensiveAudibleButtonPanel/OffensiveAudibleButton").IsInteractable());
	EXPECT_TRUE(ButtonAt("ButtonPanel/RunPlayButtonPanel/RunPlayButton").IsInteractable());
}

TEST_F(ResolvePlayDialogTest, ContinueForTheComputerOffence)
{
	// With player 1 defending, the offence belongs to the computer and only Continue is offered.
	control->activeTeam = Players::Player1;
	Show();
	Tap(Part("ButtonPanel/ContinueButtonPanel/ContinueButton"));
	runner.RunUntil([&] { return !dialog->GetObject().IsActiveSelf(); }, 60, "the shrink");
	// Continue stores no choice, so None after closing does not mean that the dialog is still
	// waiting. The direction remains the one the preview picked.
	EXPECT_EQ(dialog->userChoice, UserChoices::None);
	EXPECT_EQ(dialog->userPlayDirectionChoice, Direction::Right);
}

// The dialog stays on screen for the half second of its shrink; a second press then, even one
// the tutorial lets through by switching the buttons back on, must not choose again.
TEST_F(ResolvePlayDialogTest, OnePressPerShowing)
{
	Show();
	Tap(Part("ButtonPanel/RunPlayButtonPanel/RunPlayButton"));
	ASSERT_EQ(dialog->userChoice, UserChoices::RunPlay);
	// If the dialog were already gone, the presses below would hit nothing and prove nothing.
	ASSERT_TRUE(dialog->GetObject().IsActiveSelf());

	Tap(Part("ButtonPanel/OffensiveAudibleButtonPanel/OffensiveAudibleButton"));
	// The first tap met a button that the choice had switched off. Switching it on lets the next
	// tap reach the handler, so from here only the dialog's own guard can stop it.
	ButtonAt("ButtonPanel/OffensiveAudibleButtonPanel/OffensiveAudibleButton").interactable = true;
	Tap(Part("ButtonPanel/OffensiveAudibleButtonPanel/OffensiveAudibleButton"));
	dialog->LeftPlayButtonPressed();
	EXPECT_EQ(dialog->userChoice, UserChoices::RunPlay);
	EXPECT_EQ(dialog->userPlayDirectionChoice, Direction::Right);
	// A direction press that got through would have run the preview again and brought this panel
	// back.
	EXPECT_FALSE(Part("OffensiveGainPanel").IsActiveSelf());

	runner.RunUntil([&] { return !dialog->GetObject().IsActiveSelf(); }, 60, "the shrink");
	EXPECT_EQ(dialog->userChoice, UserChoices::RunPlay);

	// Shown again, the buttons take a press again.
	Show();
	// A new showing clears the old choice along with the guard, so the choice must be read before
	// the dialog is shown again.
	EXPECT_EQ(dialog->userChoice, UserChoices::None);
	Tap(Part("ButtonPanel/OffensiveAudibleButtonPanel/OffensiveAudibleButton"));
	EXPECT_EQ(dialog->userChoice, UserChoices::OffensiveAudible);
}

// Stages: grow 0.5 s, gain fade 0.5 s, clash 1 s, result fade 0.5 s, buttons fade 0.5 s.
TEST_F(ResolvePlayDialogTest, RevealInStagesThenStaysOpen)
{
	engine::RoutineHandle reveal = control->StartRoutine(dialog->ShowDialog(kOffenceCard, kDefenceCard));
	// Checked before any frame has run: starting the routine carries it to its first wait, so the
	// dialog is already on and its panels are off.
	EXPECT_TRUE(dialog->GetObject().IsActiveSelf());
	EXPECT_FALSE(Part("OffensiveGainPanel").IsActiveSelf());
	EXPECT_FALSE(Part("ButtonPanel").IsActiveSelf());
	// At 0.6 s the growth is over and the gain is fading in, but the clash, due at 1.0 s, has not
	// yet moved the panels.
	runner.RunFor(0.6);
	EXPECT_TRUE(Part("OffensiveGainPanel").IsActiveSelf());
	EXPECT_TRUE(Part("DefensiveEffectPanel").IsActiveSelf());
	// The resting heights must be read before the clash starts, because the later checks measure
	// the movement against them.
	const float gainRest = Part("OffensiveGainPanel").LocalPosition().y;
	const float defenceRest = Part("DefensiveEffectPanel").LocalPosition().y;
	runner.RunFor(0.5);  // 1.1 s: the clash has begun
	// The gain panel moves down and the defence panel up, so they run into each other.
	EXPECT_LT(Part("OffensiveGainPanel").LocalPosition().y, gainRest);
	EXPECT_GT(Part("DefensiveEffectPanel").LocalPosition().y, defenceRest);
	EXPECT_FALSE(Part("EndResultPanel").IsActiveSelf());
	runner.RunFor(1.0);  // 2.1 s: the clash is over, the result fades in
	// Both panels must come back to where they started, or each showing would begin a little
	// further off.
	EXPECT_FLOAT_EQ(Part("OffensiveGainPanel").LocalPosition().y, gainRest);
	EXPECT_FLOAT_EQ(Part("DefensiveEffectPanel").LocalPosition().y, defenceRest);
	EXPECT_TRUE(Part("EndResultPanel").IsActiveSelf());
	EXPECT_FALSE(Part("ButtonPanel").IsActiveSelf());
	EXPECT_FALSE(reveal.IsDone());
	// The stages add up to 3.0 s, so at 3.05 s the routine has ended and the buttons take presses.
	runner.RunFor(0.95);  // 3.05 s
	EXPECT_TRUE(reveal.IsDone());
	EXPECT_TRUE(ButtonAt("ButtonPanel/RunPlayButtonPanel/RunPlayButton").IsInteractable());
	// The end of the reveal does not close the dialog; it waits for a press however long that
	// takes.
	runner.RunFor(2.0);
	EXPECT_TRUE(dialog->GetObject().IsActiveSelf());
}

struct RefusalCase {
	const char *name;
	bool audible;  // the audible button, else run play
	int step;
	int half;
	// An empty value means that the tutorial lets the choice through.
	std::optional<TutorialHooks::BadPlay> refused;
};

class ResolvePlayRefusalTest : public ResolvePlayDialogTest,
							   public testing::WithParamInterface<RefusalCase> {};

TEST_P(ResolvePlayRefusalTest, TutorialRefusesWrongChoices)
{
	const RefusalCase &c = GetParam();
	tutorial->enabled = true;
	// The steps are kept as plain numbers in the table, so the edges of a range can be tested
	// without a named state for each.
	tutorial->step = static_cast<TutorialStates>(c.step);
	control->half = c.half;
	Show();
	Tap(Part(c.audible ? "ButtonPanel/OffensiveAudibleButtonPanel/OffensiveAudibleButton"
					   : "ButtonPanel/RunPlayButtonPanel/RunPlayButton"));
	if(c.refused)
	{
		// Comparing the whole list also checks that one press reports one bad play.
		EXPECT_EQ(tutorial->badPlays, std::vector<TutorialHooks::BadPlay>{*c.refused});
		EXPECT_EQ(dialog->userChoice, UserChoices::None);
		EXPECT_TRUE(Part("OffensiveGainPanel").IsActiveSelf());
		// One second is twice the length of the shrink, so a dialog that had wrongly begun to
		// close would be gone by now.
		runner.RunFor(1.0);
		EXPECT_TRUE(dialog->GetObject().IsActiveSelf());
	}
	else
	{
		EXPECT_TRUE(tutorial->badPlays.empty());
		EXPECT_EQ(dialog->userChoice, c.audible ? UserChoices::OffensiveAudible : UserChoices::RunPlay);
	}
}

using BadPlay = TutorialHooks::BadPlay;

// In the first half, steps 125 and 175 refuse a run and accept an audible, and step 50 refuses the
// audible. Steps 25 to 31 refuse a run with a reason of their own; both ends are tested, and 32 is
// the first step past them. In the second half the same presses go through, at step 125 for the
// run and at 50 for the audible.
INSTANTIATE_TEST_SUITE_P(Cases, ResolvePlayRefusalTest,
	testing::Values(RefusalCase{"RunAtAudibleLessonStep17_3", false, 125, 1, BadPlay::BadRunPlay},
		RefusalCase{"RunAtAudibleLessonStep26_9", false, 175, 1, BadPlay::BadRunPlay},
		RefusalCase{"RunDuringLesson32First", false, 25, 1, BadPlay::BadRunPlayDuringAudibleLesson},
		RefusalCase{"RunDuringLesson32Last", false, 31, 1, BadPlay::BadRunPlayDuringAudibleLesson},
		RefusalCase{"RunAfterLesson32", false, 32, 1, std::nullopt},
		RefusalCase{"RunInSecondHalf", false, 125, 2, std::nullopt},
		RefusalCase{"AudibleAtOtherStep", true, 50, 1, BadPlay::BadOffensiveAudible},
		RefusalCase{"AudibleAtStep17_3", true, 125, 1, std::nullopt},
		RefusalCase{"AudibleAtStep26_9", true, 175, 1, std::nullopt},
		RefusalCase{"AudibleInSecondHalf", true, 50, 2, std::nullopt}),
	[](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

TEST_F(ResolvePlayDialogTest, HelmetDefenceLessonEndsTheReveal)
{
	// These cards replace the fixture's. The pass to the left meets the helmet in the defence's
	// right sector, which makes it a helmet defence.
	UseCards({MakeCard(kOffenceCard, {}, {1, 1, 1}, {Play(PlayType::Pass, Direction::Left, 15)},
				  Defence(PlayType::Run, DefSubType::NoGain)),
		MakeCard(kDefenceCard, {0, 0, 1}, {}, {Play(PlayType::Run, Direction::Left, 1)},
			Defence(PlayType::Run, DefSubType::NoGain))});
	tutorial->enabled = true;
	engine::RoutineHandle reveal = control->StartRoutine(dialog->ShowDialog(kOffenceCard, kDefenceCard));
	runner.RunFor(3.1);
	EXPECT_EQ(tutorial->lessons, std::vector<TutorialStates>{TutorialStates::HelmetDefense_1});
	// The stages are over at 3.0 s, so what still holds the routine at 3.1 s is the lesson, which
	// waits to be released.
	EXPECT_FALSE(reveal.IsDone());
	tutorial->lessonReleased = true;
	runner.RunFrames(2);
	EXPECT_TRUE(reveal.IsDone());

	dialog->CloseDialog();
	// This covers the half second of the shrink, so the next showing starts from a closed dialog.
	runner.RunFor(0.6);
	tutorial->helmetLessonDone = true;
	Show();
	// The count is still one because the lesson is marked as done, and the second showing must
	// neither start it nor wait for it.
	EXPECT_EQ(tutorial->lessons.size(), 1u);
}

// The defence's scoring panels, fed with records as the rule would give them.
TEST_F(ResolvePlayDialogTest, DefensiveOutcomesReplaceTheBadge)
{
	struct Case {
		const char *name;
		PlayResult result;
		bool fg, td, yards;
		const char *fgText;
		engine::Color fgColor;
	};
	// Starts from an empty record, so each case sets just the fields it is about and the rest keep
	// their defaults.
	auto result = [](auto fill) {
		PlayResult r;
		fill(r);
		return r;
	};
	// A cancelled attempt keeps defFgAttempt set: the panel still appears, and the extra flag
	// changes only its text and colour. Each case follows another on the same dialog, so the
	// touchdown panel must be gone again when the attempt is shown.
	const Case cases[] = {
		{"nothing", PlayResult{}, false, false, false, "", {}},
		{"defensive touchdown", result([](PlayResult &r) { r.defTD = true; }), false, true, false, "", {}},
		{"field-goal attempt", result([](PlayResult &r) { r.defFgAttempt = true; }), true, false, false,
			"Defense FG Attempt", {47, 133, 28, 255}},
		{"attempt too far",
			result([](PlayResult &r) { r.defFgAttempt = r.defFgAttemptCancelledDistance = true; }), true,
			false, false, "Defense is too far for FG Attempt", {155, 33, 33, 255}},
		{"attempt in overtime",
			result([](PlayResult &r) { r.defFgAttempt = r.defFgAttemptCancelledOvertime = true; }), true,
			false, false, "Defense FG Attempt cancelled by overtime", {155, 33, 33, 255}},
		{"turnover yards", result([](PlayResult &r) { r.defTurnoverYards = 12; }), false, false, true, "",
			{}},
	};
	Show();
	for(const Case &c : cases)
	{
		dialog->SetPlayValues(c.result);
		dialog->SetPlayResultValues(c.result);
		EXPECT_EQ(Part("DefFGPanel").IsActiveSelf(), c.fg) << c.name;
		EXPECT_EQ(Part("DefTDPanel").IsActiveSelf(), c.td) << c.name;
		EXPECT_EQ(Part("DefYardsPanel").IsActiveSelf(), c.yards) << c.name;
		// The badge gives way to any of the three panels and has to come back when none is shown.
		EXPECT_EQ(Part("PlayCountPanel").IsActiveSelf(), !(c.fg || c.td || c.yards)) << c.name;
		if(c.fg)
		{
			EXPECT_EQ(LabelOf(Part("DefFGPanel")), c.fgText) << c.name;
			EXPECT_EQ(ColorOf(Part("DefFGPanel")), c.fgColor) << c.name;
		}
	}
	// This reads the text left by the last case, so the turnover case must stay at the end of the
	// table.
	EXPECT_EQ(LabelOf(Part("DefYardsPanel")), "12 Yards for Defense");
}

TEST_F(ResolvePlayDialogTest, DefensiveEffectTexts)
{
	struct Case {
		const char *name;
		PlayResult result;
		const char *text;
	};
	auto result = [](auto fill) {
		PlayResult r;
		fill(r);
		return r;
	};
	const Case cases[] = {
		{"nothing taken off", PlayResult{}, " - "},
		{"minus yards", result([](PlayResult &r) { r.defensiveMinusYards = 7; }), "7"},
		{"no gain", result([](PlayResult &r) { r.noGain = true; }), "NO GAIN"},
		{"no gain, end of drive", result([](PlayResult &r) { r.noGain = r.offReset = true; }),
			"NO GAIN + END DRIVE"},
		{"helmet defence first", result([](PlayResult &r) {
			 // Both fields are set on purpose: the helmet yards win, and the text says nothing of
			 // the missing gain.
			 r.noGain = true;
			 r.helmetDefenseYards = 10;
		 }),
			"HELMET DEFENSE: 10"},
	};
	for(const Case &c : cases)
		EXPECT_EQ(dialog->GetDefensiveEfectString(c.result), c.text) << c.name;
	PlayResult reset;
	reset.playMatch = PlayResult::PlayMatch::FullMatch;
	// A negative total keeps its sign, a full match adds no bonus, and the end of the drive is
	// appended after the yards.
	reset.totalGain = -3;
	reset.offReset = true;
	EXPECT_EQ(dialog->GetTotalGainString(reset), "-3 YARDS + END DRIVE");
}

TEST_F(ResolvePlayDialogTest, PenaltyAndInjuryWarnings)
{
	PlayerCard injured =
		MakeCard(kOffenceCard, {}, {1, 1, 1}, LeftRunRightPass(), Defence(PlayType::Run, DefSubType::NoGain));
	injured.injury = true;
	// Card 3 has the same plays as the marked card but no injury mark, so only the mark can make
	// the difference between them.
	UseCards({injured, MakeCard(3, {}, {}, LeftRunRightPass(), Defence(PlayType::Run, DefSubType::NoGain)),
		MakeCard(kDefenceCard, {}, {}, {Play(PlayType::Run, Direction::Left, 1)},
			Defence(PlayType::Run, DefSubType::NoGain))});
	control->useInjuries = true;
	Show();

	// The defaults describe a play that does warn: a marked card, injuries on, normal play and a
	// gain of 5. Most rows without a warning therefore differ from it in a single condition.
	struct Case {
		const char *name;
		int offensiveCardId = kOffenceCard;
		bool injuries = true;
		GameStates state = GameStates::NormalPlay;
		int totalGain = 5;
		PlayResult::PlayMatch match = PlayResult::PlayMatch::PartialMatch;
		bool shown;
	};
	// The warning needs a gain or a mismatch: with 0 yards a mismatch still warns, while a partial
	// or full match does not.
	const Case cases[] = {
		{.name = "a gain", .shown = true},
		{.name = "a mismatch without gain",
			.totalGain = 0,
			.match = PlayResult::PlayMatch::Mismatch,
			.shown = true},
		{.name = "a partial match without gain", .totalGain = 0, .shown = false},
		{.name = "a full match without gain",
			.totalGain = 0,
			.match = PlayResult::PlayMatch::FullMatch,
			.shown = false},
		{.name = "overtime", .state = GameStates::Overtime, .shown = false},
		{.name = "injuries off", .injuries = false, .shown = false},
		{.name = "a card without the mark", .offensiveCardId = 3, .shown = false},
		{.name = "no card", .offensiveCardId = -1, .shown = false},
	};
	for(const Case &c : cases)
	{
		// The card id is read from the dialog rather than from the record, so it is set directly
		// here. The -1 of the last case means that there is no card to look up.
		dialog->offensiveCardId = c.offensiveCardId;
		control->useInjuries = c.injuries;
		control->gameState = c.state;
		PlayResult result;
		result.totalGain = c.totalGain;
		result.playMatch = c.match;
		dialog->SetPlayResultValues(result);
		EXPECT_EQ(Part("PossibleInjuryPanel").IsActiveSelf(), c.shown) << c.name;
		EXPECT_FALSE(Part("PossiblePenaltyPanel").IsActiveSelf()) << c.name;
	}
	// The card id is still -1 from the last case, so the penalty warning depends on the record
	// alone.
	PlayResult penalty;
	penalty.possiblePenalty = true;
	dialog->SetPlayResultValues(penalty);
	EXPECT_TRUE(Part("PossiblePenaltyPanel").IsActiveSelf());
}

TEST(ResolvePlayColorTest, ColourPerPlayType)
{
	// A missing play type gives opaque black rather than a failure.
	EXPECT_EQ(ResolvePlayNotify::GetColorForPlayType(PlayType::None), (engine::Color{0, 0, 0, 255}));
	EXPECT_EQ(ResolvePlayNotify::GetColorForPlayType(PlayType::Run), kRunColor);
	EXPECT_EQ(ResolvePlayNotify::GetColorForPlayType(PlayType::Pass), kPassColor);
	EXPECT_EQ(ResolvePlayNotify::GetColorForPlayType(PlayType::Maul), kMaulColor);
}

}  // namespace

}  // namespace gridiron::test
