// FirstHalfLessonsTest.cpp
// Lessons 1 to 26 on the loaded match table, each opened through the tutorial's gate from a
// position prepared as the practice match has it at the lesson's moment: San Francisco's first
// hand of the fixed deck order (cards 1, 29, 28, 27, 26, 25, 24, 23, 22 and 21), the dialogs
// the lessons talk over, and the moves the coach asks for. Each walk presses Next through every
// step, steps back with Prev where a step restores its screen, and is compared with its
// transcript (tests/tutorial/transcripts); the tests beside the walks check what a transcript
// line cannot show: the zoom window's size and place, a card's enlargement, the penalty
// dialog's lock and the moves the steps refuse to take as theirs.
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Finger.h"
#include "engine/FingerSelectable.h"
#include "table/CoinFlipGoFirst.h"
#include "table/HandManager.h"
#include "table/InjuryDraftPool.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandGroup.h"
#include "table/ResolvePlayNotify.h"
#include "table/ZoomDialog.h"
#include "tests/tutorial/LessonWalk.h"
#include "tutorial/LessonKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gridiron::test {
namespace {

using S = TutorialStates;
using Players = GameControl::Players;

const std::vector<int> kFirstHand = {1, 29, 28, 27, 26, 25, 24, 23, 22, 21};

class FirstHalfLessonsTest : public testing::Test {
protected:
	PlayerHand &Hand() { return table.Hand(Players::Player1); }
	HandManager &Manager()
	{
		return *dynamic_cast<HandManager *>(table.control->GetHandManager(Players::Player1));
	}
	ZoomDialog &Zoom() { return *walk.dialog.zoomDialog; }
	// Player 1's first hand after LENNY HOLTZER has been saved and DESMOND KARLE dealt in his place.
	void SaveTheAudible()
	{
		std::vector<int> hand = kFirstHand;
		hand[4] = 5;
		table.GiveHand(Players::Player1, hand);
		table.Deal(table.SavedRow(Players::Player1), {26});
		Manager().ViewHandButtonPressed();
	}

	// A finger comes down on a card of player 1's hand and stays there.
	void Touch(int cardId)
	{
		finger = std::make_shared<engine::Finger>(1, engine::Vec2{}, 0.0, false);
		Selectable(cardId).Select(*finger);
	}
	// The same finger lifted again within the frame.
	void Tap(int cardId)
	{
		Touch(cardId);
		Selectable(cardId).Deselect();
	}
	// A tap where the card lies on the screen, as the window's finger gives it.
	void TapOnScreen(int cardId)
	{
		DeckCard &card = *Hand().GetCardForId(cardId);
		const engine::Vec3 at =
			engine::Camera::Main(table.engine)->WorldToScreen(card.GetObject().WorldPosition());
		card.OnFingerTap(*std::make_shared<engine::Finger>(2, engine::Vec2{at.x, at.y}, 0.0, false));
	}
	engine::FingerSelectable &Selectable(int cardId)
	{
		return *Hand().GetCardForId(cardId)->GetObject().GetComponent<engine::FingerSelectable>();
	}

	// The first hand with LENNY HOLTZER saved, San Francisco on New England's 35 after its first play.
	void InTheFirstDrive()
	{
		SaveTheAudible();
		table.control->player1FieldPosition = 35;
	}
	// The play-resolution notice previews an offensive card against the defence's answer; the
	// defence is the side to move.
	void Preview(int offensiveCardId, int defensiveCardId, Players defence)
	{
		const Players offence = defence == Players::Player1 ? Players::Player2 : Players::Player1;
		table.PutInPlay(offence, {offensiveCardId});
		table.PutInPlay(defence, {defensiveCardId});
		table.control->activeTeam = defence;
		table.Run(table.control->resolvePlayNotify->ShowDialog(offensiveCardId, defensiveCardId),
			"ResolvePlayNotify.ShowDialog");
	}
	// The injured card on top of player 1's in-play pile makes way for a replacement.
	void Replace(int cardId)
	{
		table.InPlay(Players::Player1).DeleteCard(25);
		table.InPlay(Players::Player1).AddCard(cardId, true);
	}

	MatchTestTable table{MatchTestTable::Options{.answered = false}};
	LessonWalk walk{table};
	std::shared_ptr<engine::Finger> finger;
};

TEST_F(FirstHalfLessonsTest, TheOpeningLessonsFromTheGreetingToTheSortedHand)
{
	walk.Open(S::Section1_1);
	walk.NextToClose();

	// The toss: only the first-half choice can be made, and making it ends the lesson.
	CoinFlipGoFirst &goFirst = *table.control->coinFlipGoFirstDialog;
	table.Run(goFirst.ShowDialog(Players::Player1, false), "CoinFlipGoFirst.ShowDialog");
	walk.Open(S::Section2_1);
	EXPECT_FALSE(walk.dialog.coinTossGoFirstInSecondHalfButton->IsInteractable());
	walk.Move([&] { goFirst.firstHalfButtonPressed(); });
	ASSERT_TRUE(walk.Closed());

	walk.Open(S::Section3_1);
	walk.NextToClose();

	table.GiveHand(Players::Player1, kFirstHand);
	walk.Open(S::Section4_1);
	walk.NextTo(S::Section4_1C);
	walk.Move([&] { Hand().Zoom(27); });  // a tap on a card opens the zoom window
	walk.Prev();                          // back through the tap step to the same step
	walk.NextTo(S::Section4_1G);
	walk.Move([&] { Zoom().closeButton->Press(); });
	walk.Prev();  // back through the closing step to the same step
	walk.NextTo(S::Section4_5);
	walk.Prev();  // the Hands layout again, the close-up hidden
	walk.NextTo(S::Section4_7);
	walk.Prev();  // upright again
	walk.NextTo(S::Section4_8);
	walk.Prev();  // the close-up layout again
	walk.NextTo(S::Section4_9);
	walk.Prev();
	walk.NextToClose();

	SaveTheAudible();
	walk.Open(S::Section5_1);
	walk.Next();
	walk.Move([&] { Manager().viewAudibleButton->Press(); });
	walk.Move([&] { Manager().viewHandButton->Press(); });
	walk.Prev();  // back through the View Hand step, which finds the hand shown
	walk.NextToClose();
	walk.ExpectTranscript("opening-lessons");
}

TEST_F(FirstHalfLessonsTest, TheZoomTourMovesTheWindowAsideOnceAndBackOnce)
{
	table.GiveHand(Players::Player1, kFirstHand);
	engine::SceneObject &zoom = Zoom().GetObject();
	const engine::Vec3 rest = zoom.LocalPosition();
	walk.Open(S::Section4_1);
	walk.NextTo(S::Section4_1C);
	walk.Move([&] { Hand().Zoom(27); });
	ASSERT_EQ(walk.dialog.currentStep, S::Section4_1D);
	table.runner.RunFrames(60);  // the window's grow to the scale it was given
	EXPECT_FLOAT_EQ(zoom.LocalScale().x, 0.75f);
	EXPECT_FLOAT_EQ(zoom.LocalPosition().x, rest.x + 200.f);
	EXPECT_FLOAT_EQ(zoom.LocalPosition().y, rest.y);
	// Neither Prev through the tap step nor the text steps move it again or free its buttons.
	walk.Prev();
	walk.NextTo(S::Section4_1F);
	EXPECT_FLOAT_EQ(zoom.LocalPosition().x, rest.x + 200.f);
	EXPECT_FALSE(Zoom().playNormalButton->interactable);
	EXPECT_FALSE(Zoom().closeButton->interactable);

	walk.Next();
	walk.Move([&] { Zoom().closeButton->Press(); });
	ASSERT_EQ(walk.dialog.currentStep, S::Section4_2);
	EXPECT_FLOAT_EQ(zoom.LocalScale().x, 1.f);
	EXPECT_FLOAT_EQ(zoom.LocalPosition().x, rest.x);
	EXPECT_TRUE(Zoom().playNormalButton->interactable);
	walk.Prev();
	EXPECT_EQ(walk.dialog.currentStep, S::Section4_2);
	EXPECT_FLOAT_EQ(zoom.LocalPosition().x, rest.x);
}

// Tapped before the step that asks for it, a card would open the zoom window early and the
// step would pass over its text.
TEST_F(FirstHalfLessonsTest, ATapOpensTheZoomWindowOnlyOnceTheTourAsksForIt)
{
	table.GiveHand(Players::Player1, kFirstHand);
	auto tap = [&] {
		TapOnScreen(27);
		table.runner.RunFrames(5);
	};
	walk.Open(S::Section4_1);
	for(S step : {S::Section4_1, S::Section4_1B})
	{
		ASSERT_EQ(walk.dialog.currentStep, step);
		tap();
		EXPECT_FALSE(LessonKit::IsUp(&Zoom())) << TutorialStateName(step);
		walk.Next();
	}
	ASSERT_EQ(walk.dialog.currentStep, S::Section4_1C);
	walk.Move(tap);
	EXPECT_TRUE(LessonKit::IsUp(&Zoom()));
	EXPECT_EQ(walk.dialog.currentStep, S::Section4_1D);
}

TEST_F(FirstHalfLessonsTest, TheProposedAudibleIsEnlargedInViewAndShrunkBackByPrev)
{
	table.GiveHand(Players::Player1, kFirstHand);
	engine::SceneObject &proposed = Hand().GetCardForId(26)->GetObject();
	const float size = proposed.LocalScale().x;
	walk.dialog.currentStep = S::Section4_8;
	walk.Open(S::Section4_8);
	walk.Next();
	EXPECT_FLOAT_EQ(proposed.LocalScale().x, size * 1.2f);
	walk.Prev();
	EXPECT_NEAR(proposed.LocalScale().x, size, 1e-5f);
	walk.Next();
	walk.NextToClose();
	// The player saves it enlarged.
	EXPECT_FLOAT_EQ(proposed.LocalScale().x, size * 1.2f);
}

TEST_F(FirstHalfLessonsTest, TheCoinTossLessonPassesAtOnceWhenTheChoiceIsAlreadyMade)
{
	walk.Open(S::Section2_1);
	EXPECT_TRUE(walk.Closed());
	EXPECT_EQ(walk.dialog.currentStep, S::End2);
	EXPECT_FALSE(walk.dialog.coinTossGoFirstInSecondHalfButton->interactable);
}

// Pressed early, View Audible would show the audible under a text about the hand and then pass
// over the step that asks for it.
TEST_F(FirstHalfLessonsTest, ViewAudibleWorksInALessonOnlyAtTheStepThatAsksForIt)
{
	SaveTheAudible();
	engine::Button &viewAudible = *Manager().viewAudibleButton;
	walk.Open(S::Section5_1);
	EXPECT_FALSE(viewAudible.Press());
	table.runner.RunFrames(5);
	EXPECT_FALSE(LessonKit::IsUp(Manager().savedAudible.Get()));
	walk.Next();
	ASSERT_EQ(walk.dialog.currentStep, S::Section5_1_2);
	walk.Move([&] { EXPECT_TRUE(viewAudible.Press()); });
	ASSERT_EQ(walk.dialog.currentStep, S::Section5_1_3);
	EXPECT_FALSE(viewAudible.IsInteractable());
	walk.Move([&] { Manager().viewHandButton->Press(); });
	walk.NextToClose();
	EXPECT_TRUE(viewAudible.Press()) << "usable again once the lesson has closed";
}

TEST_F(FirstHalfLessonsTest, FindingThePassDefenceWaitsForDesmondKarleAndPlaysNothing)
{
	SaveTheAudible();
	walk.dialog.currentStep = S::Section10_4;
	walk.Open(S::Section10_4);
	walk.Next();
	ASSERT_EQ(walk.dialog.currentStep, S::Section10_5);
	// A tap opens no zoom window, and touching another card leaves the step waiting.
	EXPECT_FALSE(Hand().zoomEnabled);
	TapOnScreen(28);
	Touch(28);
	table.runner.RunFrames(5);
	EXPECT_FALSE(LessonKit::IsUp(&Zoom()));
	EXPECT_EQ(walk.dialog.currentStep, S::Section10_5);
	finger.reset();

	// Held, Desmond is not chosen yet: the praise waits until he is let go, back in the hand.
	Touch(5);
	table.runner.RunFrames(5);
	EXPECT_EQ(walk.dialog.currentStep, S::Section10_5);
	walk.Move([&] { Selectable(5).Deselect(); });
	EXPECT_EQ(walk.dialog.currentStep, S::Section11_1);
	EXPECT_NE(Hand().GetCardForId(5), nullptr);
	EXPECT_FALSE(Hand().zoomEnabled);
	walk.Next();
	EXPECT_TRUE(Hand().zoomEnabled);
}

TEST_F(FirstHalfLessonsTest, ATapOnThePassDefenceWithinOneFrameFindsItToo)
{
	SaveTheAudible();
	walk.dialog.currentStep = S::Section10_5;
	walk.Open(S::Section10_5);
	walk.Move([&] { Tap(5); });
	EXPECT_EQ(walk.dialog.currentStep, S::Section11_1);
}

TEST_F(FirstHalfLessonsTest, ContinueAndRunPlayStepsWaitForTheShrinkAndTheAudibleStepDoesNot)
{
	ResolvePlayNotify &notice = *table.control->resolvePlayNotify;
	SaveTheAudible();
	Preview(39, 5, Players::Player1);
	walk.dialog.currentStep = S::Section12_4_2;
	walk.Open(S::Section12_4_2);
	walk.Next();
	notice.continueButton->Press();
	table.runner.RunFrames(2);
	EXPECT_TRUE(LessonKit::IsUp(&notice));
	EXPECT_EQ(walk.dialog.currentStep, S::Section12_5);
	table.runner.RunUntil([&] { return walk.Closed(); }, 120, "lesson 12 closed");
	EXPECT_FALSE(LessonKit::IsUp(&notice));

	Preview(22, 31, Players::Player2);
	walk.Open(S::Section17_1);
	walk.NextTo(S::Section17_3);
	notice.offensiveAudibleButton->Press();
	table.runner.RunFrames(1);
	EXPECT_EQ(walk.dialog.currentStep, S::End17);
	EXPECT_TRUE(LessonKit::IsUp(&notice));
}

TEST_F(FirstHalfLessonsTest, AnAudibleStepOverANoticeAlreadyClosedPassesRatherThanHoldTheMatch)
{
	// Run Play pressed while the notice's buttons faded in, before the lesson opened: the match
	// waits for the lesson, which has no audible button left to wait for.
	ResolvePlayNotify &notice = *table.control->resolvePlayNotify;
	SaveTheAudible();
	Preview(22, 31, Players::Player2);
	notice.runPlayButton->Press();
	table.runner.RunUntil([&] { return !LessonKit::IsUp(&notice); }, 120, "the notice closed");
	walk.Open(S::Section17_1);
	walk.NextTo(S::Section17_3);
	table.runner.RunUntil([&] { return walk.Closed(); }, 120, "lesson 17 closed");
	EXPECT_EQ(walk.dialog.currentStep, S::End17);
}

TEST_F(FirstHalfLessonsTest, AReplacementMadeWhileTheCoachTalksPassesTheChoosingStep)
{
	GameControl &control = *table.control;
	table.PutInPlay(Players::Player1, {25});
	table.Deal(*control.injuryDraftPool, {85, 95, 91});
	engine::SceneObject &briskman = control.injuryDraftPool->GetCardForId(95)->GetObject();
	const float size = briskman.LocalScale().x;

	walk.Open(S::Section16B_1);
	walk.Next();
	Replace(85);
	walk.Next();
	EXPECT_EQ(walk.dialog.currentStep, S::Section16B_4);
	EXPECT_FLOAT_EQ(briskman.LocalScale().x, size);
	EXPECT_FALSE(walk.PrevUsable());
	EXPECT_TRUE(walk.NavShown());
	walk.NextToClose();

	// Chosen at the choosing step, GORDON BRISKMAN is shown enlarged while the coach asks.
	table.InPlay(Players::Player1).DeleteCard(85);
	table.PutInPlay(Players::Player1, {25});
	walk.Open(S::Section16B_1);
	walk.NextTo(S::Section16B_3);
	EXPECT_FLOAT_EQ(briskman.LocalScale().x, size * 1.2f);
	walk.Move([&] { Replace(95); });
	EXPECT_EQ(walk.dialog.currentStep, S::Section16B_4);
}

TEST_F(FirstHalfLessonsTest, TheFirstPlaysFromTheAnatomyOfACardToTheFirstDefensiveAnswer)
{
	SaveTheAudible();
	walk.Open(S::Section6_1);
	walk.NextTo(S::Section6_3);
	walk.Prev();  // the Hands layout again
	walk.NextTo(S::Section6_13);
	walk.Prev();  // upright again
	walk.NextTo(S::Section6_17B);
	walk.Prev();  // the close-up of the head of the hand, upright
	walk.NextToClose();

	// San Francisco's first card against New England's answer, previewed on the notice.
	GameControl &control = *table.control;
	ResolvePlayNotify &notice = *control.resolvePlayNotify;
	table.Hand(Players::Player1).GetCardForId(27);
	table.PutInPlay(Players::Player1, {27});
	table.PutInPlay(Players::Player2, {39});
	control.activeTeam = Players::Player2;
	table.Run(notice.ShowDialog(27, 39), "ResolvePlayNotify.ShowDialog");
	walk.Open(S::Section7_1);
	for(S step = S::Section7_1; step != S::Section7_6; walk.Next(), step = walk.dialog.currentStep)
		EXPECT_FALSE(notice.runPlayButton->IsInteractable()) << TutorialStateName(step);
	EXPECT_TRUE(notice.runPlayButton->IsInteractable());
	walk.Move([&] { notice.runPlayButton->Press(); });
	ASSERT_TRUE(walk.Closed());

	control.player1FieldPosition = 35;
	walk.Open(S::Section9_1);
	walk.NextToClose();

	walk.Open(S::Section10_1);
	walk.NextTo(S::Section10_4);
	walk.Prev();  // the Hands layout again
	walk.NextTo(S::Section10_5);
	walk.Move([&] { Tap(5); });
	walk.NextTo(S::Section11_2);
	walk.Prev();  // the Hands layout again
	walk.NextTo(S::Section11_6);
	walk.Prev();  // DESMOND KARLE's card turned again
	walk.NextToClose();
	walk.ExpectTranscript("first-plays");
}

TEST_F(FirstHalfLessonsTest, TheInjuryPenaltyAndFirstAudibleLessons)
{
	GameControl &control = *table.control;
	ResolvePlayNotify &notice = *control.resolvePlayNotify;
	InTheFirstDrive();

	// New England's NADIA PRESCOTT against DESMOND KARLE: only Continue, once the lesson allows it.
	Preview(39, 5, Players::Player1);
	walk.Open(S::Section12_1);
	walk.NextTo(S::Section12_5);
	EXPECT_TRUE(notice.continueButton->IsInteractable());
	walk.Move([&] { notice.continueButton->Press(); });
	ASSERT_TRUE(walk.Closed());

	walk.Open(S::Section13_1);
	walk.NextToClose();

	// DESMOND KARLE's run against a NO GAIN defence with the penalty flag.
	Preview(5, 37, Players::Player2);
	walk.Open(S::Section14_1);
	walk.NextTo(S::Section14_5_3);
	walk.Move([&] { notice.runPlayButton->Press(); });
	ASSERT_TRUE(walk.Closed());

	walk.Open(S::Section15_1);
	walk.NextToClose();
	walk.Open(S::Section16_1);
	walk.NextToClose();

	// HELENA ST. MARLOW is out; three replacements from the play deck, GORDON BRISKMAN among them.
	table.PutInPlay(Players::Player1, {25});
	table.Deal(*control.injuryDraftPool, {85, 95, 91});
	walk.Open(S::Section16B_1);
	walk.NextTo(S::Section16B_3);
	walk.Move([&] { Replace(95); });
	walk.NextToClose();

	// The last play of the drive: Prev on its first step closes the lesson unfinished.
	control.player1FieldPosition = 35;
	Preview(22, 31, Players::Player2);
	walk.Open(S::Section17_1);
	walk.Prev();
	ASSERT_TRUE(walk.Closed());
	walk.Open(S::Section17_1);
	walk.NextTo(S::Section17_3);
	walk.Move([&] { notice.offensiveAudibleButton->Press(); });
	ASSERT_TRUE(walk.Closed());

	walk.Open(S::Section18_1);
	walk.NextTo(S::Section18_4);
	walk.Prev();  // the player's controls on from here to the lesson's end
	walk.NextToClose();

	walk.Open(S::Section19_1);
	walk.NextToClose();
	walk.ExpectTranscript("injuries-penalties-audibles");
}

TEST_F(FirstHalfLessonsTest, TheFieldGoalResetAndSpecialPlayLessons)
{
	GameControl &control = *table.control;
	ResolvePlayNotify &notice = *control.resolvePlayNotify;
	InTheFirstDrive();
	walk.Open(S::Section20_1);
	walk.NextToClose();

	control.player1Score = 3;
	walk.Open(S::Section21_1);
	walk.NextToClose();
	walk.Open(S::Section21B_1);
	walk.NextToClose();

	walk.Open(S::Section22_1);
	walk.Next();
	walk.Prev();  // FELIX MORANO's card upright again
	walk.NextToClose();
	walk.Open(S::Section23_1);
	walk.NextToClose();

	// The defensive penalty: its dialog stays locked until the coach has explained it.
	PenaltyDefenseDialog &penalty = *control.defensePenaltyDialog;
	table.Run(penalty.ShowDialog(Players::Player1, 5, 28, 34, 25), "PenaltyDefenseDialog.ShowDialog");
	walk.Open(S::Section24_1);
	EXPECT_FALSE(penalty.closeButton->IsInteractable());
	walk.Next();
	walk.Prev();
	EXPECT_FALSE(penalty.closeButton->IsInteractable());
	walk.NextTo(S::Section24_3);
	EXPECT_FALSE(penalty.closeButton->IsInteractable());
	walk.Next();
	ASSERT_TRUE(penalty.closeButton->IsInteractable());
	walk.Move([&] { penalty.closeButton->Press(); });
	ASSERT_TRUE(walk.Closed());

	control.player1FieldPosition = 10;
	walk.Open(S::Section24B_1);
	walk.NextTo(S::Section24B_3);
	walk.Prev();  // the player's controls on from here to the lesson's end
	walk.NextToClose();

	control.player2FieldPosition = 35;
	walk.Open(S::Section25_1);
	walk.NextTo(S::Section25_4);
	walk.Prev();
	walk.NextToClose();

	// The last play of the second drive, at New England's 10-yard line.
	Preview(29, 33, Players::Player2);
	walk.Open(S::Section26_1);
	walk.NextTo(S::Section26_9);
	walk.Move([&] { notice.offensiveAudibleButton->Press(); });
	ASSERT_TRUE(walk.Closed());
	walk.ExpectTranscript("field-goals-special-plays");
}

}  // namespace
}  // namespace gridiron::test
