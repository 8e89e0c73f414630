// LateFirstHalfLessons.cpp
#include "tutorial/LateFirstHalfLessons.h"

#include "core/OffensivePlay.h"
#include "engine/Ref.h"
#include "table/DialogSteps.h"
#include "table/ResolvePlayNotify.h"
#include "table/TwoPointConversionDialog.h"
#include "tutorial/LessonKit.h"
#include "tutorial/LessonRow.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

namespace gridiron {

namespace {

using S = TutorialStates;
using D = TutorialDisplay;
using Direction = OffensivePlay::PlayDirection;

// Every lesson's first step shows Next and Prev: a lesson that opens at an event, or later than
// its usual moment, may follow one whose last step waited for a move with them hidden.

// Lesson 28's steps wait for the player to pick a direction in the open play notice.
TutorialStep::Condition DirectionChosen(Direction direction)
{
	// The closure keeps its own copy of direction, since it runs long after the script was built.
	// It reads the notice's current choice rather than waiting for a press, so it holds at once if
	// that direction is already chosen. With no notice it gives false and the step keeps waiting.
	return [direction](TutorialScriptedDialog &dialog) {
		return dialog.resolvePlayNotify && dialog.resolvePlayNotify->userPlayDirectionChoice == direction;
	};
}

// The two-point dialog stands open behind its lesson: all three choices locked while the coach
// explains, then only the single point.
void LockConversionButtons(TutorialScriptedDialog &dialog)
{
	// Without an open dialog the action does nothing. The loop walks over pointers to the three
	// refs, so no ref is copied to lock its button.
	if(TwoPointConversionDialog *conversion = dialog.twoPointConversionDialog.Get())
		for(const engine::Ref<engine::Button> *button :
			{&conversion->singlePointButton, &conversion->twoPointRunButton, &conversion->twoPointPassButton})
			DialogSteps::SetInteractable(*button, false);
}

// Undoes one third of LockConversionButtons: the run and pass buttons stay locked, so the player
// can only take the choice that the coach recommends.
void UnlockSinglePoint(TutorialScriptedDialog &dialog)
{
	if(TwoPointConversionDialog *conversion = dialog.twoPointConversionDialog.Get())
		DialogSteps::SetInteractable(conversion->singlePointButton, true);
}

void AddLesson27(TutorialScript &script)
{
	script.Add(S::Section27_1,
		LessonRow(
			"Once again our saved audible is no good here. Against New England's Goal Line Stand, only a "
			"play up the middle will get through.")
			.Layout(D::SelectAudible)
			.NavButtons(true));
	// This row names neither a layout nor buttons, so it asks for no change to what the step
	// before it set up.
	script.Add(S::Section27_2, LessonRow("Draw a face down card from our deck."));
}

void AddLesson28(TutorialScript &script)
{
	// These lines only describe the steps. The table is touched later, when a step is played, so
	// texts that name a card or yardage must be kept in line with the cards that the practice
	// match deals.
	script.Add(S::Section28_1,
		LessonRow("This time the draw is good! A short pass up the middle will score our first touchdown.")
			.Layout(D::PlayPreview1)
			.NavButtons(true));
	script.Add(S::Section28_2,
		LessonRow("The card we drew, JORY DUNMORROW, threatens two plays: a 25-yard pass to the right or a "
				  "15-yard pass up the middle.")
			.Layout(D::PlayPreview2));
	script.Add(S::Section28_3, LessonRow("When a card has more than one play, we choose which one is used."));
	script.Add(S::Section28_4,
		LessonRow(
			"The pass up the middle has been selected as the best play, but we could run the pass to the "
			"right instead."));
	// Next is hidden so that the press on the football is the way on. The condition holds once the
	// notice's choice is Right, and the step then advances by itself.
	script.Add(S::Section28_5,
		LessonRow::Action("Press the football that is highlighted in red to switch the selected play.",
			DirectionChosen(Direction::Right))
			.NavButtons(false));
	// Brings back the buttons that 28_5 hid. A text step has no condition to carry it forward, so
	// without them the player would be stuck here.
	script.Add(S::Section28_6,
		LessonRow("See? The pass to the right would go out of bounds, so it gains no yards at all.")
			.NavButtons(true));
	// On arrival the choice is still Right from 28_5, so the test for Middle fails until the
	// player switches back. Only the choice of play is tested; the press on Run Play is asked for
	// in the text but is no part of the condition.
	script.Add(S::Section28_7,
		LessonRow::Action("Reselect the original play now because it will score and then press the Run Play "
						  "button.",
			DirectionChosen(Direction::Middle))
			.NavButtons(false));
}

void AddTwoPointConversionLesson(TutorialScript &script)
{
	// The lock is set on entering the first step, so the conversion cannot be chosen while the
	// coach is still explaining it.
	script.Add(S::SectionTwoPtConv_1, LessonRow("Earlier I told you that a touchdown is worth 7 points.")
										  .Layout(D::Bottom)
										  .OnEnter(LockConversionButtons)
										  .NavButtons(true));
	script.Add(
		S::SectionTwoPtConv_2, LessonRow("That's true most of the time, but not always.").NavButtons(true));
	script.Add(
		S::SectionTwoPtConv_3, LessonRow("A touchdown gives us 6 points right away.").NavButtons(true));
	// The two choices explain the 7 points of the first step: 6 for the touchdown and 1 for the
	// sure kick make 7, while the gamble ends at 6 + 2 = 8 or stays at 6.
	script.Add(S::SectionTwoPtConv_4,
		LessonRow(
			"Then the scoring coach chooses: take a guaranteed extra point, or gamble on 2 extra points.")
			.NavButtons(true));
	script.Add(S::SectionTwoPtConv_4_2,
		LessonRow("To go for 2, the coach picks Run or Pass, and an action card is drawn to decide it.")
			.NavButtons(true));
	// At about 50% the gamble is worth 0.5 x 2 = 1 point on average, the same as the sure point,
	// so the advice rests on risk and not on a better yield.
	script.Add(S::SectionTwoPtConv_5,
		LessonRow("It's a lot like a coin flip, about 50%, so most teams take the single point.")
			.NavButtons(true));
	script.Add(S::SectionTwoPtConv_6,
		LessonRow("Near the end of a game, when the score is close, the gamble can make sense.")
			.NavButtons(true));
	// The unlock waits until this last step is left, when the player is meant to press the button.
	// The order of the chained calls does not matter, as each sets a different field of the step.
	script.Add(S::SectionTwoPtConv_7,
		LessonRow(" We want to take the single point here.").NavButtons(true).OnLeave(UnlockSinglePoint));
}

void AddLesson29(TutorialScript &script)
{
	// The score is fixed text, not read from the game. It fits only a touchdown with the single
	// point: 3 + 6 + 1 = 10, where a try for 2 would have given 11 or 9. It therefore depends on
	// the other two buttons staying locked in the conversion lesson.
	script.Add(S::Section29_1, LessonRow("Only a few cards to go until halftime, and we lead 10-0.")
								   .NavButtons(true)
								   .Layout(D::Hands));
	script.Add(
		S::Section29_2, LessonRow("New England will also try to score on the last play of its drive."));
	script.Add(S::Section29_3,
		LessonRow("They are on our 5-yard line, so stopping their 7 points will be very hard."));
	script.Add(S::Section29_4,
		LessonRow("Their 15-yard pass play would go out of bounds, just as you learned a moment ago."));
	script.Add(S::Section29_5, LessonRow("So New England must play an audible to score a touchdown."));
	// The next step changes to the close-up layout. This row sets no layout of its own, so the
	// rewind action has to put the hands back when the player returns with Prev.
	script.Add(S::Section29_6, LessonRow("Let's play the strongest defensive card of our whole team.")
								   .OnRewind(LessonKit::Layout(D::Hands)));
	// Shows the card with id 1 and switches to the layout made for it. The three steps after this
	// one go on talking about the same card and so name no close-up themselves.
	script.Add(S::Section29_7,
		LessonRow("BRENDA HOLLISTER has a Run defense with 2 helmets in every area of the field.")
			.Card(1)
			.Layout(D::CardCloseup));
	script.Add(S::Section29_8, LessonRow("She also has an END DRIVE \u2013 OFFENSE RESETS play."));
	script.Add(S::Section29_9,
		LessonRow("That play ends New England's drive at once and sends them back to the 45-yard line."));
	// Takes down the card that 29_7 put up, once the last text about it has been read, so that it
	// does not stay over the table after the lesson.
	script.Add(
		S::Section29_10, LessonRow("It also keeps them from trying a field goal at the end of their drive.")
							 .OnLeave([](TutorialScriptedDialog &dialog) { dialog.HideCardCloseup(); }));
}

// Lesson 30 explains the play that failed and 30B the field goal that follows. They are separate
// runs of steps, which is why each opens with its own layout and buttons.
void AddLessons30And30B(TutorialScript &script)
{
	script.Add(S::Section30_1,
		LessonRow(
			"Their pass against our Run defense is a play-call mismatch, so our defensive play is not used.")
			.Layout(D::PlayPreview1)
			.NavButtons(true));
	script.Add(S::Section30_2,
		LessonRow(
			"But the pass New England drew is too long as well, so they must settle for a field-goal try."));

	script.Add(
		S::Section30B_1, LessonRow("We stopped New England from scoring a touchdown from the 5-yard line!")
							 .Layout(D::Top)
							 .NavButtons(true));
	script.Add(S::Section30B_2, LessonRow("Now they will try a very easy field goal for 3 points."));
	script.Add(S::Section30B_3,
		LessonRow(
			"From the 5-yard line the field-goal target number is 3, and New England's KURT MASONBY has a "
			"field-goal rating of 3."));
	// The 90% is written into the text and not taken from the information panel, so a change to
	// the odds or to the deck must be matched here.
	script.Add(S::Section30B_4,
		LessonRow(
			"The target is 3 and MASONBY's rating is 3, so why does the information panel show only a 90% "
			"chance?"));
	// NormalPlayOn is called while the script is built and only returns the action; the player's
	// controls come on when this step is left.
	script.Add(S::Section30B_5,
		LessonRow(
			"Because the action deck still holds a few Blocked Field Goal cards, and one of them could come "
			"out right here.")
			.OnLeave(LessonKit::NormalPlayOn()));
}

void AddLesson31(TutorialScript &script)
{
	script.Add(S::Section31_1,
		LessonRow(
			"Here is a new defensive play: PREVENT. It cuts the offense's yardage to 0 against a pass of 25 "
			"yards or more.")
			.Layout(D::PlayPreview1)
			.NavButtons(true));
	// PREVENT's cut to 0 starts at 25 yards, and 15 is below that, so the pass keeps its yardage
	// as far as this part goes.
	script.Add(S::Section31_2,
		LessonRow("Our play is a 15-yard pass up the middle, so the NO GAIN part does not affect it."));
	script.Add(S::Section31_3,
		LessonRow(
			"Even a perfectly matched defensive play can have no effect when its special condition is not "
			"met."));
	// For example, 2 helmets in the area of a 15-yard pass would take away 2 x 5 = 10 yards and
	// leave 5.
	script.Add(S::Section31_4,
		LessonRow(
			"Against a pass under 25 yards, PREVENT may still take away 5 yards for each helmet in the area "
			"of the pass."));
	script.Add(S::Section31_5,
		LessonRow(
			"The same helmet defense applies when GOAL LINE DEFENSE is played and the offense is more than "
			"15 yards from the end zone."));
}

}  // namespace

// Files the rows in the order in which the match reaches them. No dialog or table is needed at
// this point, because the actions and conditions are stored as closures and receive the dialog
// when they run.
void LateFirstHalfLessons::Add(TutorialScript &script)
{
	AddLesson27(script);
	AddLesson28(script);
	AddTwoPointConversionLesson(script);
	AddLesson29(script);
	AddLessons30And30B(script);
	AddLesson31(script);
}

}  // namespace gridiron
