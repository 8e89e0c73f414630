// OpeningLessons.cpp
// Lessons 1 to 5, before the first card of the practice match. The first hand of San
// Francisco holds card 26 (LENNY HOLTZER), the Run defence the coach proposes to save; card 5
// (DESMOND KARLE) is dealt in its place.
#include "tutorial/FirstHalfLessons.h"

#include "core/DeckCard.h"
#include "engine/Button.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "table/DialogSteps.h"
#include "table/HandManager.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandGroup.h"
#include "table/ZoomDialog.h"
#include "tutorial/LessonKit.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialScriptedDialog.h"

namespace gridiron {

namespace {

using S = TutorialStates;
using D = TutorialDisplay;
using CloseUp = TutorialStep::CloseUp;
using Nav = TutorialStep::NavButtons;
constexpr auto kAction = TutorialStep::Kind::Action;

constexpr int kProposedAudible = 26;
// The zoom window's size and place during the tour; it rests at scale 1.
constexpr float kTourZoomScale = 0.75f;
constexpr float kTourZoomShift = 200.f;

// The zoom window's play and close buttons.
void SetZoomButtons(TutorialScriptedDialog &dialog, bool play, bool close)
{
	if(ZoomDialog *zoom = dialog.zoomDialog.Get())
	{
		DialogSteps::SetInteractable(zoom->playNormalButton, play);
		DialogSteps::SetInteractable(zoom->closeButton, close);
	}
}

bool ZoomUp(TutorialScriptedDialog &dialog)
{
	return LessonKit::IsUp(dialog.zoomDialog.Get());
}

// Each view of the hand manager, hand or saved audible, is up when its group is.
bool ViewUp(TutorialScriptedDialog &dialog, bool savedAudible)
{
	const HandManager *manager = LessonKit::HumanHandManager(dialog);
	if(!manager)
		return false;
	return LessonKit::IsUp(savedAudible ? manager->savedAudible.Get() : manager->playerHand.Get());
}

// Brings the proposed audible on screen in the hand, then enlarges it, so that it is in view
// when Next comes on.
engine::Task<> PointAtProposedAudible(TutorialScriptedDialog &dialog)
{
	PlayerHand *hand = LessonKit::HumanHand(dialog);
	DeckCard *card = LessonKit::HumanHandCard(dialog, kProposedAudible);
	if(!hand || !card)
		co_return;
	engine::Ref<DeckCard> proposedAudibleCard(*card);
	co_await dialog.StartRoutine(hand->EnsureCardVisible(*card), "PlayerHand.EnsureCardVisible");
	if(proposedAudibleCard)
		LessonKit::Scale(proposedAudibleCard->GetObject(), LessonKit::kEnlarge);
}

void AddGreetingAndCoinToss(TutorialScript &script)
{
	script.Add(
		S::Section1_1, {.text = "Hi, I'm Coach Harlo. Since you're new to Football Vantor, I'm going to try "
								"and help out a little bit."});
	script.Add(
		S::Section1_2, {.text = "This is a practice game: you coach San Francisco against New England, and "
								"I'll step in now and then to show you how things work."});
	script.Add(S::Section1_3, {.text = "Every match begins with the coin flip. Here it comes!"});

	// Only the first-half choice is offered; the lesson ends when the player has made it.
	script.Add(S::Section2_1,
		{.kind = kAction,
			.text = "We've won the coin flip. Let's choose to go 1st in the first half.",
			.layout = D::CoinFlip,
			.navButtons = Nav::Hide,
			.onEnter =
				[](TutorialScriptedDialog &dialog) {
					DialogSteps::SetInteractable(dialog.coinTossGoFirstInSecondHalfButton, false);
				},
			.until =
				[](TutorialScriptedDialog &dialog) {
					return !LessonKit::IsUp(dialog.coinFlipGoFirstDialog.Get());
				}});

	script.Add(
		S::Section3_1, {.text = "A match has 2 halves. In each half, each team runs 10 offensive plays.",
						   .layout = D::Hands,
						   .navButtons = Nav::Show});
	script.Add(S::Section3_2, {.text = "Now let's take a look at your starting hand."});
}

void AddHandAndZoomTour(TutorialScript &script)
{
	// A tap before 4_1C asks for it would open the zoom window early and pass that step over.
	const auto zoomOff = [](TutorialScriptedDialog &dialog) { LessonKit::SetHandZoom(dialog, false); };
	script.Add(S::Section4_1,
		{.text = "Your team deck holds 15 cards. At the start of each half 10 of them are dealt "
				 "to your hand; the other 5 stay in the deck for defensive and offensive "
				 "audibles.",
			.onEnter = zoomOff});
	script.Add(
		S::Section4_1B, {.text = "If part of your hand is off the screen, swipe or drag along the brown bar "
								 "above the cards to reach it.",
							.onEnter = zoomOff});
	// The tour moves the zoom window aside once, and 4_1G moves it back once; a step entered
	// again by Prev finds its condition met and goes straight back, moving nothing.
	script.Add(S::Section4_1C,
		{.kind = kAction,
			.text = "If you want to get a closer look at a card, just tap it once to open the zoom window.",
			.navButtons = Nav::Hide,
			.onEnter =
				[](TutorialScriptedDialog &dialog) {
					LessonKit::SetHandZoom(dialog, true);
					SetZoomButtons(dialog, false, false);
					ZoomDialog *zoom = dialog.zoomDialog.Get();
					if(!zoom || dialog.lastMoveWasRewind)
						return;
					zoom->GetObject().SetLocalScale(kTourZoomScale);
					DialogSteps::ShiftX(zoom->GetObject(), kTourZoomShift);
				},
			.until = ZoomUp});
	script.Add(
		S::Section4_1D, {.text = "In the zoom window you can page through all the cards of a stack, with its "
								 "buttons or with a swipe.",
							.layout = D::PlayPreview2,
							.navButtons = Nav::Show});
	script.Add(S::Section4_1E,
		{.text = "You can also rotate the card in the zoom window, and zoom in on it further."});
	script.Add(S::Section4_1F,
		{.text = "The zoom window's buttons can play a card for you instead of dragging it on "
				 "the table. That's handy on a phone."});
	script.Add(S::Section4_1G, {.kind = kAction,
								   .text = "Close the zoom window now to continue.",
								   .navButtons = Nav::Hide,
								   .onEnter =
									   [](TutorialScriptedDialog &dialog) {
										   if(ZoomDialog *zoom = dialog.zoomDialog.Get())
											   DialogSteps::SetInteractable(zoom->closeButton, true);
									   },
								   .until = [](TutorialScriptedDialog &dialog) { return !ZoomUp(dialog); },
								   .onLeave =
									   [](TutorialScriptedDialog &dialog) {
										   ZoomDialog *zoom = dialog.zoomDialog.Get();
										   if(!zoom)
											   return;
										   if(!dialog.lastMoveWasRewind)
										   {
											   zoom->GetObject().SetLocalScale(1.f);
											   DialogSteps::ShiftX(zoom->GetObject(), -kTourZoomShift);
										   }
										   DialogSteps::SetInteractable(zoom->playNormalButton, true);
									   }});
}

void AddSavedAudibleChoice(TutorialScript &script)
{
	script.Add(
		S::Section4_2, {.text = "Before each half, both teams decide whether to put one card aside as their "
								"saved audible.",
						   .layout = D::Hands,
						   .navButtons = Nav::Show});
	script.Add(
		S::Section4_3, {.text = "I always advise saving an audible: it brings one more card of your deck "
								"into play for later."});
	script.Add(
		S::Section4_4, {.text = "There are several ways to choose your saved audible. Here's a basic one.",
						   .onRewind = LessonKit::Layout(D::Hands)});
	script.Add(S::Section4_5, {.text = "Every card carries a defensive play and an offensive play.",
								  .layout = D::CardCloseup,
								  .closeUp = CloseUp::Show,
								  .closeUpCard = LessonKit::HeadOfHand()});
	script.Add(
		S::Section4_6, {.text = "The defensive play is on the top half of each card.",
						   .onRewind = [](TutorialScriptedDialog &dialog) { dialog.NormalCardCloseup(); }});
	script.Add(
		S::Section4_7, {.text = "The offensive play is on the bottom half.", .closeUp = CloseUp::Turned});
	script.Add(S::Section4_7_2,
		{.text = "Defence first: a brown top half is a Run defence.", .closeUp = CloseUp::Upright});
	script.Add(S::Section4_7_3, {.text = "A blue top half is a Pass defence."});
	script.Add(S::Section4_7_4, {.text = "A purple top half is a Maul defence."});
	script.Add(
		S::Section4_7_5, {.text = "Mauls share something of both: they play partly like a pass and partly "
								  "like a run.",
							 .onRewind = LessonKit::CloseUpAgain(LessonKit::HeadOfHand(), false)});
	// Coming back from 4_9 undoes its enlargement of the proposed card.
	script.Add(S::Section4_8,
		{.text = "Your hand holds 6 Run defences and only 3 Pass defences. If we save a Run defence as our "
				 "audible, we may draw a Pass defence in its place.",
			.layout = D::Hands,
			.onRewind = [](TutorialScriptedDialog &dialog) {
				if(DeckCard *card = LessonKit::HumanHandCard(dialog, kProposedAudible))
					LessonKit::Scale(card->GetObject(), LessonKit::kUndoEnlarge);
			}});
	script.Add(S::Section4_9, {.text = "Let's save LENNY HOLTZER's Run card as our saved audible.",
								  .enterRoutine = PointAtProposedAudible});

	script.Add(
		S::Section5_1, {.text = "The card dealt in place of LENNY HOLTZER is DESMOND KARLE, a Pass defence. "
								"With 4 Pass and 5 Run defences, our defence is better balanced."});
	script.Add(S::Section5_1_2,
		{.kind = kAction,
			.text = "You can view your saved audible during the game by pressing the View "
					"Audible button. Do that "
					"now.",
			.navButtons = Nav::Hide,
			.onEnter = [](TutorialScriptedDialog &dialog) { dialog.SetViewAudibleUsable(true); },
			.until = [](TutorialScriptedDialog &dialog) { return ViewUp(dialog, true); },
			.onLeave = [](TutorialScriptedDialog &dialog) { dialog.SetViewAudibleUsable(false); }});
	// Entered again by Prev from 5_2, the hand is up, so it goes straight back.
	script.Add(
		S::Section5_1_3, {.kind = kAction,
							 .text = "Excellent. Now press View Hand to go back to your hand.",
							 .until = [](TutorialScriptedDialog &dialog) { return ViewUp(dialog, false); },
							 .showNavButtonsOnAdvance = true});
	script.Add(S::Section5_2, {.text = "You can move the cards around in your hand to keep them organised."});
	script.Add(S::Section5_2B, {.text = "Reposition your new card, DESMOND KARLE, to the left side of your "
										"hand with all of the other "
										"Pass defense cards and then tell the game that you are finished "
										"sorting your hand. New England "
										"will then get a chance to save their audible."});
}

}  // namespace

void FirstHalfLessons::AddOpening(TutorialScript &script)
{
	AddGreetingAndCoinToss(script);
	AddHandAndZoomTour(script);
	AddSavedAudibleChoice(script);
}

}  // namespace gridiron
