// EndOfGameLessons.cpp
#include "tutorial/EndOfGameLessons.h"

#include "core/GameControl.h"
#include "table/TutorialLessons.h"
#include "tutorial/LessonKit.h"
#include "tutorial/LessonRow.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <optional>

namespace gridiron {

namespace {

using S = TutorialStates;
using D = TutorialDisplay;
using Players = GameControl::Players;

// Every lesson's first step shows Next and Prev: a lesson that opens at an event, or later than
// its usual moment, may follow one whose last step waited for a move with them hidden.

constexpr const char *kDrawAfterSixCards =
	"If the game is still tied after 6 cards, then the game ends as a draw. In the playoffs though, overtime "
	"continues until there is a winner.";

// These are two lessons that start at different states. Nothing here looks at the score, so
// whoever opens the lesson picks win or loss by the state it starts from. Only the first row of
// each sets a layout and the buttons; the second changes nothing but the text.
void AddGameOverLessons(TutorialScript &script)
{
	script.Add(S::DoSectionGameOverWin_1,
		LessonRow("Fine game, Coach! That's a great pre-season win.").Layout(D::Hands).NavButtons(true));
	script.Add(S::DoSectionGameOverWin_2, LessonRow("You're ready to coach a team through a full season."));

	// This wording is fixed and takes a halftime lead for granted, as lesson 35 announces one. If
	// the practice match can reach halftime differently, both texts have to change together.
	script.Add(S::DoSectionGameOverLoss_1,
		LessonRow("We couldn't hold our halftime lead, and this pre-season game is lost.")
			.Layout(D::Hands)
			.NavButtons(true));
	script.Add(S::DoSectionGameOverLoss_2,
		LessonRow("Running through the tutorial again before a full season may help."));
}

// The tour's step after a turned card: entered by Prev, the next card has replaced it, so the
// close-up layout and the turned card come back.
TutorialStep::Action TurnedCardBack(int cardId)
{
	// The card number is bound while the script is being built, long before Prev is pressed. It
	// must be the number given to Card() in the row that opened that card's part of the tour; the
	// second argument asks for the turned side.
	return LessonKit::CloseUpAgain(TutorialStep::Card(cardId), true);
}

// The cards follow one pattern: a row names the card, the next row usually turns it, and the
// remaining rows talk about it without naming it again. A card therefore stays up until a later
// row replaces it, and this is why only the last row before a new card needs a rewind action.
void AddCardTour(TutorialScript &script)
{
	script.Add(S::CardTour_1,
		LessonRow(
			"Before you coach a full season on your own, let me show you a few special plays that may not "
			"have come up in this game.")
			.Layout(D::Hands)
			.NavButtons(true));

	script.Add(S::CardTour_2, LessonRow("DEAN ARLINGMOOR of Dallas has a special MOJO offensive play.")
								  .Layout(D::CardCloseup)
								  .Card(20));
	script.Add(S::CardTour_2_2,
		LessonRow(
			"A card with an offensive MOJO bonus gains extra yards when the condition on the card is true.")
			.Turned());
	// Example: Next from here leads to CardTour_4, which puts up card 76. Prev then returns to
	// this text about card 20, so the action has to bring card 20 back, already turned.
	script.Add(S::CardTour_3,
		LessonRow(
			"The MOJO condition mostly asks whether the last play of the current drive was a run or a pass.")
			.OnRewind(TurnedCardBack(20)));

	script.Add(
		S::CardTour_4, LessonRow("BO LINDQVIST of Indianapolis has a HAIL MARY offensive play.").Card(76));
	script.Add(S::CardTour_4_2, LessonRow("A HAIL MARY scores a long touchdown in one play.").Turned());
	script.Add(S::CardTour_5,
		LessonRow(
			"Hail Marys are usually easy for the defense to stop, so they are best played late in the half "
			"or kept as a saved audible.")
			.OnRewind(TurnedCardBack(76)));

	script.Add(S::CardTour_6, LessonRow("CASEY VERMONTE of Tennessee has a NO HUDDLE Offense.").Card(75));
	script.Add(S::CardTour_6_2,
		LessonRow("NO HUDDLE plays the offense on this card against the defense of the opponent's last card "
				  "played.")
			.Turned());
	// This row and the next need no rewind action, because card 75 is still the one on show when
	// Prev comes back to them from a later row.
	script.Add(
		S::CardTour_7, LessonRow("The opponent then does not play a card for defense as he normally would."));
	script.Add(S::CardTour_8,
		LessonRow(
			"After the play, the opponent plays a card for his next offensive play, and its defensive part "
			"is ignored."));
	// This is the last row about card 75. Prev from CardTour_11 arrives with card 89 on show, so
	// 75 is restored here.
	script.Add(S::CardTour_10,
		LessonRow("The special effect is ignored, and the card is played normally, when the opponent has no "
				  "card in "
				  "his current drive, or when a face-down NO HUDDLE card is drawn from your own deck for an "
				  "offensive audible.")
			.OnRewind(TurnedCardBack(75)));

	script.Add(S::CardTour_11, LessonRow("ALMA RUSKIN has a QB SNEAK.").Card(89));
	script.Add(S::CardTour_11_2,
		LessonRow(
			"A QB SNEAK is a quick way to a touchdown when the offense is already close to the end zone.")
			.Turned());
	script.Add(S::CardTour_12,
		LessonRow("Only a GOAL LINE STAND with matching helmets keeps a QB SNEAK from scoring.")
			.OnRewind(TurnedCardBack(89)));

	// Card 66 is the last of the tour. No later row of the tour replaces it, so none of the rows
	// that follow carries a rewind action.
	script.Add(S::CardTour_13, LessonRow("REX DUVALLE of Denver has a PICK 6 defensive play").Card(66));
	script.Add(S::CardTour_13_2,
		LessonRow("PICK and SCOOP defensive plays end the opponent's drive and force a reset."));
	script.Add(S::CardTour_14,
		LessonRow("They may also give the defense an instant touchdown or a field-goal try."));
	script.Add(
		S::CardTour_15, LessonRow("And the offense may not call an offensive audible to escape them."));
}

// It is handed to the row as a function, since no dialog or match is at hand while the script is
// being built. The answer comes from the match whose dialog is passed in.
bool ScoresLevel(TutorialScriptedDialog &dialog)
{
	// A missing controller counts as not level, which selects the "Let's pretend" wording. With 14
	// to 14 the result is true and the real tie is announced; with 17 to 14 it is false.
	return dialog.gameControl && dialog.gameControl->player1Score == dialog.gameControl->player2Score;
}

// Asks whether the second-round lesson has been completed, so that the closing lesson can leave
// out what that one has already explained.
bool Overtime4Shown(TutorialScriptedDialog &dialog)
{
	return dialog.IsCompleted(TutorialLesson::LessonOvertime4);
}

void AddOvertimeLessons(TutorialScript &script)
{
	// The card tour ends with card 66 on show and has no row that takes it away. HideCard clears
	// such a leftover before the hands are shown.
	script.Add(S::Overtime1_1,
		LessonRow(
			"One final lesson: overtime. I don't want you to lose a playoff game for want of knowing how it "
			"works.")
			.Layout(D::Hands)
			.NavButtons(true)
			.HideCard());
	script.Add(S::Overtime1_2,
		LessonRow::Either(ScoresLevel,
			"This game has ended in a tie, so we need to go to overtime to get a winner.",
			"Let's pretend that New England had managed to tie the game on their last play."));

	// The overtime rules form a lesson of their own, so the layout and buttons are set again
	// instead of being taken over from the introduction. The numbers in these rows are plain text
	// and do not follow the game's rules if those are changed.
	script.Add(S::Overtime2_1,
		LessonRow("In overtime, each team is dealt 3 cards.").Layout(D::Hands).NavButtons(true));
	script.Add(S::Overtime2_2, LessonRow("Drives start from the 30-yard line instead of the 45."));
	script.Add(S::Overtime2_3, LessonRow("There are no audibles, field goals or injuries."));
	script.Add(
		S::Overtime2_4, LessonRow("Cards are resolved at the same time, rather than one after the other."));
	script.Add(S::Overtime2_5,
		LessonRow(
			"In normal play the defending coach always knew what the offense was trying to do. In overtime "
			"he doesn't."));
	script.Add(
		S::Overtime2_6, LessonRow("Each side chooses one card, and both are revealed at the same time."));
	script.Add(S::Overtime2_7,
		LessonRow(
			"The offense on each card is played against the defense of the card the opponent played with "
			"it."));
	script.Add(S::Overtime2_8,
		LessonRow(
			"After both plays, if one team has scored a touchdown and the other has not, the game ends at "
			"once."));
	script.Add(S::Overtime2_9, LessonRow("Go ahead and try to win this game in overtime."));

	// The whole step is made by the function, so the layout and buttons have to be set inside it.
	// It returns a step in every case; the optional is there because a variant may also return
	// none.
	script.Add(S::Overtime3_1, LessonRow::Variant([](TutorialScriptedDialog &dialog) {
		// The controller is tested first, so the scores are not read without one and the text
		// falls back to the "Nice try" wording. Player 1 has to be strictly ahead: 27 to 20 counts
		// as won.
		const bool won = dialog.gameControl
						 && dialog.gameControl->GetScore(Players::Player1)
								> dialog.gameControl->GetScore(Players::Player2);
		return std::optional<TutorialStep>(
			LessonRow(won ? "Excellent! Nice win." : "Nice try, but New England has won this experiment.")
				.Layout(D::Hands)
				.NavButtons(true));
	}));
	// After a second round these two were said there already.
	script.Add(
		S::Overtime3_2, LessonRow::Unless(Overtime4Shown,
							"During the regular season, overtime will last at most 2 rounds of 3 cards."));
	script.Add(S::Overtime3_3, LessonRow::Unless(Overtime4Shown, kDrawAfterSixCards));
	// The farewell has no condition, so the lesson ends with it whether or not the two rows above
	// were left out.
	script.Add(S::Overtime3_4,
		LessonRow(
			"That's all I have to teach you. Have fun, pick a team, play a full season and try to reach the "
			"Vantor Bowl!"));

	script.Add(S::Overtime4_1,
		LessonRow("The game is still tied after 3 cards, so another round with 3 more cards follows.")
			.Layout(D::Hands)
			.NavButtons(true));
	// Shares its sentence with Overtime3_3, so both lessons state the same limit: 2 rounds of 3
	// cards make the 6 cards it names.
	script.Add(S::Overtime4_2, LessonRow(kDrawAfterSixCards));
}

}  // namespace

// This only registers rows; no lesson is opened here. Each row is filed under its own state, and
// no state is used twice across the three groups, so a new row needs a state that none of them has
// taken.
void EndOfGameLessons::Add(TutorialScript &script)
{
	AddGameOverLessons(script);
	AddCardTour(script);
	AddOvertimeLessons(script);
}

}  // namespace gridiron
