// TutorialScriptedDialogTest.cpp
// The lesson dialog running synthetic lessons through the tutorial's gate: the panel growing
// in and shrinking away, steps in order with Next and Prev (Prev off on every first step),
// rewinds that restore, action and variant steps, the End states' flags and the close one
// frame later, the first overtime lesson levelling the score, the layouts, the close-up and
// normal play off and on; and a gate that, with tutorial mode off, does and writes nothing.
#include "tests/tutorial/TutorialTestScene.h"

#include "engine/RawImage.h"
#include "engine/UIRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Trace = std::vector<std::string>;

class TutorialScriptedDialogTest : public TutorialTestScene {};

TEST_F(TutorialScriptedDialogTest, ALessonGrowsInRunsItsStepsAndShrinksAwayAfterItsEnd)
{
	dialog.SetScript(TextLesson(S::Section1_1));
	engine::LogCapture log;
	engine::RoutineHandle lesson = Open(S::Section1_1);

	EXPECT_TRUE(log.Contains("Tutorial.ShowScriptedAdvice() - displaying tutorial section Section1_1"));
	EXPECT_TRUE(Shown());
	EXPECT_EQ(dialog.GetObject().LocalScale(), (engine::Vec3{0.f, 0.f, 0.f}));
	EXPECT_EQ(ShownText(), "Section1_1");
	EXPECT_TRUE(NextUsable());
	EXPECT_FALSE(PrevUsable());
	EXPECT_TRUE(NormalPlayOff());
	// Half the growth's time is three quarters of its way (a quadratic ease-out).
	runner.RunFrames(4);
	EXPECT_NEAR(dialog.GetObject().LocalScale().x, 0.75f, 1e-4f);
	runner.RunFrames(4);
	EXPECT_EQ(dialog.GetObject().LocalScale(), (engine::Vec3{1.f, 1.f, 1.f}));

	PressNext();
	runner.RunFrames(1);
	EXPECT_EQ(ShownText(), "Section1_2");
	EXPECT_TRUE(PrevUsable());
	PressPrev();
	runner.RunFrames(1);
	EXPECT_EQ(ShownText(), "Section1_1");
	EXPECT_FALSE(PrevUsable());
	PressNext();
	runner.RunFrames(1);
	PressNext();
	runner.RunFrames(1);
	EXPECT_EQ(trace, (Trace{"Section1_1", "Section1_2", "Section1_1 by Prev", "Section1_2", "Section1_3"}));

	// Next at the last step: the End state, with normal play back one frame later.
	PressNext();
	runner.RunFrames(1);
	EXPECT_EQ(dialog.currentStep, S::End1);
	EXPECT_FALSE(NextUsable());
	EXPECT_TRUE(NormalPlayOff());
	runner.RunFrames(1);
	EXPECT_TRUE(NormalPlayOn());
	EXPECT_TRUE(Shown());
	runner.RunFrames(4);
	EXPECT_NEAR(dialog.GetObject().LocalScale().x, 0.25f, 1e-4f);
	runner.RunFrames(3);
	EXPECT_FALSE(lesson.IsDone());
	runner.RunFrames(1);
	EXPECT_TRUE(lesson.IsDone());
	EXPECT_FALSE(Shown());
	EXPECT_EQ(dialog.GetObject().LocalScale(), (engine::Vec3{1.f, 1.f, 1.f}));
	EXPECT_EQ(log.Count("Tutorial.ShowScriptedAdvice() - tutorial section completed."), 1);
	EXPECT_EQ(log.Count("Tutorial."), 2);
	// Lesson 1 teaches no flag.
	for(int i = 0; i < kTutorialLessonCount; ++i)
		EXPECT_FALSE(dialog.IsCompleted(static_cast<TutorialLesson>(i))) << i;
	EXPECT_EQ(control->RunningRoutineCount(), 0u);
}

TEST_F(TutorialScriptedDialogTest, WithTutorialModeOffTheGateEndsAtOnceShowingAndWritingNothing)
{
	tutorialController.tutorialEnabled = false;
	dialog.SetScript(TextLesson(S::Section7_1));
	engine::LogCapture log;
	engine::RoutineHandle lesson = Open(S::Section7_1);
	EXPECT_TRUE(lesson.IsDone());
	runner.RunFrames(2);
	EXPECT_FALSE(Shown());
	EXPECT_TRUE(log.Lines().empty());
	EXPECT_TRUE(trace.empty());
	EXPECT_FALSE(dialog.IsCompleted(TutorialLesson::Lesson7));
}

TEST_F(TutorialScriptedDialogTest, PrevIsOffOnEveryFirstStepAndOnTheSixthStepOfLesson10)
{
	int starts = 0;
	for(int value = 0; value < kTutorialStateCount; ++value)
	{
		auto state = static_cast<S>(value);
		if(!TutorialEnds::IsStep(state))
			continue;
		dialog.currentStep = state;
		dialog.DisableNavigation();
		dialog.EnableNavigation();
		EXPECT_TRUE(NextUsable()) << value;
		EXPECT_EQ(PrevUsable(), !TutorialScriptedDialog::IsLessonStart(state)) << value;
		starts += TutorialScriptedDialog::IsLessonStart(state);
	}
	EXPECT_EQ(starts, 52);

	// In a running lesson 10: Prev is off at its first step and again at Section11_1 (87).
	dialog.SetScript(TextLesson(S::Section10_1));
	Open(S::Section10_1);
	std::vector<bool> prev{PrevUsable()};
	for(int i = 0; i < 6; ++i)
	{
		PressNext();
		runner.RunFrames(1);
		prev.push_back(PrevUsable());
	}
	EXPECT_EQ(dialog.currentStep, S::Section11_2);
	EXPECT_EQ(prev, (std::vector<bool>{false, true, true, true, true, false, true}));
}

TEST_F(TutorialScriptedDialogTest, BackAndForthKeepsTheOrderWithoutGrowingTheChainOfRoutines)
{
	dialog.SetScript(TextLesson(S::Section3_1));
	engine::RoutineHandle lesson = Open(S::Section3_1);
	// The gate, the dialog and its dispatcher.
	const std::size_t routines = control->RunningRoutineCount();
	EXPECT_EQ(routines, 3u);
	for(int i = 0; i < 500; ++i)
	{
		PressNext();
		runner.RunFrames(1);
		PressPrev();
		runner.RunFrames(1);
	}
	EXPECT_EQ(control->RunningRoutineCount(), routines);
	ASSERT_EQ(trace.size(), 1001u);
	EXPECT_EQ(trace[999], "Section3_2");
	EXPECT_EQ(trace[1000], "Section3_1 by Prev");
	PressNext();
	runner.RunFrames(1);
	PressNext();
	runner.RunUntil([&] { return lesson.IsDone(); }, 20, "lesson 3 closed");
	EXPECT_EQ(control->RunningRoutineCount(), 0u);
}

// A zoom tour in miniature: an action step that moves a window when entered forwards, waits
// for it to open and so comes straight back when entered by Prev.
TEST_F(TutorialScriptedDialogTest, AnActionStepEnteredByPrevWhoseConditionHoldsLeadsBackInTheSameFrame)
{
	bool zoomOpen = false;
	int shifts = 0;
	TutorialStep wait = NotingStep(S::Section4_1C);
	wait.kind = TutorialStep::Kind::Action;
	wait.navButtons = TutorialStep::NavButtons::Hide;
	wait.onEnter = [&, noting = wait.onEnter](TutorialScriptedDialog &shown) {
		noting(shown);
		if(!shown.lastMoveWasRewind)
			++shifts;
	};
	wait.until = [&](TutorialScriptedDialog &) { return zoomOpen; };
	TutorialStep after = NotingStep(S::Section4_1D);
	after.navButtons = TutorialStep::NavButtons::Show;
	auto lesson = std::make_shared<TutorialScript>();
	for(S state = S::Section4_1; state != S::End4; state = static_cast<S>(static_cast<int>(state) + 1))
		lesson->Add(state, state == S::Section4_1C   ? wait
						   : state == S::Section4_1D ? after
													 : NotingStep(state));
	dialog.SetScript(lesson);
	engine::SceneObject &navigation = *dialog.nextButton->GetObject().GetParent();

	Open(S::Section4_1);
	PressNext();
	runner.RunFrames(1);
	PressNext();
	runner.RunFrames(1);
	EXPECT_EQ(dialog.currentStep, S::Section4_1C);
	EXPECT_FALSE(navigation.IsActiveSelf());
	runner.RunFrames(3);
	EXPECT_EQ(dialog.currentStep, S::Section4_1C);
	zoomOpen = true;
	runner.RunFrames(1);
	EXPECT_EQ(dialog.currentStep, S::Section4_1D);
	EXPECT_TRUE(navigation.IsActiveSelf());
	EXPECT_FALSE(dialog.lastMoveWasRewind);

	PressPrev();
	runner.RunFrames(1);
	EXPECT_EQ(dialog.currentStep, S::Section4_1D);
	EXPECT_FALSE(dialog.lastMoveWasRewind);
	EXPECT_EQ(shifts, 1);
	EXPECT_EQ(trace, (Trace{"Section4_1", "Section4_1B", "Section4_1C", "Section4_1D", "Section4_1C by Prev",
						 "Section4_1D"}));
}

TEST_F(TutorialScriptedDialogTest, AnActionStepWithItsButtonsShownEndsOnNextWithoutASecondMove)
{
	bool done = false;
	auto script = std::make_shared<TutorialScript>();
	TutorialStep act = NotingStep(S::Section5_1_2);
	act.kind = TutorialStep::Kind::Action;
	act.until = [&](TutorialScriptedDialog &) { return done; };
	act.showNavButtonsOnAdvance = true;
	script->Add(S::Section5_1, NotingStep(S::Section5_1))
		.Add(S::Section5_1_2, act)
		.Add(S::Section5_1_3, NotingStep(S::Section5_1_3))
		.Add(S::Section5_2, NotingStep(S::Section5_2))
		.Add(S::Section5_2B, NotingStep(S::Section5_2B));
	dialog.SetScript(script);

	Open(S::Section5_1);
	PressNext();
	runner.RunFrames(1);
	PressNext();
	runner.RunFrames(1);
	EXPECT_EQ(dialog.currentStep, S::Section5_1_3);
	done = true;
	runner.RunFrames(2);
	EXPECT_EQ(dialog.currentStep, S::Section5_1_3);
	EXPECT_EQ(trace, (Trace{"Section5_1", "Section5_1_2", "Section5_1_3"}));
}

TEST_F(TutorialScriptedDialogTest, AVariantStepShowsTheRowItChoosesOrPassesStraightOn)
{
	std::optional<std::string> variant;
	TutorialStep choice;
	choice.kind = TutorialStep::Kind::Variant;
	choice.choose = [&](TutorialScriptedDialog &) -> std::optional<TutorialStep> {
		if(!variant)
			return std::nullopt;
		TutorialStep row;
		row.text = *variant;
		row.layout = TutorialDisplay::Top;
		return row;
	};
	auto lesson = std::make_shared<TutorialScript>();
	for(S state = S::Section12_1; state != S::End12; state = static_cast<S>(static_cast<int>(state) + 1))
		lesson->Add(state, state == S::Section12_2 ? choice : NotingStep(state));
	dialog.SetScript(lesson);

	Open(S::Section12_1);
	PressNext();
	runner.RunFrames(1);
	EXPECT_EQ(dialog.currentStep, S::Section12_3);
	EXPECT_EQ(ShownText(), "Section12_3");
	variant = "the other side's card";
	PressPrev();
	runner.RunFrames(1);
	EXPECT_EQ(dialog.currentStep, S::Section12_2);
	EXPECT_EQ(ShownText(), "the other side's card");
	EXPECT_EQ(dialog.GetObject().LocalPosition(), (engine::Vec3{-11.f, 182.f, -195.f}));
	EXPECT_TRUE(PrevUsable());
}

TEST_F(TutorialScriptedDialogTest, StepsNotWrittenYetPassWithOneLineEachAndTheLessonStillCloses)
{
	engine::LogCapture log;
	dialog.SetScript(std::make_shared<TutorialScript>());
	engine::RoutineHandle lesson = Open(S::Section3_1);
	EXPECT_EQ(dialog.currentStep, S::End3);
	EXPECT_EQ(log.Count("TutorialScriptedDialog.ShowStep() - no lesson step Section3_1"), 1);
	EXPECT_EQ(log.Count("TutorialScriptedDialog.ShowStep() - no lesson step"), 2);
	runner.RunUntil([&] { return lesson.IsDone(); }, 20, "lesson 3 closed");
	EXPECT_FALSE(Shown());
}

TEST_F(TutorialScriptedDialogTest, ALessonThatEndsWhileThePanelStillGrowsShrinksFromWhereItIs)
{
	// Lesson 2's step passes at once when the go-first dialog has already closed.
	auto script = std::make_shared<TutorialScript>();
	TutorialStep passes;
	passes.kind = TutorialStep::Kind::Action;
	passes.until = [](TutorialScriptedDialog &) { return true; };
	script->Add(S::Section2_1, passes);
	dialog.SetScript(script);
	engine::RoutineHandle lesson = Open(S::Section2_1);
	EXPECT_EQ(dialog.currentStep, S::End2);
	runner.RunFrames(2);
	float last = dialog.GetObject().LocalScale().x;
	EXPECT_GT(last, 0.f);
	while(!lesson.IsDone())
	{
		runner.RunFrames(1);
		if(Shown())
		{
			EXPECT_LE(dialog.GetObject().LocalScale().x, last);
			last = dialog.GetObject().LocalScale().x;
		}
	}
	EXPECT_EQ(dialog.GetObject().LocalScale(), (engine::Vec3{1.f, 1.f, 1.f}));
}

TEST_F(TutorialScriptedDialogTest, ALessonOpenedOnANoticeRunsOnTheControllerAndOutlivesTheNotice)
{
	dialog.SetScript(TextLesson(S::Section13_1));
	notice.StartRoutine(tutorialController.ShowScriptedAdvice(S::Section13_1), "notice hook");
	notice.GetObject().SetActive(false);
	runner.RunFrames(1);
	EXPECT_EQ(ShownText(), "Section13_1");
	PressNext();
	runner.RunUntil([&] { return !Shown(); }, 20, "lesson 13 closed");
	EXPECT_TRUE(dialog.IsCompleted(TutorialLesson::Lesson13));
}

TEST_F(TutorialScriptedDialogTest, EveryEndStateSetsItsFlagsAndClosesTheDialog)
{
	std::vector<TutorialScriptedDialog *> dialogs;
	std::vector<engine::RoutineHandle> closes;
	std::vector<S> ends;
	for(int value = 0; value < kTutorialStateCount; ++value)
	{
		auto state = static_cast<S>(value);
		if(!TutorialEnds::IsEnd(state) || state == S::EndOvertime1)
			continue;
		auto &fresh =
			scene->CreateObject(std::string(TutorialStateName(state))).AddComponent<TutorialScriptedDialog>();
		fresh.gameControl = *control;
		fresh.currentStep = state;
		dialogs.push_back(&fresh);
		ends.push_back(state);
		closes.push_back(control->StartRoutine(fresh.ShowStep(), "end"));
	}
	ASSERT_EQ(dialogs.size(), 50u);
	runner.RunFrames(9);
	for(std::size_t i = 0; i < dialogs.size(); ++i)
	{
		SCOPED_TRACE(std::string(TutorialStateName(ends[i])));
		EXPECT_TRUE(closes[i].IsDone());
		EXPECT_FALSE(dialogs[i]->GetObject().IsActiveSelf());
		std::span<const TutorialLesson> flags = TutorialEnds::FlagsSetAt(ends[i]);
		for(int l = 0; l < kTutorialLessonCount; ++l)
		{
			auto lesson = static_cast<TutorialLesson>(l);
			bool expected = std::find(flags.begin(), flags.end(), lesson) != flags.end();
			EXPECT_EQ(dialogs[i]->IsCompleted(lesson), expected) << TutorialLessonFlagName(lesson);
		}
	}
}

TEST_F(TutorialScriptedDialogTest, TheFirstOvertimeLessonClosesThenLevelsTheComputersScoreWithoutAnimation)
{
	dialog.SetScript(TextLesson(S::Overtime1_1));
	control->player1Score = 24;
	control->player2Score = 17;
	control->player2QuarterScores = {7, 3, 0, 7, 0};
	scoreboard->player2ScoreText->text = "17";
	engine::RoutineHandle lesson = Open(S::Overtime1_1);
	PressNext();
	runner.RunFrames(1);
	PressNext();
	runner.RunFrames(1);
	EXPECT_EQ(dialog.currentStep, S::EndOvertime1);
	EXPECT_TRUE(dialog.IsCompleted(TutorialLesson::LessonOvertime1));
	// The score moves only once the dialog has gone.
	runner.RunFrames(8);
	EXPECT_EQ(control->player2Score, 17);
	EXPECT_TRUE(Shown());
	runner.RunFrames(1);
	EXPECT_FALSE(Shown());
	EXPECT_TRUE(lesson.IsDone());
	EXPECT_EQ(control->player2Score, 24);
	EXPECT_EQ(control->player1Score, 24);
	EXPECT_EQ(scoreboard->player2ScoreText->text, "24");
	// The box score's quarters still add up to the score.
	EXPECT_EQ(control->player2QuarterScores, (std::array<int, 5>{7, 3, 0, 14, 0}));
}

TEST_F(TutorialScriptedDialogTest, EachLayoutPlacesWhatItNamesAndLeavesTheRest)
{
	using V2 = engine::Vec2;
	using V3 = engine::Vec3;
	engine::SceneObject &coin = scene->CreateObject("Coin");
	coin.AddComponent<engine::UIRect>();
	dialog.coinTossImagePanel = coin;
	engine::UIRect &text = *dialog.textPanel->GetComponent<engine::UIRect>();
	const V3 dialogAt{1.f, 2.f, 3.f};
	const V2 textAt{4.f, 5.f};
	const V2 textSize{6.f, 7.f};
	const V3 buttonsAt{8.f, 9.f, 10.f};
	const V2 coinAt{11.f, 12.f};
	struct Case {
		int display;
		V3 dialog;
		V2 textAt;
		V2 textSize;
		V3 buttons;
		bool scoreboard;
		float coinX;
	};
	const Case cases[] = {
		{0, {-11.f, 39.f, -195.f}, {457.4f, -57.f}, {900.f, 170.3f}, {-82.f, -234.f, 0.f}, true, 11.f},
		{1, {-78.9f, 202.4f, -195.f}, {26.f, -236.f}, {429.f, 434.1f}, {-621.f, -550.f, 0.f}, false, 11.f},
		{2, {-78.9f, 202.4f, -195.f}, {26.f, -236.f}, {429.f, 434.1f}, {-621.f, -550.f, 0.f}, false, 11.f},
		{3, dialogAt, {120.f, -134.f}, {264.f, 254.7f}, buttonsAt, false, 225.f},
		{4, {-89.f, 125.f, -195.f}, {299.f, -19.f}, {542.3f, 307.f}, {-394.f, -266.f, 0.f}, false, 11.f},
		{5, {-26.f, 155.f, -195.f}, textAt, textSize, buttonsAt, false, 11.f},
		{6, {-78.9f, 202.4f, -195.f}, {26.f, -236.f}, {429.f, 434.1f}, {-621.f, -550.f, 0.f}, false, 11.f},
		{7, {702.f, 202.4f, -195.f}, {26.f, -236.f}, {429.f, 434.1f}, {-707.f, -552.f, 0.f}, false, 11.f},
		{8, {-11.f, -211.f, -195.f}, {457.4f, -57.f}, {900.f, 170.3f}, {-82.f, -234.f, 0.f}, true, 11.f},
		{9, {-11.f, 182.f, -195.f}, {457.4f, 69.7f}, {900.f, 143.5f}, {-82.f, -94.f, 0.f}, false, 11.f},
		// Past the ten: nothing changes.
		{10, dialogAt, textAt, textSize, buttonsAt, false, 11.f},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.display);
		dialog.GetObject().SetLocalPosition(dialogAt);
		text.SetAnchoredPosition(textAt);
		text.sizeDelta = textSize;
		dialog.buttonPanel->SetLocalPosition(buttonsAt);
		coin.GetComponent<engine::UIRect>()->SetAnchoredPosition(coinAt);
		dialog.scoreboard->SetActive(false);
		dialog.cardCloseUpPanel->SetActive(true);

		dialog.SetDisplay(static_cast<TutorialDisplay>(c.display));
		EXPECT_EQ(dialog.GetObject().LocalPosition(), c.dialog);
		EXPECT_EQ(text.AnchoredPosition(), c.textAt);
		EXPECT_EQ(text.sizeDelta, c.textSize);
		EXPECT_EQ(dialog.buttonPanel->LocalPosition(), c.buttons);
		EXPECT_EQ(coin.GetComponent<engine::UIRect>()->AnchoredPosition(), (V2{c.coinX, 12.f}));
		EXPECT_EQ(dialog.scoreboard->IsActiveSelf(), c.scoreboard);
		EXPECT_EQ(dialog.cardCloseUpPanel->IsActiveSelf(), !c.scoreboard);
	}
}

TEST_F(TutorialScriptedDialogTest, TheCloseUpShowsACardUprightEvenAfterATurnedOneAndHides)
{
	engine::SceneObject &picture = dialog.cardCloseupImage->GetObject();
	dialog.ShowCardCloseup(27);
	dialog.RotateCardCloseup();
	EXPECT_EQ(picture.LocalEuler(), (engine::Vec3{0.f, 0.f, 180.f}));
	dialog.ShowCardCloseup(26);
	EXPECT_EQ(dialog.cardCloseupImage->texture, "Face26");
	EXPECT_EQ(picture.LocalEuler(), (engine::Vec3{0.f, 0.f, 0.f}));
	EXPECT_TRUE(dialog.cardCloseUpPanel->IsActiveSelf());
	dialog.HideCardCloseup();
	EXPECT_FALSE(dialog.cardCloseUpPanel->IsActiveSelf());

	// The same through the rows of a lesson: shown turned, turned upright on the next step.
	auto script = std::make_shared<TutorialScript>();
	TutorialStep turned = NotingStep(S::Section4_7);
	turned.closeUp = TutorialStep::CloseUp::ShowTurned;
	turned.closeUpCard = TutorialStep::Card(5);
	TutorialStep upright = NotingStep(S::Section4_7_2);
	upright.closeUp = TutorialStep::CloseUp::Upright;
	script->Add(S::Section4_7, turned).Add(S::Section4_7_2, upright);
	dialog.SetScript(script);
	dialog.lastMoveWasRewind = false;
	control->StartRoutine(dialog.ShowDialog(S::Section4_7), "lesson");
	EXPECT_EQ(dialog.cardCloseupImage->texture, "Face5");
	EXPECT_EQ(picture.LocalEuler(), (engine::Vec3{0.f, 0.f, 180.f}));
	PressNext();
	runner.RunFrames(1);
	EXPECT_EQ(picture.LocalEuler(), (engine::Vec3{0.f, 0.f, 0.f}));
	EXPECT_TRUE(dialog.cardCloseUpPanel->IsActiveSelf());
}

TEST_F(
	TutorialScriptedDialogTest, NormalPlayOffAndOnWithTheAudibleButtonFollowingTheRuleOnlyWhileItsDialogShows)
{
	engine::Button &audible = *resolvePlay->offensiveAudibleButton;
	dialog.DisableNormalPlay();
	EXPECT_TRUE(NormalPlayOff());

	// The play-resolution dialog is not up: its audible button stays as it was.
	resolvePlay->GetObject().SetActive(false);
	dialog.EnableNormalPlay();
	EXPECT_TRUE(NormalPlayOn());
	EXPECT_FALSE(audible.interactable);
	audible.interactable = true;
	dialog.EnableNormalPlay();
	EXPECT_TRUE(audible.interactable);

	// Up, with every audible of the half used: no audible can be called.
	resolvePlay->GetObject().SetActive(true);
	dialog.EnableNormalPlay();
	EXPECT_FALSE(audible.interactable);
}

}  // namespace
}  // namespace gridiron::test
