// InjuryPenaltyAudibleLessons.cpp
// Lessons 12 to 19: the injury mark and the action deck, the injury and penalty checks, the
// replacement of an injured player (card 25, HELENA ST. MARLOW, by card 95, GORDON
// BRISKMAN) and the first offensive audible at the last play of the first drive.
#include "tutorial/FirstHalfLessons.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "table/DialogSteps.h"
#include "table/InjuryDraftPool.h"
#include "tutorial/LessonKit.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

namespace gridiron {

namespace {

using S = TutorialStates;
using D = TutorialDisplay;
using Nav = TutorialStep::NavButtons;
// Fills the lesson script with the rows on injuries, penalties, the replacement of a player and
// the first offensive audible. Rows of kind Action hide the navigation buttons and wait for the
// match to reach a condition; the row after each of them shows the buttons again. For the
// replacement, the condition is read from player 1's in-play pile, not from a click, so it also
// holds when the player acted before the coach asked. The same test decides whether the suggested
// card is still enlarged.
constexpr auto kAction = TutorialStep::Kind::Action;

// Compared with the top of the in-play pile, so this must be the card that the scripted injury
// really strikes, not just the one named in the text.
constexpr int kInjured = 25;
// Used to find the card to enlarge; the test for a finished replacement does not look at it.
constexpr int kReplacement = 95;

// The replacement takes the injured card off the top of player 1's in-play pile.
bool InjuredReplaced(TutorialScriptedDialog &dialog)
{
	GameControl *control = dialog.gameControl.Get();
	// The cast gives null when the pile is missing or is not a Deck, so one null check below
	// covers these cases and a missing game control.
	const auto *pile =
		control ? dynamic_cast<const Deck *>(control->GetInPlayDiscards(GameControl::Players::Player1))
				: nullptr;
	// Without a pile the answer is true, so that the waiting step passes on instead of holding the
	// lesson forever. With one, the answer turns true as soon as a card other than 25 is on top,
	// whichever replacement was taken. The test therefore has meaning only once the injured card
	// lies on top; asked earlier, it would already be true.
	return !pile || pile->GetTopCardId() != kInjured;
}

// Enlarges the replacement the coach names, unless the player has already made a replacement.
void PointAtReplacement(TutorialScriptedDialog &dialog)
{
	if(InjuredReplaced(dialog))
		return;
	// The pool or the card in it may be absent. Then nothing is enlarged, but the step still waits
	// for the replacement, since its condition depends on the pile alone.
	PlayerHand *pool = dialog.gameControl ? dialog.gameControl->injuryDraftPool : nullptr;
	if(DeckCard *card = pool ? pool->GetCardForId(kReplacement) : nullptr)
		LessonKit::Scale(card->GetObject(), LessonKit::kEnlarge);
}

void AddInjuryChecks(TutorialScript &script)
{
	script.Add(
		S::Section12_1, {.text = "Some cards carry a big white exclamation mark (or an upside-down letter i) "
								 "next to the player's field-goal kicking rating.",
							.layout = D::PlayPreview1});
	script.Add(
		S::Section12_2, {.text = "That mark means the player is injury-prone: they may be knocked out of the "
								 "game after their offensive play is resolved."});
	// The limit is strict: a play stopped at 0 yards brings no injury draw, even for a marked
	// player.
	script.Add(
		S::Section12_3, {.text = "When such a player has gained more than 0 yards, a card is drawn from the "
								 "action deck automatically at the end of the play to check for an injury."});
	script.Add(
		S::Section12_4, {.text = "The action deck has 30 cards. It decides field-goal attempts, penalties, "
								 "injuries and bonus yards for run and pass plays."});
	script.Add(S::Section12_4_2, {.text = "The action deck is reshuffled at the start of every half."});
	// The player has to run the play here, so normal play is on from entry, and the step ends when
	// the play resolution is gone. The next row can then speak of a draw that has already taken
	// place.
	script.Add(S::Section12_5,
		{.kind = kAction,
			.text = "Hit Continue to advance the game and run this New England offensive play.",
			.navButtons = Nav::Hide,
			.enableNormalPlay = true,
			.until = LessonKit::PlayResolutionGone()});

	script.Add(
		S::Section13_1, {.text = "The action card has been drawn and there's no injury: New England's NADIA "
								 "PRESCOTT stays in the game.",
							.layout = D::SelectAudibleRight,
							.navButtons = Nav::Show});
}

void AddPenaltyChecks(TutorialScript &script)
{
	script.Add(
		S::Section14_1, {.text = "The offensive part of the last card we played, DESMOND KARLE, is now the "
								 "second play of our drive.",
							.layout = D::PlayPreview2,
							.navButtons = Nav::Show});
	// NO GAIN sets the gain to 0 whatever the run is worth, unlike MINUS, which could leave a
	// rest.
	script.Add(
		S::Section14_2, {.text = "New England has just played a NO GAIN defence that will stop the run on "
								 "Karle's card."});
	script.Add(
		S::Section14_3, {.text = "See the yellow flag on the left-hand side of New England's defensive card?",
							.layout = D::SelectAudibleRight});
	// The flag alone is not enough: without a perfect match of the two play calls, no penalty draw
	// follows from it.
	script.Add(S::Section14_3_2,
		{.text = "The flag means a penalty may be called whenever this defensive play is run "
				 "against a perfect match of the offence's play call."});
	script.Add(S::Section14_4,
		{.text = "A penalty is decided the same way as an injury: by a draw from the action deck."});
	// With 30 cards in the action deck, 40% comes to about 12 cards, and an even split between the
	// sides, as the next row tells it, to about 6 for each.
	script.Add(S::Section14_5, {.text = "A penalty is called about 40% of the time."});
	script.Add(
		S::Section14_5_2, {.text = "A penalty on the defence is about as likely as one on the offence."});
	// Waits in the same way as 12_5, so that lesson 15 opens on the result of the draw.
	script.Add(S::Section14_5_3, {.kind = kAction,
									 .text = "Press Run Play to continue.",
									 .navButtons = Nav::Hide,
									 .enableNormalPlay = true,
									 .until = LessonKit::PlayResolutionGone()});

	script.Add(
		S::Section15_1, {.text = "The action card has been drawn, and there's no penalty on this play.",
							.navButtons = Nav::Show});
}

void AddInjuryReplacement(TutorialScript &script)
{
	script.Add(
		S::Section16_1, {.text = "This is the second injury check of the game.", .navButtons = Nav::Show});
	script.Add(S::Section16_1_2,
		{.text = "The first check found no injury, but this draw has knocked a player out of "
				 "the game.",
			.navButtons = Nav::Show});
	script.Add(S::Section16_2,
		{.text = "Our offensive player HELENA ST. MARLOW is out of the game, and we must choose "
				 "a replacement for her."});

	// From here to the choice the coach talks while the replacement cards can already be taken, so
	// these rows must not rely on the choice being still open.
	script.Add(
		S::Section16B_1, {.text = "We may choose one of 3 replacement players drawn from the play deck.",
							 .layout = D::Top,
							 .navButtons = Nav::Show});
	script.Add(S::Section16B_2,
		{.text = "The players in the play deck serve both teams: for injury replacements and "
				 "for the halftime draft."});
	// The replacement cards stay free while the lesson talks, so the player may have made the
	// replacement already: then there is no card to enlarge and the step passes on at once.
	script.Add(S::Section16B_3, {.kind = kAction,
									.text = "Choose GORDON BRISKMAN as the replacement. He is a good "
											"defensive card that has 2 areas of the "
											"field covered by helmets and a strong NO GAIN play type.",
									.navButtons = Nav::Hide,
									.onEnter = PointAtReplacement,
									.until = InjuredReplaced});
	// Offers the way forward alone: the replacement is done, and going back to 16B_3 would find
	// its condition already true.
	script.Add(S::Section16B_4,
		{.text = "Good choice! GORDON BRISKMAN is on our team now, and you may see him again "
				 "in the second half.",
			.navButtons = Nav::Show,
			.nextOnly = true});
}

void AddFirstOffensiveAudible(TutorialScript &script)
{
	// Prev is offered on this first step: it closes the dialog with the lesson unfinished.
	script.Add(S::Section17_1, {.text = "We're at the 35-yard line with the last play of the drive. A "
										"touchdown needs a gain of 35 yards "
										"or more.",
								   .layout = D::PlayPreview1,
								   .navButtons = Nav::Show,
								   .onEnter = [](TutorialScriptedDialog &dialog) {
									   DialogSteps::SetInteractable(dialog.prevButton, true);
								   }});
	// Even without the defence, 25 yards from the 35-yard line would stop at 10, short of the 35
	// yards a touchdown needs.
	script.Add(
		S::Section17_2, {.text = "The 25-yard run on CLIVE ASHCOMB's card has been cancelled by a good New "
								 "England defensive play."});
	// Normal play must be on while this step waits, because it ends through the player's own press
	// of the audible button.
	script.Add(S::Section17_3, {.kind = kAction,
								   .text = "Let's try something else. Press the Offensive Audible button.",
								   .navButtons = Nav::Hide,
								   .enableNormalPlay = true,
								   .until = LessonKit::OffensiveAudibleChosen()});

	// Follows directly on the button press and shows the navigation buttons again, so the screen
	// is explained before the player may choose on it.
	script.Add(S::Section18_1,
		{.text = "This screen shows New England's defensive play, with our saved audible card "
				 "on one side and our face-down deck, still holding 4 cards, on the other.",
			.layout = D::SelectAudible,
			.navButtons = Nav::Show});
	script.Add(S::Section18_2,
		{.text = "For the audible we may play the saved card or draw the top card of the deck."});
	script.Add(S::Section18_3,
		{.text = "Against this Run defence, our saved card is no better than the play it would replace."});
	// Leaving the lesson's last step hands the audible choice back to the player.
	script.Add(S::Section18_4,
		{.text = "Let's draw a face-down card from the deck instead.", .onLeave = LessonKit::NormalPlayOn()});

	// The drawn card gains 0 as well, so the ball stays at the 35-yard line, from which lesson 20
	// tries the field goal.
	script.Add(
		S::Section19_1, {.text = "MARTIN OAKRIDGE is another run offence, and New England answers every run "
								 "with NO GAIN.",
							.layout = D::PlayPreview1});
	script.Add(S::Section19_2, {.text = "There will be no touchdown on this play."});
	// One audible has been spent, 3 - 1 = 2; the draw from the deck counts just as the saved card
	// would have.
	script.Add(S::Section19_3, {.text = "On the scoreboard our audible count has gone from 3 to 2."});
	script.Add(S::Section19_4, {.text = "Each team has 3 audibles per half, offensive or defensive."});
}

}  // namespace

// Adds the four groups in the order the match reaches them: the checks come before the injury that
// needs a replacement, and the audible closes the drive.
void FirstHalfLessons::AddInjuriesPenaltiesAndAudibles(TutorialScript &script)
{
	AddInjuryChecks(script);
	AddPenaltyChecks(script);
	AddInjuryReplacement(script);
	AddFirstOffensiveAudible(script);
}

}  // namespace gridiron
