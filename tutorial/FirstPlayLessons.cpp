// FirstPlayLessons.cpp
// Lessons 6, 7, 9, 10 and 11: the parts of a card before the first play, the first matchup
// (San Francisco's SAMSON VOSKUIL against New England's card 39, NADIA PRESCOTT), the field
// position it gains, and the first defensive answer, card 5 (DESMOND KARLE). Lesson 10 runs
// straight on into lesson 11, whose End closes both.
#include "tutorial/FirstHalfLessons.h"

#include "core/DeckCard.h"
#include "engine/FingerSelectable.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "table/PlayerHand.h"
#include "tutorial/LessonKit.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <memory>

namespace gridiron {

namespace {

using S = TutorialStates;
using D = TutorialDisplay;
using CloseUp = TutorialStep::CloseUp;
using Nav = TutorialStep::NavButtons;
// Fills the lesson script with the rows from the parts of a card to the first defensive answer.
// The rows run later, one step at a time; going back is covered by onRewind actions, which restore
// the view wherever the following step has changed it. The search for the pass defence needs more
// than a row: three actions made from one PassDefenceChoice share a small state, which is set up
// on entry, polled while waiting and cleared on leaving. Hand zoom is switched off when that
// search begins and comes back only when step 11_1 is left.
constexpr auto kAction = TutorialStep::Kind::Action;

constexpr int kFirstAnswer = 39;  // New England's first card
// Serves both the search in 10_5 and the close-ups of lesson 11, whose texts name the player, so
// number and texts must change together.
constexpr int kPassDefence = 5;   // the one card of the hand that holds it to 0 yards

// Finds the card in the human player's hand afresh at each call. The result is null when the card
// is not there or has no such component, and the caller must check for that.
engine::FingerSelectable *PassDefenceSelectable(TutorialScriptedDialog &dialog)
{
	DeckCard *card = LessonKit::HumanHandCard(dialog, kPassDefence);
	return card ? card->GetObject().GetComponent<engine::FingerSelectable>() : nullptr;
}

// The search ends once the player has touched the pass defence and let it go: the praise then
// follows the choice, rather than opening under a card still held that goes back to the hand
// when released. The touch is heard from the card itself, so a tap within one frame counts.
// Tapping opens no zoom window meanwhile.
class PassDefenceChoice {
public:
	// Runs on entering the search step. The returned action holds its own copy of the shared
	// pointer instead of this object, because the PassDefenceChoice is a local that is gone before
	// the step is reached.
	TutorialStep::Action Listen() const
	{
		return [touch = touch](TutorialScriptedDialog &dialog) {
			LessonKit::SetHandZoom(dialog, false);
			// Clears what an earlier visit may have left before listening again. Otherwise a
			// second handler would be added beside the old one, and a touched flag still set would
			// let Made succeed at once.
			Forget(*touch);
			// The card has to be in the hand by now: without it no handler is added, and Made
			// stays false.
			if(engine::FingerSelectable *card = PassDefenceSelectable(dialog))
			{
				touch->card = *card;
				// The handler shares the same Touch, which keeps it valid for as long as the card
				// can call it. The returned number is kept because removing the handler needs it.
				touch->handler = card->AddSelectHandler([touch](engine::Finger &) { touch->touched = true; });
			}
		};
	}
	// True only after a touch and a release. Before the touch, touched is false; while the card is
	// held, touched is true but IsSelected blocks the result; once it is let go, both parts agree.
	// A card that no longer exists counts as let go, so the lesson cannot hang on it.
	TutorialStep::Condition Made() const
	{
		return [touch = touch](TutorialScriptedDialog &) {
			return touch->touched && !(touch->card && touch->card->IsSelected());
		};
	}
	// Runs on leaving the step. It also resets touched, so Made would turn false again and must
	// have been asked before.
	TutorialStep::Action Stop() const
	{
		return [touch = touch](TutorialScriptedDialog &) { Forget(*touch); };
	}

private:
	// The one state behind all three actions; handler means something only while card is set.
	struct Touch {
		engine::Ref<engine::FingerSelectable> card;
		int handler = 0;
		bool touched = false;
	};
	// The handler is removed before the fields are wiped, since its number would be lost
	// otherwise. An empty Touch passes through unharmed: its card is null, so no removal is tried
	// with the default 0.
	static void Forget(Touch &touch)
	{
		if(engine::FingerSelectable *card = touch.card.Get())
			card->RemoveHandler(touch.handler);
		// Resets the contents but keeps the object, so the actions that share it go on seeing the
		// same state.
		touch = {};
	}

	// Copies of a PassDefenceChoice share this Touch too. The const methods can still change it,
	// because only the pointer is const in them.
	std::shared_ptr<Touch> touch = std::make_shared<Touch>();
};

void AddCardAnatomy(TutorialScript &script)
{
	script.Add(S::Section6_1,
		{.text = "The first half starts now. Each team starts its drive on the 45-yard line and "
				 "has 4 plays to reach the other team's end zone."});
	// The next step switches to the close-up, and this row has no layout of its own, so coming
	// back must restore the hands explicitly.
	script.Add(S::Section6_2,
		{.text = "Let's take a closer look at the cards again.", .onRewind = LessonKit::Layout(D::Hands)});
	script.Add(S::Section6_3, {.text = "The top part of a card holds its defensive play.",
								  .layout = D::CardCloseup,
								  .closeUp = CloseUp::Show,
								  .closeUpCard = LessonKit::HeadOfHand()});
	script.Add(
		S::Section6_8, {.text = "Besides the play type, the helmets show the areas of the field where the "
								"defensive play works."});
	script.Add(
		S::Section6_9, {.text = "The defensive action box says what the play does when it matches the other "
								"team's offensive play."});
	script.Add(S::Section6_10, {.text = "The most common defensive effects are MINUS and NO GAIN."});
	script.Add(S::Section6_11, {.text = "NO GAIN stops the offensive play completely: it gains 0 yards."});
	// A MINUS of 20 leaves 10 of a 30-yard play, but 0 of a 15-yard one, not -5. The next step
	// turns the card over, so coming back here sets it upright again.
	script.Add(
		S::Section6_12, {.text = "MINUS takes the yards shown off the offensive play, down to a gain of 0.",
							.onRewind = [](TutorialScriptedDialog &dialog) { dialog.NormalCardCloseup(); }});
	script.Add(S::Section6_13,
		{.text = "The bottom part of a card holds its offensive play.", .closeUp = CloseUp::Turned});
	script.Add(S::Section6_14,
		{.text = "Just as on defence, brown means Run, blue means Pass and purple means Maul."});
	script.Add(S::Section6_15, {.text = "The footballs show the areas of the field that the play attacks."});
	script.Add(
		S::Section6_16, {.text = "The offensive action box holds the play's yardage, and sometimes a special "
								 "offensive key word."});
	// The following step returns to the hands, so the close-up has to be opened again for a player
	// who steps back.
	script.Add(
		S::Section6_17, {.text = "Text in the action boxes that isn't bold is only flavour: it has no effect "
								 "on the game.",
							.onRewind = LessonKit::CloseUpAgain(LessonKit::HeadOfHand(), false)});
	script.Add(S::Section6_17B, {.text = "We're about ready to play. Follow my advice strictly during the "
										 "1st half and then if things are "
										 "going well, you can take over for the 2nd half.",
									.layout = D::Hands});
	script.Add(S::Section6_18,
		{.text = "On the first play of a half only the offensive (bottom) part of the card you "
				 "choose is used. Let's play our first card."});
	script.Add(S::Section6_19,
		{.text = "To play a card, drag it out of your hand to the middle of the screen and drop "
				 "it on the target that shows up once the card moves."});
}

void AddFirstMatchup(TutorialScript &script)
{
	script.Add(
		S::Section7_1, {.text = "We've played San Francisco's first card, and New England has answered.",
						   .layout = D::PlayPreview1});
	script.Add(
		S::Section7_2, {.text = "The offensive part of our card is set beside the defensive part of New "
								"England's card, and the two are compared."});
	script.Add(S::Section7_3, {.text = "SAMSON VOSKUIL's card threatens a 30-yard pass to the left."});
	// Of the 30 yards, 30 - 20 = 10 remain, which moves the field position from 45 to 35 in lesson
	// 9.
	script.Add(S::Section7_4,
		{.text = "New England has called a Pass defence that takes 20 yards off a pass to the left."});
	script.Add(S::Section7_5, {.text = "The total offensive gain for our play will be 10 yards.",
								  .layout = D::PlayPreview2,
								  .navButtons = Nav::Show});
	script.Add(
		S::Section7_6, {.kind = kAction,
						   .text = "This is a good matchup for us and we don't need to call an Offensive "
								   "Audible. Press the Run Play button.",
						   .navButtons = Nav::Hide,
						   .enableNormalPlay = true,
						   .until = LessonKit::PlayResolutionGone()});

	script.Add(
		S::Section9_1, {.text = "10 yards gained! Our field position went from 45 to 35, closer to New "
								"England's end zone.",
						   .layout = D::Hands,
						   .navButtons = Nav::Show});
	script.Add(S::Section9_2,
		{.text = "On the scoreboard our field-goal value changed from X to 9. A field goal may "
				 "be tried after any play that ends 40 yards or closer to the other team's end "
				 "zone."});
	script.Add(S::Section9_3,
		{.text = "New England's value still shows X: on its 45-yard line it is out of field-goal range."});
	// At 35 the number is 9, so it would be 7 at 25 and 5 at 15.
	script.Add(
		S::Section9_4, {.text = "The 9 is the number a field-goal try must reach. It drops by 2 for every 10 "
								"yards you advance."});
	script.Add(S::Section9_5, {.text = "We'll come back to field goals later. On to the second play!"});
}

void AddFirstDefensiveAnswer(TutorialScript &script)
{
	script.Add(S::Section10_1,
		{.text = "With the second card of our drive we must, for the first time, answer one of "
				 "New England's offensive plays. Let's look at that play."});
	script.Add(S::Section10_2,
		{.text = "Normally a card's defensive play (top) is used against the other team's last "
				 "card. Once that play is resolved, the card's offensive play (bottom) becomes "
				 "the next play of your drive."});
	script.Add(
		S::Section10_3, {.text = "New England answered our first play with NADIA PRESCOTT. Now the offensive "
								 "play on the bottom of Nadia's card is used against us.",
							.onRewind = LessonKit::Layout(D::Hands)});
	// Opens the card already turned, since its offensive half at the bottom is what now counts
	// against us.
	script.Add(S::Section10_4,
		{.text = "NADIA PRESCOTT threatens a 30-yard pass to the right and a 15-yard pass up the middle.",
			.layout = D::CardCloseup,
			.closeUp = CloseUp::ShowTurned,
			.closeUpCard = TutorialStep::Card(kFirstAnswer)});
	// A tap would open the zoom window over the hand, so tapping is off until the player has
	// found the card; no drop target shows while the dialog is open, so touching plays nothing.
	const PassDefenceChoice choice;
	// All three actions must come from the same choice object; from separate ones, Made would
	// watch a Touch that no handler ever sets.
	script.Add(
		S::Section10_5, {.kind = kAction,
							.text = "Try to find a card in your hand that is a Pass Defense and also has "
									"helmets that would match up "
									"with the footballs on NADIA PRESCOTT's offensive plays.",
							.layout = D::Hands,
							.navButtons = Nav::Hide,
							.onEnter = choice.Listen(),
							.until = choice.Made(),
							.onLeave = choice.Stop()});

	script.Add(S::Section11_1,
		{.text = "Well done! DESMOND KARLE is a Pass defence with helmets in both areas that "
				 "New England's offence attacks, and his NO GAIN play leaves New England 0 "
				 "yards.",
			.navButtons = Nav::Show,
			.onRewind = LessonKit::Layout(D::Hands),
			.onLeave = [](TutorialScriptedDialog &dialog) { LessonKit::SetHandZoom(dialog, true); }});
	script.Add(S::Section11_2, {.text = "Let's take a quick look at the offence on DESMOND KARLE's card.",
								   .layout = D::CardCloseup,
								   .closeUp = CloseUp::Show,
								   .closeUpCard = TutorialStep::Card(kPassDefence)});
	script.Add(S::Section11_3,
		{.text = "It threatens a 20-yard run to the right, and Desmond has a field-goal rating of 3.",
			.closeUp = CloseUp::Turned});
	// From 35, the full 20-yard run leads to 35 - 20 = 15.
	script.Add(
		S::Section11_4, {.text = "This early in the half New England holds many cards and will likely cancel "
								 "that run. But if Desmond runs it without any reduction, we reach New "
								 "England's 15-yard line."});
	script.Add(
		S::Section11_5, {.text = "When you have several good defensive cards, check the offence on each of "
								 "them before you make your final choice.",
							.onRewind = LessonKit::CloseUpAgain(TutorialStep::Card(kPassDefence), true)});
	script.Add(S::Section11_6,
		{.text =
				"In our case, DESMOND KARLE is the only card in our hand that will result in 0 yards for New "
				"England right now and the decision is easy. Let's play it now.",
			.layout = D::Hands});
}

}  // namespace

// Adds the rows in teaching order. The local choice object ends with this call, but its shared
// Touch lives on in the stored actions.
void FirstHalfLessons::AddFirstPlays(TutorialScript &script)
{
	AddCardAnatomy(script);
	AddFirstMatchup(script);
	AddFirstDefensiveAnswer(script);
}

}  // namespace gridiron
