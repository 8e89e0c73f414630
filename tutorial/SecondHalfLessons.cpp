// SecondHalfLessons.cpp
#include "tutorial/SecondHalfLessons.h"

#include "tutorial/LessonKit.h"
#include "tutorial/LessonRow.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

namespace gridiron {

namespace {

using S = TutorialStates;
using D = TutorialDisplay;

// Every lesson's first step shows Next and Prev: a lesson that opens at an event, or later than
// its usual moment, may follow one whose last step waited for a move with them hidden.

void AddSafetiesLesson(TutorialScript &script)
{
	script.Add(
		S::Safeties_1, LessonRow("Now let's talk about safeties.").Layout(D::PlayPreview1).NavButtons(true));
	script.Add(
		S::Safeties_2, LessonRow("There are three ways to score: touchdowns, field goals and safeties."));
	script.Add(S::Safeties_3,
		LessonRow(
			"You have already seen touchdowns and field goals in this game: they are worth 7 and 3 points."));
	script.Add(S::Safeties_4,
		LessonRow(
			"A safety is worth 2 points. It happens when the defense pushes the offense back to its own "
			"55-yard line or further."));
	script.Add(S::Safeties_5, LessonRow::Either(LessonRow::HumanDefends, "Here, we are threatening a safety.",
								  "Here, New England is threatening a safety."));
	script.Add(S::Safeties_6, LessonRow::Either(LessonRow::HumanDefends,
								  "If this play stands, as is, we would get 2 points and a 10 yard bonus on "
								  "our own field. New England "
								  "would Reset back to their 45 yard line.",
								  "If this play stands, as is, New England would get 2 points and a 10 yard "
								  "bonus on their field. We "
								  "would Reset back to our 45 yard line."));
	script.Add(S::Safeties_7,
		LessonRow("Safeties are hard to get, because the offense will often call an audible to escape."));
}

void AddDraftLessons(TutorialScript &script)
{
	script.Add(
		S::DraftIntro_1, LessonRow("At halftime both teams get to adjust their line-ups for the second half.")
							 .Layout(D::Hands)
							 .NavButtons(true));
	script.Add(S::DraftIntro_2,
		LessonRow(
			"Each team chooses 5 new cards. The draftable cards are grouped in 2 sets of 6, and the set in "
			"use alternates with each pick."));
	script.Add(S::DraftIntro_3,
		LessonRow(
			"The players available are in the middle of the screen, and the drafting team's hand is at the "
			"bottom."));
	script.Add(S::DraftIntro_4, LessonRow("To draft a player, drag it from the middle into the hand."));
	script.Add(S::DraftIntro_5,
		LessonRow(
			"The base game holds 35 players, used for injury replacements and for the halftime draft."));
	script.Add(
		S::DraftIntro_6, LessonRow("Only about 12 of those 35 are used in a game, so games differ a lot."));
	script.Add(S::DraftIntro_7,
		LessonRow(
			"Further card sets add more teams and more free-agent players who can appear at halftime."));
	script.Add(
		S::DraftIntro_8, LessonRow("We went first in the first half, so New England chooses first now."));

	script.Add(S::DraftStrategy_1,
		LessonRow("There are many ways to approach this draft. I'll give you my view, then you pick our "
				  "second-half line-up.")
			.Layout(D::Hands)
			.NavButtons(true));
	script.Add(
		S::DraftStrategy_2, LessonRow("We lead by 3 points, so I would go for good defensive players."));
	script.Add(S::DraftStrategy_3,
		LessonRow("Covering the field with lots of helmets should keep New England from running the plays it "
				  "wants."));
	script.Add(S::DraftStrategy_4,
		LessonRow("Any player with helmets in 2 or more areas of the field is worth considering."));
	// Leaving by Next or Prev hands the draft pool back to the player.
	script.Add(S::DraftStrategy_5,
		LessonRow("Go ahead and choose our 5 new players.").OnLeave(LessonKit::NormalPlayOn()));

	script.Add(S::DoSectionDraftDiscards_1,
		LessonRow("The drafting is over. Now some players must be cut.").Layout(D::Hands).NavButtons(true));
	script.Add(S::DoSectionDraftDiscards_2,
		LessonRow("Our hand holds 20 cards, and it must come down to 15 before the second half can start."));
	script.Add(S::DoSectionDraftDiscards_3,
		LessonRow("My advice: drop every player whose defensive helmets cover only 1 area of the field."));
	script.Add(S::DoSectionDraftDiscards_4,
		LessonRow("Then, if more cuts are needed, drop a player whose defensive play is a MINUS."));
}

void AddSecondHalfStartLesson(TutorialScript &script)
{
	script.Add(S::SecondHalfStart_1,
		LessonRow("The second half is about to start.").Layout(D::Hands).NavButtons(true));
	script.Add(S::SecondHalfStart_2,
		LessonRow(
			"I'll still recommend cards, but I won't insist any more, and I'll only step in when something "
			"interesting happens that we haven't covered."));
	script.Add(S::SecondHalfStart_3, LessonRow("New England plays first this half. Good luck, Coach!"));
}

}  // namespace

void SecondHalfLessons::Add(TutorialScript &script)
{
	AddSafetiesLesson(script);
	AddDraftLessons(script);
	AddSecondHalfStartLesson(script);
}

}  // namespace gridiron
