// EndOfHalfLessons.cpp
#include "tutorial/EndOfHalfLessons.h"

#include "core/CardContentNames.h"
#include "core/GameControl.h"
#include "table/ResolvePlayNotify.h"
#include "tutorial/LessonKit.h"
#include "tutorial/LessonRow.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <string>

namespace gridiron {

namespace {

using S = TutorialStates;
using D = TutorialDisplay;

// Every lesson's first step shows Next and Prev: a lesson that opens at an event, or later than
// its usual moment, may follow one whose last step waited for a move with them hidden.

void AddLesson32(TutorialScript &script)
{
	// The notice's Run Play comes back at once (a press is refused while the lesson shows); its
	// audible button follows the rules, which allow none on a play that has had one.
	script.Add(S::Section32_1,
		LessonRow("New England has answered our last play of the half with a defensive audible.")
			.Layout(D::PlayPreview1)
			.NavButtons(true)
			.NormalPlay());
	// The text points at a button the player can see, so it is true only while that button stays
	// off. The first row's NormalPlay leaves this to the audible rules and does not force the
	// button on.
	script.Add(S::Section32_2, LessonRow("Notice that the Offensive Audible button cannot be pushed?"));
	script.Add(S::Section32_3, LessonRow("Only one audible call is allowed on any given play."));
	script.Add(S::Section32_4, LessonRow("The defense chooses first whether to run an audible."));
	script.Add(S::Section32_5, LessonRow("If it does, the offense may not change its play."));
	// The 30 yards are written into the text and not read from the match. The words and the result
	// agree only as long as the practice match brings these same cards into play here.
	script.Add(S::Section32_6,
		LessonRow(
			"In this case though, the defensive card is not a very good match and we will get 30 yards...."));
	script.Add(S::Section32_7, LessonRow("...which is just short of our 2nd touchdown."));
}

// The lesson is shown over the audible choice, because the last defense of the half is picked
// there. None of its rows switches normal play, and its final row asks the player for a move.
void AddLesson33(TutorialScript &script)
{
	script.Add(S::Section33_1, LessonRow("The last card play of the half works a little differently.")
								   .Layout(D::SelectAudible)
								   .NavButtons(true));
	script.Add(S::Section33_2,
		LessonRow("We started this half, so our hand has no card left to answer New England's last play."));
	script.Add(S::Section33_3,
		LessonRow("Defending the last play of a half is done much like a defensive audible."));
	script.Add(
		S::Section33_4, LessonRow("We can draw a face-down card from our deck, or play our saved audible."));
	// This warning depends on which card is the saved audible. The row does not check it, so a
	// different saved card would make the advice wrong.
	script.Add(S::Section33_5, LessonRow("Our saved audible would give New England an instant touchdown."));
	script.Add(
		S::Section33_6, LessonRow("Play the the top card of our deck here and let's see what happens."));
}

// Explains the card drawn at the end of lesson 33. The mismatch, the pass and its direction are
// all fixed text, so the order of the deck must keep producing a Run defense against a pass.
void AddLesson34(TutorialScript &script)
{
	script.Add(S::Section34_1,
		LessonRow("The card we drew doesn't fit: it has a Run defense, and New England is passing.")
			.Layout(D::PlayPreview1)
			.NavButtons(true));
	script.Add(S::Section34_2, LessonRow("New England uses its long 30-yard pass to our right."));
	script.Add(S::Section34_3,
		LessonRow("Because of the play-call mismatch, New England draws for bonus yards: the top card of the "
				  "action deck gives the result."));
	script.Add(S::Section34_4,
		LessonRow("Bonus yards run from 5 yards all the way to an automatic touchdown, about 15 yards on "
				  "average."));
	script.Add(S::Section34_5,
		LessonRow(
			"Action cards have separate bonus-yardage areas for run plays and pass plays, of roughly equal "
			"size."));
	// The smallest bonus of 5 yards on top of the 30-yard pass makes 35, so the sentence holds
	// while 35 yards reach the end zone. Normal play is switched on only as this step is left,
	// which keeps the controls held until the explanation is over and then lets the player go on
	// with the play.
	script.Add(S::Section34_6, LessonRow("Here, even the smallest bonus draw gives New England a touchdown.")
								   .OnLeave(LessonKit::NormalPlayOn()));
}

// The lead by a field goal is stated, not calculated. The draft numbers must balance: 15 cards
// plus 5 drafted minus 5 dropped gives 15 again.
void AddLesson35(TutorialScript &script)
{
	script.Add(S::Section35_1,
		LessonRow("What an exciting half! We lead by a field goal.").Layout(D::Hands).NavButtons(true));
	script.Add(S::Section35_2, LessonRow("Now comes the halftime draft."));
	script.Add(S::Section35_3,
		LessonRow(
			"Each team drafts 5 new players, then drops 5 to bring its deck back to the regulation 15."));
	script.Add(S::Section35_4, LessonRow("Then the second half decides the winner."));
}

// The direction of the play the notice has selected, as the enumeration spells it.
std::string SelectedDirection(const TutorialScriptedDialog &dialog)
{
	// The notice is reached through the match controller, not through the dialog's own reference
	// to it. Without a controller the pointer is null, and the next statement copes with that.
	const ResolvePlayNotify *notice = dialog.gameControl ? dialog.gameControl->resolvePlayNotify : nullptr;
	// Without a notice the direction falls back to Middle, so the sentence built from it still has
	// a word in that place. The name is copied into a string so that it can be joined to the text.
	return std::string(CardContentNames::Name(
		notice ? notice->userPlayDirectionChoice : OffensivePlay::PlayDirection::Middle));
}

// Either side may be defending when this lesson opens, unlike the lessons above with their fixed
// situations. Rows 2 to 4 therefore choose their wording by who defends, while the first row and
// the last two suit both sides.
void AddHelmetDefenseLesson(TutorialScript &script)
{
	script.Add(S::HelmetDefense_1,
		LessonRow(
			"There haven't been many play-call mismatches so far, and this one shows off Helmet Defense.")
			.Layout(D::PlayPreview2)
			.NavButtons(true));
	// The first text is used when the human player defends and speaks of our card; the second is
	// for New England defending. A change to the rule has to be made in both.
	script.Add(S::HelmetDefense_2,
		LessonRow::Either(LessonRow::HumanDefends,
			"On the defensive side of things, when there is a playcall mismatch, the defensive play is "
			"ignored completely so the defensive effect on our card will not be used.",
			"On the defensive side of things, when there is a playcall mismatch, the defensive play is "
			"ignored "
			"completely so the defensive effect on New England's card will not be used."));
	script.Add(
		S::HelmetDefense_3, LessonRow::Either(LessonRow::HumanDefends,
								"We do, however, get to make use of something called Helmet Defense.",
								"They do, however, get to make use of something called Helmet Defense."));
	// Either takes two finished texts, but this sentence also needs the direction selected in the
	// notice, so it is put together from the dialog when the function is called. With Middle
	// selected and the human attacking it begins "We are running a play to our Middle and their
	// card".
	script.Add(S::HelmetDefense_4, LessonRow::Variant([](TutorialScriptedDialog &dialog) {
		const std::string direction = SelectedDirection(dialog);
		return std::optional<TutorialStep>(LessonRow(
			LessonRow::HumanDefends(dialog) ? "They are running a play to their " + direction
												  + " and our card happens to have a helmet in that area of "
													"the field. The helmet allows us "
													"to subtract yards from the offensive yardage."
											: "We are running a play to our " + direction
												  + " and their card happens to have a helmet in that area "
													"of the field. The helmet allows "
													"them to subtract yards from the offensive yardage."));
	}));
	// Example: two helmets in the area take off 2 times 5, so a 30-yard play gains 20. Helmets in
	// other areas do not count.
	script.Add(S::HelmetDefense_5,
		LessonRow(
			"A card can have more than one helmet in an area. Helmet Defense subtracts 5 yards for each "
			"helmet in the area that the offense's play uses."));
	script.Add(S::HelmetDefense_6,
		LessonRow(
			"Helmet Defense usually comes only after a play-call mismatch, when the defense's play is not "
			"used at all. PREVENT and GOAL LINE DEFENSE cards allow it too."));
}

}  // namespace

// Each function adds whole lessons under states of their own, and none of them relies on rows
// added by another. The helmet lesson is not tied to the end of the half like the other four; its
// text fits any play with a mismatch.
void EndOfHalfLessons::Add(TutorialScript &script)
{
	AddLesson32(script);
	AddLesson33(script);
	AddLesson34(script);
	AddLesson35(script);
	AddHelmetDefenseLesson(script);
}

}  // namespace gridiron
