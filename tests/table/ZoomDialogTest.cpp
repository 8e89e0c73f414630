// ZoomDialogTest.cpp
// The card chooser: the mode a row opens it in, the tapped card in front with the counter at 1,
// stepping with arrows and swipes that wrap at both ends, faces and backs kept through the
// shifts, the action buttons of each mode and the routine each starts (against a spy), the
// zoom and turn of a card and their reset on hiding, the bounded slot row, and the mended
// fault: one action per showing, none for a card the source no longer holds or that is not
// the human's to play.
#include "table/ZoomDialog.h"

#include "core/Deck.h"
#include "engine/LogCapture.h"
#include "table/InjuryDraftPool.h"
#include "table/OpponentOffensiveThreat.h"
#include "tests/table/TouchTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Modes = DeckCardChooser::DialogModes;
using States = GameControl::GameStates;
using Players = GameControl::Players;

TEST(ZoomDialogModeTest, TheModeOfARowByItsKindAndThePhase)
{
	struct Case {
		PlayerHand::HandTypes type;
		States state;
		Modes mode;
	};
	using Types = PlayerHand::HandTypes;
	// The kind and the phase count together: in HalftimeDraftDiscard a hand opens for discarding
	// but the discard row for undoing, and a draft pool gives Injury or Draft by the phase alone.
	const Case cases[] = {
		{Types::PlayerHand, States::Idle, Modes::NormalPlay},
		{Types::PlayerHand, States::Player1ChooseAudible, Modes::AudibleSave},
		{Types::PlayerHand, States::Player2ChooseAudible, Modes::AudibleSave},
		{Types::PlayerHand, States::NormalPlay, Modes::NormalPlay},
		{Types::PlayerHand, States::LastPlayOfHalf, Modes::NormalPlay},
		{Types::PlayerHand, States::Overtime, Modes::NormalPlay},
		{Types::PlayerHand, States::PregameDraftStage1, Modes::Other},
		{Types::PlayerHand, States::HalftimeDraft, Modes::Other},
		{Types::PlayerHand, States::HalftimeDraftDiscard, Modes::DraftDiscard},
		{Types::PlayerHand, States::TakeKneeDiscards, Modes::NormalPlay},
		{Types::DraftPool, States::Injury, Modes::Injury},
		{Types::DraftPool, States::HalftimeDraft, Modes::Draft},
		{Types::DraftDiscards, States::HalftimeDraftDiscard, Modes::DraftUndoDiscard},
		{Types::SavedAudible, States::NormalPlay, Modes::Other},
		{Types::None, States::NormalPlay, Modes::Other},
	};
	for(const Case &c : cases)
	{
		// A bare row outside any scene is enough, as the mode has to follow from its kind and the
		// state passed in, without a chooser or a match controller.
		PlayerHand row;
		row.handType = c.type;
		EXPECT_EQ(ZoomDialog::ModeForRow(row, c.state), c.mode)
			<< "type " << static_cast<int>(c.type) << ", state " << static_cast<int>(c.state);
	}
}

class ZoomDialogTest : public TouchTestScene {
protected:
	// One slot more than the five-card hand, so the hand fits with a slot to spare, while the
	// eight cards of the overflow test do not.
	static constexpr int kSlots = 6;

	ZoomDialogTest()
		: chooser(MakeChooser(kSlots))
	{}

	// Reads the slots from the front up to cardCount and stops there, so whatever a slot past the
	// shown cards still holds does not enter the comparison.
	std::vector<int> FrontIds() const
	{
		std::vector<int> ids;
		for(int i = 0; i < chooser.cardCount; ++i)
			ids.push_back(chooser.cards[static_cast<std::size_t>(i)]->cardId);
		return ids;
	}
	const std::string &Counter() const { return chooser.cardCountTxt->text; }
	ZoomDialogCardController &Front() const { return *chooser.cards[0]; }
	bool Shown(const engine::Ref<engine::Button> &button) const { return button->GetObject().IsActiveSelf(); }
	// A quick sideways or upward movement far from every card.
	void Swipe(engine::Vec2 movement)
	{
		// The drag's end is the start plus the movement, so a negative x is a swipe to the left.
		// The frames stepped afterwards let the chooser react before a test looks at it.
		engine::Vec2 from{800.f, 900.f};
		fingers->Drag(1, from, {from.x + movement.x, from.y + movement.y}, 3).Frame();
		Step(6);
	}
	// Opens on the player 1 hand, whose list holds 1 to 5 in dealing order.
	void OpenOnHand(Modes mode, int selected)
	{
		// ShowDialog fills the slots at once; the 40 steps give the opening time to finish, so
		// that swipes and presses meet a chooser that is fully up.
		chooser.ShowDialog(mode, *hand, selected);
		Step(40);
	}

	// The action handlers, by name.
	enum class Press {
		PlayNormal,
		PlayDefensiveAudible,
		PlayOffensiveAudible,
		SaveAudible,
		Draft,
		Discard,
		UndoDiscard,
		InjuryReplacement
	};
	// Lets a table of cases name its handler by value. The handlers are called directly, so a
	// press gets through even when its button is hidden in the current mode.
	void PressButton(Press press)
	{
		switch(press)
		{
		case Press::PlayNormal:
			return chooser.PlayNormalButtonPressed();
		case Press::PlayDefensiveAudible:
			return chooser.PlayDefensiveAudibleButtonPressed();
		case Press::PlayOffensiveAudible:
			return chooser.PlayOffensiveAudibleButtonPressed();
		case Press::SaveAudible:
			return chooser.SaveAudibleButtonPressed();
		case Press::Draft:
			return chooser.DraftButtonPressed();
		case Press::Discard:
			return chooser.DiscardButtonPressed();
		case Press::UndoDiscard:
			return chooser.UndoDiscardButtonPressed();
		case Press::InjuryReplacement:
			return chooser.InjuryReplacementButtonPressed();
		}
	}

	ZoomDialog &chooser;
};

TEST_F(ZoomDialogTest, TheTappedCardComesFirstAndSwipesStepRoundTheRow)
{
	ASSERT_EQ(ListIds(*hand), (std::vector<int>{1, 2, 3, 4, 5}));
	OpenOnHand(Modes::NormalPlay, 3);
	EXPECT_TRUE(chooser.GetObject().IsActiveSelf());
	// The row is turned, not sorted: cards from the tapped one to the end come first, then those
	// before it, so 1 to 5 opened on 3 becomes 3, 4, 5, 1, 2.
	EXPECT_EQ(FrontIds(), (std::vector<int>{3, 4, 5, 1, 2}));
	EXPECT_EQ(Counter(), "Card 1 of 5");
	// No card counts as chosen while the dialog is merely open; the id is filled in by an action
	// or by the exit button.
	EXPECT_EQ(chooser.selectedCardId, -1);
	EXPECT_TRUE(chooser.leftButton->interactable);
	EXPECT_TRUE(chooser.rightButton->interactable);

	Swipe({-120.f, 10.f});
	EXPECT_EQ(Front().cardId, 4);
	EXPECT_EQ(Counter(), "Card 2 of 5");
	// A swipe to the right steps back. From card 4 at place 2, the first gives card 3 at place 1
	// and the second wraps to card 2 at place 5.
	Swipe({120.f, -10.f});
	Swipe({120.f, 0.f});
	EXPECT_EQ(Front().cardId, 2);
	EXPECT_EQ(Counter(), "Card 5 of 5");
	chooser.ShowNextCard();
	EXPECT_EQ(Front().cardId, 3);
	EXPECT_EQ(Counter(), "Card 1 of 5");
	chooser.ShowPreviousCard();
	EXPECT_EQ(Counter(), "Card 5 of 5");
}

TEST_F(ZoomDialogTest, ASwipeThatIsNotMainlySidewaysDoesNothing)
{
	OpenOnHand(Modes::NormalPlay, 1);
	// The three diagonals have equal sideways and upward parts, so they pin the boundary: a tie
	// must not step. The last movement is plainly upward.
	for(engine::Vec2 movement : {engine::Vec2{100.f, 100.f}, engine::Vec2{-100.f, 100.f},
			engine::Vec2{-100.f, -100.f}, engine::Vec2{10.f, 120.f}})
	{
		Swipe(movement);
		EXPECT_EQ(Front().cardId, 1) << movement.x << ", " << movement.y;
		EXPECT_EQ(Counter(), "Card 1 of 5");
	}
}

TEST_F(ZoomDialogTest, OneCardAndAHiddenChooserIgnoreSteps)
{
	PlayerHand &single =
		MakeLowerRow<PlayerHand>(rowNames::kPlayer1SavedAudible, PlayerHand::HandTypes::PlayerHand);
	// With one card there is nothing to step to, so both arrows are disabled, and a swipe must
	// leave the counter alone as well.
	Deal(single, {9});
	chooser.ShowDialog(Modes::NormalPlay, single, 9);
	Step(40);
	EXPECT_FALSE(chooser.leftButton->interactable);
	EXPECT_FALSE(chooser.rightButton->interactable);
	Swipe({-120.f, 0.f});
	EXPECT_EQ(Counter(), "Card 1 of 1");

	OpenOnHand(Modes::Other, 1);
	chooser.ExitButtonPressed();
	Step(40);
	// The swipe below proves something only if the chooser is really hidden, hence the hard stop
	// here. Card 1 was in front at closing and must still be there.
	ASSERT_FALSE(chooser.GetObject().IsActiveSelf());
	Swipe({-120.f, 0.f});
	EXPECT_EQ(Front().cardId, 1) << "a hidden chooser keeps its cards";
}

TEST_F(ZoomDialogTest, FaceDownCardsStayFaceDownThroughShifts)
{
	PlayerHand &computer =
		MakeLowerRow<PlayerHand>(rowNames::kPlayer2Hand, PlayerHand::HandTypes::PlayerHand, Players::Player2);
	Deal(computer, {11, 12, 13}, false);
	chooser.ShowDialog(Modes::Other, computer, 12);
	Step(40);
	// Opened on 12 the row is 12, 13, 11. Three steps go all the way round and the fourth puts 13
	// in front, so every arrangement is checked, the wrapped ones included.
	for(int step = 0; step < 4; ++step)
	{
		for(int i = 0; i < chooser.cardCount; ++i)
		{
			const ZoomDialogCardController &slot = *chooser.cards[static_cast<std::size_t>(i)];
			EXPECT_FALSE(slot.isFaceUp);
			// The picture is checked besides the flag, since a shift could carry one along and
			// leave the other behind.
			EXPECT_EQ(slot.GetObject().GetComponent<engine::Image>()->sprite, "Back");
		}
		chooser.ShowNextCard();
	}
	EXPECT_EQ(Front().cardId, 13);
}

TEST_F(ZoomDialogTest, ADeckShowsItsOccupiedSlotsAndTheThreatItsOneCard)
{
	// Four slots hold two cards, so the empty ones must be skipped. One card lies face up and one
	// face down, which shows that each keeps its own side when 8 moves to the front.
	Deck &deck = MakeDeck("player1InPlayDiscards", 4, {0.f, 20.f, 0.f});
	deck.AddCard(7, true);
	deck.AddCard(8, false);
	chooser.ShowDialog(Modes::Other, deck, 8);
	Step(40);
	EXPECT_EQ(FrontIds(), (std::vector<int>{8, 7}));
	EXPECT_FALSE(Front().isFaceUp);

	engine::SceneObject &threatObject = Scene().CreateObject("OpponentOffensiveThreat");
	auto &threat = threatObject.AddComponent<OpponentOffensiveThreat>();
	threat.playerDictionary = &dictionary;
	// An id of -1 means there is no card. The chooser is still open on the deck, so this showing
	// must also drop the two earlier cards; the counter then reads 1 of 0.
	threat.cardId = -1;
	chooser.ShowDialog(threat);
	EXPECT_EQ(chooser.cardCount, 0);
	EXPECT_EQ(Counter(), "Card 1 of 0");
	EXPECT_FALSE(chooser.leftButton->interactable);
	EXPECT_EQ(chooser.mode, Modes::Other);
	threat.cardId = 6;
	chooser.ShowDialog(threat);
	EXPECT_EQ(FrontIds(), std::vector<int>{6});
	EXPECT_TRUE(Front().isFaceUp);
}

TEST_F(ZoomDialogTest, TheButtonsOfEachMode)
{
	PlayerHand &saved =
		MakeLowerRow<PlayerHand>(rowNames::kPlayer1SavedAudible, PlayerHand::HandTypes::SavedAudible);
	player1Rows.saved = &saved;
	struct Case {
		Modes mode;
		bool audiblePossible;
		bool savedHoldsCard;
		std::vector<engine::Ref<engine::Button> ZoomDialog::*> shown;
	};
	// Two conditions matter beyond the mode: a possible audible adds a second button to NormalPlay
	// but none to Other, and a card already saved takes the save button away.
	const std::vector<Case> cases = {
		{Modes::NormalPlay, false, false, {&ZoomDialog::playNormalButton}},
		{Modes::NormalPlay, true, false, {&ZoomDialog::playNormalButton, &ZoomDialog::playDefAudibleButton}},
		{Modes::OffensiveAudible, true, false, {&ZoomDialog::playOffAudibleButton}},
		{Modes::AudibleSave, false, false, {&ZoomDialog::saveAudibleButton}},
		{Modes::AudibleSave, false, true, {}},
		{Modes::Draft, false, false, {&ZoomDialog::draftButton}},
		{Modes::DraftDiscard, false, false, {&ZoomDialog::discardButton}},
		{Modes::DraftUndoDiscard, false, false, {&ZoomDialog::undoDiscardButton}},
		{Modes::Injury, false, false, {&ZoomDialog::injuryReplacementButton}},
		{Modes::Other, true, false, {}},
	};
	const std::vector<engine::Ref<engine::Button> ZoomDialog::*> all = {&ZoomDialog::playNormalButton,
		&ZoomDialog::playDefAudibleButton, &ZoomDialog::playOffAudibleButton, &ZoomDialog::saveAudibleButton,
		&ZoomDialog::draftButton, &ZoomDialog::discardButton, &ZoomDialog::undoDiscardButton,
		&ZoomDialog::injuryReplacementButton};
	for(const Case &c : cases)
	{
		spy.audiblePossible = c.audiblePossible;
		// The saved row lives through all the cases, so it is brought to the wanted state before
		// each showing: dealt to only when empty, and emptied again for the cases that need no
		// card.
		if(c.savedHoldsCard && saved.GetCardCount() == 0)
			Deal(saved, {19});
		if(!c.savedHoldsCard)
			saved.DeleteAllCards();
		OpenOnHand(c.mode, 2);
		for(auto button : all)
		{
			// All eight buttons are looked at in each case, so a button that wrongly stays visible
			// from the case before fails as surely as a missing one.
			bool expected = std::find(c.shown.begin(), c.shown.end(), button) != c.shown.end();
			EXPECT_EQ(Shown(chooser.*button), expected) << "mode " << static_cast<int>(c.mode) << ", button "
														<< (chooser.*button)->GetObject().GetName();
		}
	}
}

TEST_F(ZoomDialogTest, EachActionHandsTheFrontCardToItsRoutineAndCloses)
{
	// Each source row or deck is handed to the match controller, and its card id (15 to 18) lies
	// outside the hand's 1 to 5, so a recorded call tells which source the card came from.
	DraftPool &pool = MakeLowerRow<DraftPool>(rowNames::kDraftPool1, PlayerHand::HandTypes::DraftPool);
	Deal(pool, {15});
	control.draftPool1 = &pool;
	DraftDiscards &discards =
		MakeLowerRow<DraftDiscards>(rowNames::kDraftDiscards, PlayerHand::HandTypes::DraftDiscards);
	Deal(discards, {16});
	control.draftDiscards = &discards;
	InjuryDraftPool &injury =
		MakeLowerRow<InjuryDraftPool>(rowNames::kInjuryDraftPool, PlayerHand::HandTypes::DraftPool);
	Deal(injury, {17});
	control.injuryDraftPool = &injury;
	Deck &audibles = MakeDeck("player1SavedAudibleDeck", 2, {0.f, 20.f, 0.f});
	audibles.AddCard(18, true);
	control.player1SavedAudibleDeck = &audibles;

	struct Case {
		Modes mode;
		PlayerHand *row;  // or the deck
		Deck *deck;
		int cardId;
		Press press;
		Players activeTeam;
		std::string call;
	};
	// Each case sets either a row or a deck, and the loop picks the ShowDialog overload by whether
	// the deck is null. The active team is set before the chooser opens.
	const std::vector<Case> cases = {
		{Modes::NormalPlay, hand, nullptr, 2, Press::PlayNormal, Players::Player1, "PlayCardFromHand 2"},
		{Modes::NormalPlay, hand, nullptr, 4, Press::PlayDefensiveAudible, Players::Player1,
			"DiscardForDefensiveAudible 4"},
		{Modes::AudibleSave, hand, nullptr, 5, Press::SaveAudible, Players::Player1,
			"SaveAudibleCard 5 Player1"},
		{Modes::OffensiveAudible, nullptr, &audibles, 18, Press::PlayOffensiveAudible, Players::Player2,
			"PlayOffensiveAudible 18 from player1SavedAudibleDeck"},
		{Modes::Draft, &pool, nullptr, 15, Press::Draft, Players::Player1, "ResolveDraftPick 15 at none"},
		{Modes::DraftDiscard, hand, nullptr, 1, Press::Discard, Players::Player1,
			"AddCardToDraftDiscards 1 at none face up"},
		{Modes::DraftUndoDiscard, &discards, nullptr, 16, Press::UndoDiscard, Players::Player1,
			"RemoveCardFromDraftDiscards 16 at none"},
		{Modes::Injury, &injury, nullptr, 17, Press::InjuryReplacement, Players::Player1,
			"ResolveInjuryReplacement 17"},
	};
	for(const Case &c : cases)
	{
		// Emptying the list first lets the comparison below demand exactly one call, with the
		// right card and arguments.
		spy.calls.clear();
		control.activeTeam = c.activeTeam;
		if(c.deck)
			chooser.ShowDialog(c.mode, *c.deck, c.cardId);
		else
			chooser.ShowDialog(c.mode, *c.row, c.cardId);
		Step(40);
		// The call is compared straight after the press with no frame in between, so the routine
		// must start within the handler itself. The closing takes the 40 steps further down.
		PressButton(c.press);
		EXPECT_EQ(spy.calls, std::vector<std::string>{c.call});
		EXPECT_EQ(chooser.selectedCardId, Front().cardId);
		Step(40);
		EXPECT_FALSE(chooser.GetObject().IsActiveSelf()) << c.call;
	}
}

TEST_F(ZoomDialogTest, OnlyTheFirstPressOfAShowingActs)
{
	OpenOnHand(Modes::NormalPlay, 3);
	chooser.PlayNormalButtonPressed();
	// Ten steps on, the chooser is still on its way out. A repeat of the same action and a press
	// of a different one must both be ignored, so the list stays at one call.
	Step(10);
	chooser.PlayNormalButtonPressed();
	chooser.PlayDefensiveAudibleButtonPressed();
	EXPECT_EQ(spy.calls, std::vector<std::string>{"PlayCardFromHand 3"});
	Step(40);

	// The spy records the play without taking the card, so 3 can be shown again. Two calls in
	// total mean that opening the chooser made it ready for a press once more.
	OpenOnHand(Modes::NormalPlay, 3);
	chooser.PlayNormalButtonPressed();
	EXPECT_EQ(spy.calls.size(), 2u) << "the next showing takes a press again";
}

TEST_F(ZoomDialogTest, NoRoutineForACardGoneOrNotTheHumansToPlay)
{
	OpenOnHand(Modes::NormalPlay, 3);
	// The card leaves the hand while the chooser is showing it, so the handler has to look in the
	// source at the moment of the press and not rely on what was there at opening.
	Start(hand->DeleteCard(*hand->GetCardForId(3)));
	Step(2);
	chooser.PlayNormalButtonPressed();
	EXPECT_TRUE(spy.calls.empty()) << "the hand no longer holds the card";
	Step(40);

	PlayerHand &computer =
		MakeLowerRow<PlayerHand>(rowNames::kPlayer2Hand, PlayerHand::HandTypes::PlayerHand, Players::Player2);
	Deal(computer, {11, 12, 13}, false);
	// Player 2 is made the active team and its hand does hold card 12, so neither turn nor a
	// missing card can explain the refusal; what remains is that the row is the computer's.
	player2Rows.hand = &computer;
	control.activeTeam = Players::Player2;
	chooser.ShowDialog(Modes::NormalPlay, computer, 12);
	Step(40);
	chooser.PlayNormalButtonPressed();
	EXPECT_TRUE(spy.calls.empty()) << "the computer's card is not the human's to play";
	EXPECT_EQ(computer.GetCardCount(), 3);
}

TEST_F(ZoomDialogTest, ZoomAndTurnAndTheirResetOnHiding)
{
	OpenOnHand(Modes::Other, 1);
	ZoomDialogCardController &card = Front();
	// The same call zooms in and, once zoomed, back out. Seventy steps let the movement end, so
	// scale and height can be compared with their final values.
	card.FingerDown();
	Step(70);
	EXPECT_TRUE(card.zoomed);
	EXPECT_NEAR(card.GetObject().LocalScale().x, ZoomDialogCardController::kZoomScale, 1e-4);
	EXPECT_NEAR(card.GetObject().LocalPosition().y, ZoomDialogCardController::kZoomHeight, 1e-3);
	EXPECT_FALSE(card.zoomInIcon->IsActiveSelf());
	EXPECT_TRUE(card.zoomOutIcon->IsActiveSelf());
	card.FingerDown();
	Step(70);
	EXPECT_FALSE(card.zoomed);
	EXPECT_NEAR(card.GetObject().LocalScale().x, 1.f, 1e-4);
	EXPECT_NEAR(card.GetObject().LocalPosition().y, 0.f, 1e-3);
	EXPECT_TRUE(card.zoomInIcon->IsActiveSelf());

	card.Rotate();
	Step(40);
	// Half a turn may be stored as 180 or -180. Adding 360 before the remainder makes both read
	// 180: 540 leaves 180, and so does 180 itself.
	EXPECT_NEAR(std::fmod(card.GetObject().LocalEuler().z + 360.f, 360.f), 180.f, 1e-2);

	// Closed halfway through a zoom: the scale comes back to 1 and the icons to unzoomed.
	card.FingerDown();
	// The zoom is given 20 steps instead of 70, so it is cut short. Leaving by the exit button
	// still records the front card's id at once, before the chooser is hidden.
	Step(20);
	chooser.ExitButtonPressed();
	EXPECT_EQ(chooser.selectedCardId, 1);
	Step(40);
	ASSERT_FALSE(chooser.GetObject().IsActiveSelf());
	EXPECT_FALSE(card.zoomed);
	EXPECT_NEAR(card.GetObject().LocalScale().x, 1.f, 1e-4);
	EXPECT_TRUE(card.zoomInIcon->IsActiveSelf());
	EXPECT_FALSE(card.zoomOutIcon->IsActiveSelf());
	// The tween must be stopped too; one left running could move the card away from its reset
	// pose.
	EXPECT_FALSE(card.moveTween.IsPlaying());
}

TEST_F(ZoomDialogTest, MoreCardsThanSlotsAreLeftOutWithALogLine)
{
	PlayerHand &big = MakeLowerRow<PlayerHand>(rowNames::kDraftPool2, PlayerHand::HandTypes::DraftPool);
	Deal(big, {11, 12, 13, 14, 15, 16, 17, 18});
	// Capturing starts after the deal, so the lines searched come from the showing alone.
	engine::LogCapture log;
	chooser.ShowDialog(Modes::Draft, big, 18);
	EXPECT_EQ(chooser.cardCount, kSlots);
	EXPECT_EQ(Counter(), "Card 1 of 6");
	// Cards 11 to 16 fill the six slots, so 17 is the first to be turned away. The requested 18 is
	// left out as well, and the row therefore keeps its own order with 11 in front.
	EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(),
				  "ZoomDialog.AddCard() - all 6 slots are in use; card 17 is left out"),
		log.Lines().end());
	EXPECT_EQ(Front().cardId, 11) << "a card left out cannot come to the front";
}

TEST_F(ZoomDialogTest, ARowTapOpensTheChooserInTheRowsMode)
{
	// The state is set before the tap because the row's mode is worked out from it: a hand in this
	// phase opens for discarding. The chooser must be up without a single frame being stepped.
	control.gameState = States::HalftimeDraftDiscard;
	hand->Zoom(2);
	EXPECT_TRUE(chooser.GetObject().IsActiveSelf());
	EXPECT_EQ(chooser.mode, Modes::DraftDiscard);
	EXPECT_EQ(Front().cardId, 2);
	EXPECT_TRUE(qzUI.IsUIDialogActive()) << "the open chooser blocks card drags";
}

}  // namespace
}  // namespace gridiron::test
