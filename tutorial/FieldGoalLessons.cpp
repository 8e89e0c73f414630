// FieldGoalLessons.cpp
// Lessons 20 to 26: the first field goal and the Reset, New England's hopeless try, the
// CLUTCH bonus of card 28 (FELIX MORANO), the first defensive penalty (its dialog stays open
// while the coach explains it), the Maul defence, and the GOAL LINE STAND with the rule on
// the length of a pass.
#include "tutorial/FirstHalfLessons.h"

#include "engine/Button.h"
#include "table/DialogSteps.h"
#include "table/PenaltyDefenseDialog.h"
#include "tutorial/LessonKit.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

namespace gridiron {

namespace {

using S = TutorialStates;
using D = TutorialDisplay;
using CloseUp = TutorialStep::CloseUp;
using Nav = TutorialStep::NavButtons;
// Fills the lesson script with the rows from the first field goal to the second offensive audible.
// Nothing is played here: the lambdas and LessonKit actions stored in the rows run later, when
// their step is reached. The two Action rows hide the navigation buttons and wait for their until
// condition, while the others talk over a layout. The penalty rows share one dialog: the first
// locks its close button, the last unlocks it and waits for the dialog to go. Normal play comes
// back on leaving 24B_3 and 25_4, and on entering 26_9.
constexpr auto kAction = TutorialStep::Kind::Action;

// Must stay the card that lesson 22 describes: this number picks the card shown in close-up, while
// the player's name is written out in the texts.
constexpr int kClutchCard = 28;

// Locks or frees the close button of the penalty dialog. The dialog is looked up at the moment of
// the call, and without one nothing happens, so a step may call this without checking first.
void SetPenaltyDialogClosable(TutorialScriptedDialog &dialog, bool closable)
{
	if(PenaltyDefenseDialog *penalty = dialog.penaltyDefenseDialog.Get())
		DialogSteps::SetInteractable(penalty->closeButton, closable);
}

void AddFieldGoalsAndResets(TutorialScript &script)
{
	script.Add(S::Section20_1,
		{.text = "I mentioned field goals earlier. Now comes our first try.", .layout = D::Hands});
	script.Add(
		S::Section20_2, {.text = "A field goal may be tried at the end of any play that finishes 40 yards or "
								 "closer to the other team's end zone."});
	script.Add(
		S::Section20_3, {.text = "Usually you'll use all 4 plays of a drive to go for a touchdown, worth 7 "
								 "points, and try a field goal only when that fails."});
	script.Add(S::Section20_4,
		{.text = "This is a very long try, from the 35-yard line: with this kicker we need to "
				 "draw a 5 or higher from the action deck."});
	script.Add(S::Section20_5, {.text = "The highest field-goal number in the action deck is 7."});

	script.Add(
		S::Section21_1, {.text = "The kick is good, and we lead 3-0! New England now plays the 4th offensive "
								 "play of its opening drive."});
	script.Add(S::Section21_2,
		{.text = "After a field goal or a touchdown, the scoring team's offence is Reset: the "
				 "drive's cards leave the board and that team starts a new drive from the "
				 "45-yard line."});
	script.Add(S::Section21_3, {.text = "A Reset also follows 4 offensive plays without a score."});

	script.Add(
		S::Section21B_1, {.text = "New England can't make a field goal from here: it would need to draw more "
								  "than 7 from the action deck. So it will Reset, and both teams start new "
								  "drives from their 45-yard lines."});
}

void AddClutchAndPenalty(TutorialScript &script)
{
	// The close-up opened here serves all of lesson 22: the next row turns the card to its
	// offensive half, and 23_1 hides it before the talk returns to the two plays.
	script.Add(S::Section22_1, {.text = "We've played FELIX MORANO, whose card has a special offensive play.",
								   .layout = D::CardCloseup,
								   .closeUp = CloseUp::Show,
								   .closeUpCard = TutorialStep::Card(kClutchCard)});
	script.Add(
		S::Section22_2, {.text = "A CLUTCH offence played as the 3rd or 4th card of a drive draws an action "
								 "card for bonus yards.",
							.closeUp = CloseUp::Turned});
	script.Add(
		S::Section22_3, {.text = "This draw comes on top of any draw that a mismatch of the offensive and "
								 "defensive play calls brings."});
	script.Add(
		S::Section22_4, {.text = "This is the 3rd card of our drive, so the play earns the CLUTCH bonus."});

	script.Add(S::Section23_1,
		{.text = "The CLUTCH draw gave only the minimum of 5 extra yards, and New England has "
				 "played an effective defence as well.",
			.layout = D::PlayPreview2,
			.closeUp = CloseUp::Hide});
	script.Add(S::Section23_2, {.text = "A penalty may still save the play."});

	// The penalty dialog stays open while the coach explains it; coming back to the first step
	// locks it again.
	script.Add(S::Section24_1,
		{.text = "Here's our first penalty of the game, called against New England.",
			.layout = D::Top,
			.onEnter = [](TutorialScriptedDialog &dialog) { SetPenaltyDialogClosable(dialog, false); }});
	script.Add(S::Section24_2,
		{.text = "On a defensive penalty the offence takes either its play's own yardage or a "
				 "flat 10 yards."});
	// The larger of two numbers counts: 25 yards from the play against the flat 10 gives 25. A
	// play worth 5 yards would take the 10 instead.
	script.Add(
		S::Section24_3, {.text = "FELIX MORANO's play would have gained 25 yards, so the choice is easy: the "
								 "higher yardage is chosen automatically."});
	// Frees the button on entry, because this step ends through the player closing the dialog:
	// with the button locked and no navigation buttons, the lesson would be stuck here. The
	// condition looks the dialog up anew at each call instead of keeping a pointer to one that may
	// be gone.
	script.Add(S::Section24_3_2,
		{.kind = kAction,
			.text = "Press Continue to apply the effects of the penalty",
			.navButtons = Nav::Hide,
			.onEnter = [](TutorialScriptedDialog &dialog) { SetPenaltyDialogClosable(dialog, true); },
			.until =
				[](TutorialScriptedDialog &dialog) {
					return !LessonKit::IsUp(dialog.penaltyDefenseDialog.Get());
				}});

	// Brings back the navigation buttons that the Action step hid. The penalty's 25 yards, taken
	// from the 35-yard line, lead to the 10 named here.
	script.Add(S::Section24B_1, {.text = "After the penalty we're on New England's 10-yard line.",
									.layout = D::Hands,
									.navButtons = Nav::Show});
	script.Add(S::Section24B_2, {.text = "With a slightly bigger CLUTCH bonus we might even have scored."});
	// Normal play returns on leaving rather than on entering, so that the match waits until the
	// coach has finished with the penalty.
	script.Add(S::Section24B_3, {.text = "Remember: a touchdown can be scored on a penalty too.",
									.onLeave = LessonKit::NormalPlayOn()});
}

void AddMaulAndGoalLineStand(TutorialScript &script)
{
	script.Add(
		S::Section25_1, {.text = "We've played our first Maul defensive card.", .layout = D::PlayPreview1});
	script.Add(S::Section25_2, {.text = "Maul cards match up against both run and pass plays."});
	script.Add(S::Section25_3,
		{.text = "New England is passing and our card isn't blue, but it matches the basic play "
				 "type, so New England gets no bonus yards for a mismatch."});
	// The field position was 35, so 35 - 30 = 5.
	script.Add(
		S::Section25_4, {.text = "Our helmets don't match their footballs, though, so New England gains 30 "
								 "yards, to the 5-yard line.",
							.onLeave = LessonKit::NormalPlayOn()});

	script.Add(S::Section26_1, {.text = "This is the 4th and last play of our second drive."});
	script.Add(S::Section26_2,
		{.text = "New England has a very good answer: a defensive play we haven't seen so far."});
	script.Add(S::Section26_3,
		{.text = "A Maul defence matches passes and runs, and its helmets match our football, "
				 "so the defensive play applies."});
	// Two things must hold: the helmets match, as the row before says, and the position is 15 or
	// less. Here it is 10, so the 25 offensive yards become 0; from 20 this rule would not apply.
	script.Add(S::Section26_4,
		{.text = "A GOAL LINE STAND cuts the offensive yards to 0 while the offensive player is "
				 "at the 15-yard line or closer."});
	script.Add(
		S::Section26_5, {.text = "We're at the 10-yard line, so the GOAL LINE STAND cancels our play."});
	// A second reason, independent of the GOAL LINE STAND. From 10 the longest pass is 10 + 5 =
	// 15, and 25 is over it; from 20 the limit would be 25, and the same pass would just fit.
	script.Add(
		S::Section26_6, {.text = "Our 25-yard pass fails as well: we're too close to the end zone for it."});
	script.Add(S::Section26_7,
		{.text = "The rule: a pass may be at most 5 yards longer than the current field position."});
	script.Add(S::Section26_7_2,
		{.text = "From the 10-yard line, any pass longer than 15 yards goes out of bounds and "
				 "can't succeed."});
	script.Add(
		S::Section26_8, {.text = "The rule holds for pass plays only: run and maul plays can be used from "
								 "anywhere on the field, however long they are."});
	// Normal play is on from entry here, unlike in the rows that use onLeave: the step waits for
	// the player's own audible, so permission given on leaving would come too late.
	script.Add(S::Section26_9, {.kind = kAction,
								   .text = "Let's try to play another Offensive Audible here.",
								   .navButtons = Nav::Hide,
								   .enableNormalPlay = true,
								   .until = LessonKit::OffensiveAudibleChosen()});
}

}  // namespace

// The helpers run in the order the lessons are taught and share no data. The stored lambdas
// receive the dialog as an argument, so nothing local to this call has to outlive it.
void FirstHalfLessons::AddFieldGoalsAndSpecialPlays(TutorialScript &script)
{
	AddFieldGoalsAndResets(script);
	AddClutchAndPenalty(script);
	AddMaulAndGoalLineStand(script);
}

}  // namespace gridiron
