// LateFirstHalfLessonsTest.cpp
// The lessons of the first touchdown and the drives after it, on the loaded table: lesson 28
// waiting for the player's own direction changes in the play notice, the two-point lesson's
// locks on the dialog behind it, lesson 29's close-up walked back with Prev, and the cards
// these lessons speak of as the practice match's content carries them.
#include "core/DefensivePlay.h"
#include "core/OffensivePlay.h"
#include "core/PlayerCardDictionary.h"
#include "table/ResolvePlayNotify.h"
#include "table/TwoPointConversionDialog.h"
#include "tests/tutorial/LessonOnTable.h"

#include <gtest/gtest.h>

#include <string>

namespace gridiron::test {
namespace {

using Direction = OffensivePlay::PlayDirection;

class LateFirstHalfLessonsTest : public LessonOnTable {
protected:
	void Choose(Direction direction)
	{
		dialog.resolvePlayNotify->userPlayDirectionChoice = direction;
		Frames(1);
	}
};

TEST_F(LateFirstHalfLessonsTest, LessonTwentyEightMovesOnOnlyForTheDirectionEachStepAsksFor)
{
	dialog.resolvePlayNotify->userPlayDirectionChoice = Direction::Middle;
	Open(S::Section28_1);
	EXPECT_TRUE(InLayout(D::PlayPreview1));
	NextUntil(S::Section28_5);
	EXPECT_FALSE(NavShown());
	for(Direction wrong : {Direction::Left, Direction::Middle})
	{
		Choose(wrong);
		EXPECT_EQ(Step(), S::Section28_5);
	}
	Choose(Direction::Right);
	EXPECT_EQ(Step(), S::Section28_6);
	EXPECT_TRUE(NavShown());
	const std::string outOfBounds = Text();

	// Back to the step that asked for Right, which still holds: the same frame moves on again.
	Prev();
	EXPECT_EQ(Step(), S::Section28_6);
	EXPECT_EQ(Text(), outOfBounds);
	EXPECT_TRUE(NavShown());

	Next();
	EXPECT_EQ(Step(), S::Section28_7);
	EXPECT_FALSE(NavShown());
	Choose(Direction::Left);
	Choose(Direction::Right);
	EXPECT_EQ(Step(), S::Section28_7);
	Choose(Direction::Middle);
	Finish();
	EXPECT_TRUE(dialog.IsCompleted(L::Lesson28));
	EXPECT_FALSE(NavShown());
}

TEST_F(LateFirstHalfLessonsTest, TheTwoPointLessonLocksTheDialogBehindItAndLeavesOnlyTheSinglePoint)
{
	TwoPointConversionDialog &conversion = *dialog.twoPointConversionDialog;
	engine::Button &single = *conversion.singlePointButton;
	engine::Button &run = *conversion.twoPointRunButton;
	engine::Button &pass = *conversion.twoPointPassButton;
	// As the dialog's showing leaves them when the lesson opens.
	for(engine::Button *button : {&single, &run, &pass})
		button->interactable = true;
	dialog.HideNavButtons();

	Open(S::SectionTwoPtConv_1);
	EXPECT_TRUE(InLayout(D::Bottom));
	EXPECT_TRUE(NavShown());
	EXPECT_FALSE(single.interactable || run.interactable || pass.interactable);
	NextUntil(S::SectionTwoPtConv_7);
	EXPECT_EQ(Text(), " We want to take the single point here.");
	EXPECT_FALSE(single.interactable);

	// Leaving the last step by Prev already unlocks the single point; the first step locks it again.
	Prev();
	EXPECT_EQ(Step(), S::SectionTwoPtConv_6);
	EXPECT_TRUE(single.interactable);
	while(Step() != S::SectionTwoPtConv_1 && !HasFailure())
		Prev();
	EXPECT_FALSE(single.interactable);

	NextUntil(S::SectionTwoPtConv_7);
	Finish();
	EXPECT_TRUE(single.interactable);
	EXPECT_FALSE(run.interactable || pass.interactable);
}

TEST_F(LateFirstHalfLessonsTest, LessonTwentyNinesCardComesBackOnlyAtItsOwnStep)
{
	Open(S::Section29_1);
	EXPECT_TRUE(InLayout(D::Hands));
	NextUntil(S::Section29_7);
	EXPECT_TRUE(InLayout(D::CardCloseup));
	EXPECT_TRUE(CloseUpShown());
	EXPECT_EQ(CloseUpFace(), Face(1));
	EXPECT_FALSE(CloseUpTurned());
	Next();
	EXPECT_EQ(Text(), "She also has an END DRIVE \u2013 OFFENSE RESETS play.");
	NextUntil(S::Section29_10);
	EXPECT_TRUE(CloseUpShown());

	// Leaving the last step hides the card, and Prev keeps it hidden in the close-up layout
	// until the step that shows it.
	Prev();
	EXPECT_FALSE(CloseUpShown());
	EXPECT_TRUE(InLayout(D::CardCloseup));
	Prev();
	EXPECT_EQ(Step(), S::Section29_8);
	EXPECT_FALSE(CloseUpShown());
	Prev();
	EXPECT_TRUE(CloseUpShown());
	EXPECT_EQ(CloseUpFace(), Face(1));
	// Further back the layout over the hands returns, with the scoreboard and without the card.
	Prev();
	EXPECT_EQ(Step(), S::Section29_6);
	EXPECT_TRUE(InLayout(D::Hands));
	EXPECT_FALSE(CloseUpShown());
	EXPECT_TRUE(ScoreboardShown());
	Next();
	EXPECT_TRUE(CloseUpShown());
	Finish();
	EXPECT_FALSE(CloseUpShown());
}

// What the texts say of the practice match's cards is what the cards carry.
TEST_F(LateFirstHalfLessonsTest, TheCardsTheseLessonsNameCarryWhatTheTextsSay)
{
	const PlayerCardDictionary &cards = table.Cards();
	// Lesson 29's card: a Run defence with 2 helmets everywhere that ends the drive.
	EXPECT_EQ(cards.GetCard(1).cardName, "BRENDA HOLLISTER");
	EXPECT_EQ(cards.GetHelmets(1), (std::array<int, 3>{2, 2, 2}));
	EXPECT_EQ(cards.GetDefensivePlays(1).defensivePlayType, PlayerCardPlayType::Run);
	EXPECT_EQ(
		cards.GetDefensivePlays(1).defensivePlaySubType, DefensivePlay::DefensivePlaySubType::NoGainEndDrive);
	// Lesson 28's drawn card: a 25-yard pass to the right and a 15-yard pass up the middle.
	EXPECT_EQ(cards.GetCard(3).cardName, "JORY DUNMORROW");
	for(auto [direction, yards] : {std::pair{Direction::Right, 25}, std::pair{Direction::Middle, 15}})
	{
		const OffensivePlay *play = cards.GetOffensivePlay(3, direction);
		ASSERT_NE(play, nullptr);
		EXPECT_EQ(play->offensivePlayType, PlayerCardPlayType::Pass);
		EXPECT_EQ(play->offensivePlayYardage, yards);
	}
	// Lesson 30B's kicker, New England's, rated 3; lesson 30 opens on his card.
	EXPECT_EQ(cards.GetCard(9).cardName, "KURT MASONBY");
	EXPECT_EQ(cards.GetTeamId(9), TeamInfo::Teams::NewEngland);
	EXPECT_EQ(cards.GetFieldGoalAttemptNum(9), 3);
}

}  // namespace
}  // namespace gridiron::test
