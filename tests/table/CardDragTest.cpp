// CardDragTest.cpp
// The card drag with scripted fingers: every refusal of the pick-up, the growth and lift of
// an accepted one, the targets of each phase, the release's dispatch onto the eight targets
// and onto cards against a spy controller, and the mended fault: a drop out of turn plays
// nothing and puts the card back.
#include "table/CardDrag.h"

#include "core/DeckCard.h"
#include "engine/QuadRenderer.h"
#include "engine/RigidBody.h"
#include "engine/Vec3.h"
#include "table/PlayerHandSwipe.h"
#include "table/TeamToPlayNotify.h"
#include "tests/table/TouchTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using States = GameControl::GameStates;
using Players = GameControl::Players;

// Drives real pick-ups and releases through scripted fingers, while a spy controller writes down
// the routines a drop would start and carries none of them out. That is why a played card is still
// in the hand afterwards.
class CardDragTest : public TouchTestScene {
protected:
	// Takes a position counted from 1 at the left, not a card id. After the deal the row reads 5 3
	// 1 2 4, so Card(1) has id 5 and Card(3) has id 1. A reorder changes what a position returns.
	DeckCard &Card(int position) { return hand->GetCardAtPosition(position); }
	// Checks everything a pick-up alters: place, size, opacity and the finger held. The place must
	// be read before the card is picked up. Cards without a picture skip the opacity check.
	void ExpectAtRest(const DeckCard &card, engine::Vec3 place, const std::string &what)
	{
		engine::Vec3 at = card.GetObject().LocalPosition();
		EXPECT_NEAR(at.x, place.x, 1e-3) << what;
		EXPECT_NEAR(at.y, place.y, 1e-3) << what;
		EXPECT_NEAR(at.z, place.z, 1e-3) << what;
		EXPECT_NEAR(card.GetObject().LocalScale().x, 1.f, 1e-4) << what;
		if(const auto *picture = card.GetObject().GetComponent<engine::QuadRenderer>())
		{
			EXPECT_NEAR(picture->alpha, 1.f, 1e-4) << what << ": the card is opaque again";
		}
		EXPECT_EQ(DragOf(card).draggingFinger, nullptr) << what;
	}
};

TEST_F(CardDragTest, AnAcceptedPickUpGrowsLiftsAndFollowsTheFinger)
{
	DeckCard &card = Card(3);
	engine::Vec3 place = card.GetObject().LocalPosition();
	PickUp(card);
	CardDrag &drag = DragOf(card);
	ASSERT_NE(drag.draggingFinger, nullptr);
	EXPECT_NEAR(card.GetObject().LocalScale().x, 1.5f, 1e-4);
	EXPECT_NEAR(card.GetObject().LocalScale().y, 1.5f, 1e-4);
	// Depth is compared in world space, because the card's local position is relative to its row.
	EXPECT_NEAR(card.GetObject().WorldPosition().z, CardDrag::kLiftedZ, 1e-4);
	ASSERT_NE(card.GetObject().GetComponent<engine::QuadRenderer>(), nullptr);
	EXPECT_NEAR(card.GetObject().GetComponent<engine::QuadRenderer>()->alpha, CardDrag::kHeldAlpha, 1e-4)
		<< "the target under a held card shows through it";
	// The pick-up closes the tutorial's advice, and does so once.
	EXPECT_EQ(spy.adviceClosed, 1);

	// The table point is turned into screen pixels for the finger, so the card following it must
	// come back to the same table point.
	engine::Vec2 off = ScreenOf(engine::Vec3{-20.f, 12.f, 0.f});
	fingers->Move(0, off).Frame();
	Step(2);
	engine::Vec3 world = card.GetObject().WorldPosition();
	EXPECT_NEAR(world.x, -20.f, 1e-2) << "the card follows the finger";
	EXPECT_NEAR(world.y, 12.f, 1e-2) << "the card follows the finger";

	fingers->Up(0, off).Frame();
	Step(2);
	ExpectAtRest(card, place, "released over nothing");
	EXPECT_TRUE(spy.calls.empty());
}

TEST_F(CardDragTest, EveryRefusalLeavesTheCardWhereItIs)
{
	PlayerHand &computer =
		MakeLowerRow<PlayerHand>(rowNames::kPlayer2Hand, PlayerHand::HandTypes::PlayerHand, Players::Player2);
	Deal(computer, {11, 12, 13});
	// Hidden at first, so that the first two cases are refused for their own reason and not
	// because of the dialog.
	engine::SceneObject &notice = uiRoot.CreateChild("ResolvePlayNotify");
	notice.SetActive(false);

	struct Case {
		const char *what;
		// Run inside the loop, so each obstacle arises only when its case comes up. The movement
		// flags are not restored, which is why each case takes a different card.
		std::function<DeckCard &()> setUp;
	};
	const std::vector<Case> cases = {
		{"movement not allowed",
			[&]() -> DeckCard & {
				Card(1).movementAllowed = false;
				return Card(1);
			}},
		{"movement not enabled",
			[&]() -> DeckCard & {
				Card(2).movementEnabled = false;
				return Card(2);
			}},
		{"a blocking dialog is open",
			[&]() -> DeckCard & {
				notice.SetActive(true);
				return Card(3);
			}},
		{"player 2's row", [&]() -> DeckCard & { return computer.GetCardAtPosition(2); }},
	};
	for(const Case &c : cases)
	{
		DeckCard &card = c.setUp();
		engine::Vec3 place = card.GetObject().LocalPosition();
		PickUp(card);
		ExpectAtRest(card, place, c.what);
		// The refusal must also let go of the selection, or the finger would still count as
		// holding the card.
		EXPECT_FALSE(card.GetObject().GetComponent<engine::FingerSelectable>()->IsSelected()) << c.what;
		EXPECT_FALSE(hand->normalPlayTarget->IsActiveSelf()) << c.what;
		// The release is over the place of a real target, to show that a card refused at the
		// pick-up cannot be played by dropping it there.
		ReleaseAt(ScreenOf(*hand->normalPlayTarget));
		ExpectAtRest(card, place, c.what);
		// Without this the next case, a card of player 2's row, would be refused because of the
		// dialog.
		notice.SetActive(false);
	}
	EXPECT_TRUE(spy.calls.empty());
	EXPECT_EQ(spy.adviceClosed, 0);
}

TEST_F(CardDragTest, ExemptPanelsLeaveCardsInPlayAndThePickUpClosesTheBanner)
{
	engine::SceneObject &banner = uiRoot.CreateChild("TeamToPlayNotify");
	auto &notify = banner.AddComponent<TeamToPlayNotify>();
	notify.gameControl = control;
	banner.SetActive(false);
	control.teamToPlayNotify = &notify;
	// Left showing during the pick-up, unlike the banner: a panel of this name must not block it.
	uiRoot.CreateChild("DraftDiscardsDialog");
	PickUp(Card(2));
	EXPECT_NE(DragOf(Card(2)).draggingFinger, nullptr);
	// The pick-up asks for the close through this flag.
	EXPECT_TRUE(notify.userRequestClose);
}

TEST_F(CardDragTest, TheTargetsOfThePhase)
{
	DraftPool &pool = MakeLowerRow<DraftPool>(rowNames::kDraftPool1, PlayerHand::HandTypes::DraftPool);
	Deal(pool, {15, 16});
	struct Case {
		States state;
		bool audible;
		bool fromPool;
		bool lesson;
		bool normal, audibleTarget, lastPlay, tooltip;
	};
	// The first four values set up the case and the last four are the objects expected to show. A
	// lesson on screen suppresses both play targets even when an audible is possible, and in the
	// draft phases the tooltip appears for a pool card but not for a hand card.
	const Case cases[] = {
		{States::NormalPlay, false, false, false, true, false, false, false},
		{States::NormalPlay, true, false, false, true, true, false, false},
		{States::Overtime, true, false, false, true, true, false, false},
		{States::NormalPlay, true, false, true, false, false, false, false},
		{States::LastPlayOfHalf, true, false, false, false, false, true, false},
		{States::PregameDraftStage1, false, true, false, false, false, false, true},
		{States::HalftimeDraft, false, true, false, false, false, false, true},
		{States::HalftimeDraft, false, false, false, false, false, false, false},
		{States::HalftimeDraftDiscard, true, false, false, false, false, false, false},
		{States::TakeKneeDiscards, true, false, false, false, false, false, false},
		{States::Injury, true, false, false, false, false, false, false},
	};
	for(const Case &c : cases)
	{
		const std::string what = "phase " + std::to_string(static_cast<int>(c.state))
								 + (c.fromPool ? ", pool" : "") + (c.audible ? ", audible possible" : "")
								 + (c.lesson ? ", lesson shown" : "");
		// The phase and the spy's answers must be set before the pick-up, because that is when the
		// targets are chosen.
		control.gameState = c.state;
		spy.audiblePossible = c.audible;
		spy.lessonShown = c.lesson;
		PlayerHand &row = c.fromPool ? static_cast<PlayerHand &>(pool) : *hand;
		// The release leaves this target showing, as checked below, so it has to be cleared by
		// hand or the next case would inherit it.
		hand->selectDefensiveAudibleTarget->SetActive(false);
		PickUp(row.GetCardAtPosition(1));
		EXPECT_EQ(hand->normalPlayTarget->IsActiveSelf(), c.normal) << what;
		EXPECT_EQ(hand->audiblePlayTarget->IsActiveSelf(), c.audibleTarget) << what;
		EXPECT_EQ(hand->selectDefensiveAudibleTarget->IsActiveSelf(), c.lastPlay) << what;
		EXPECT_EQ(hand->dropDraftPicktooltip->IsActiveSelf(), c.tooltip) << what;
		// Open table with nothing under it, so the release makes no move and only the hiding of
		// the targets is seen.
		ReleaseAt(ScreenOf(engine::Vec3{30.f, 12.f, 0.f}));
		EXPECT_FALSE(hand->normalPlayTarget->IsActiveSelf()) << what;
		EXPECT_FALSE(hand->audiblePlayTarget->IsActiveSelf()) << what;
		EXPECT_FALSE(hand->dropDraftPicktooltip->IsActiveSelf()) << what;
		EXPECT_EQ(hand->selectDefensiveAudibleTarget->IsActiveSelf(), c.lastPlay)
			<< what << ": the last-play target stays";
	}
	EXPECT_TRUE(spy.calls.empty());
}

TEST_F(CardDragTest, EachTargetStartsItsRoutineWithTheCardBackInPlace)
{
	struct Case {
		// A pointer to the member lets one loop go through all the hand's targets. It is resolved
		// against the hand when the case runs.
		engine::Ref<engine::SceneObject> PlayerHand::*target;
		Players activeTeam;
		std::string call;
	};
	// Card 3 lies second from the left.
	const Case cases[] = {
		{&PlayerHand::normalPlayTarget, Players::Player1, "PlayCardFromHand 3"},
		{&PlayerHand::audiblePlayTarget, Players::Player1, "DiscardForDefensiveAudible 3"},
		{&PlayerHand::saveAudibleTarget, Players::Player1, "SaveAudibleCard 3 Player1"},
		{&PlayerHand::selectDefensiveAudibleTarget, Players::Player1,
			"PlayDefensiveAudible 3 from player1Hand"},
		{&PlayerHand::selectOffensiveAudibleTarget, Players::Player2,
			"PlayOffensiveAudible 3 from player1Hand"},
		{&PlayerHand::injuryReplacementTarget, Players::Player1, "ResolveInjuryReplacement 3"},
		{&PlayerHand::discardDraftPickTarget, Players::Player1, "AddCardToDraftDiscards 3 at none face up"},
		{&PlayerHand::takeKneeDiscardTarget, Players::Player1, "ResolveTakeKneeDiscard 3 Player1"},
		{&PlayerHand::chooseDraftPickTarget, Players::Player1, ""},
	};
	control.gameState = States::Idle;
	DeckCard &card = Card(2);
	// The expected calls name card 3, so a change in the deal should stop the test here and not
	// fail every case below.
	ASSERT_EQ(card.cardId, 3);
	engine::Vec3 place = card.GetObject().LocalPosition();
	for(const Case &c : cases)
	{
		// Cleared for each case, so that the comparison below also proves that a drop starts one
		// routine and not several.
		spy.calls.clear();
		control.activeTeam = c.activeTeam;
		engine::SceneObject &target = *(hand->*c.target);
		target.SetActive(true);
		DragTo(card, ScreenOf(target));
		// Switched off again, so that only one target is switched on by the test at a time.
		target.SetActive(false);
		ExpectAtRest(card, place, target.GetName());
		if(c.call.empty())
			EXPECT_TRUE(spy.calls.empty()) << target.GetName() << " starts nothing";
		else
			EXPECT_EQ(spy.calls, std::vector<std::string>{c.call}) << target.GetName();
	}
}

TEST_F(CardDragTest, ADropOutOfTurnPlaysNothing)
{
	struct Case {
		engine::Ref<engine::SceneObject> PlayerHand::*target;
		Players activeTeam;
	};
	// The targets that depend on whose turn it is, each with the active team opposite to the one
	// that worked in the test above.
	const Case cases[] = {
		{&PlayerHand::normalPlayTarget, Players::Player2},
		{&PlayerHand::audiblePlayTarget, Players::Player2},
		{&PlayerHand::saveAudibleTarget, Players::Player2},
		{&PlayerHand::selectDefensiveAudibleTarget, Players::Player2},
		{&PlayerHand::selectOffensiveAudibleTarget, Players::Player1},
	};
	control.gameState = States::Idle;
	for(const Case &c : cases)
	{
		control.activeTeam = c.activeTeam;
		engine::SceneObject &target = *(hand->*c.target);
		target.SetActive(true);
		DeckCard &card = Card(4);
		engine::Vec3 place = card.GetObject().LocalPosition();
		DragTo(card, ScreenOf(target));
		target.SetActive(false);
		ExpectAtRest(card, place, target.GetName());
		// Nothing was played and nothing lost: the hand still holds its five cards.
		EXPECT_EQ(hand->GetCardCount(), 5) << target.GetName();
	}
	EXPECT_TRUE(spy.calls.empty());
}

TEST_F(CardDragTest, ACardOnACardOfTheMoversHandReordersItOnlyInTurn)
{
	// The deal lays the cards out from the middle: 5 3 1 2 4.
	ASSERT_EQ(LeftToRight(*hand), (std::vector<int>{5, 3, 1, 2, 4}));
	// Card 5 is dropped on card 2, the fourth from the left. Cards 3, 1 and 2 close up to the left
	// and 5 takes the fourth place: 3 1 2 5 4.
	DragTo(Card(1), ScreenOf(Card(4).GetObject()));
	// The order is read from where the cards lie, so they need time to slide to their new places
	// first.
	Step(90);
	EXPECT_EQ(LeftToRight(*hand), (std::vector<int>{3, 1, 2, 5, 4}));

	control.activeTeam = Players::Player2;
	// Position 1 now holds card 3 and position 3 card 2. In turn this would give 1 2 3 5 4; out of
	// turn the row must not change.
	DragTo(Card(1), ScreenOf(Card(3).GetObject()));
	Step(90);
	EXPECT_EQ(LeftToRight(*hand), (std::vector<int>{3, 1, 2, 5, 4})) << "the computer is to move";
	EXPECT_TRUE(spy.calls.empty());
}

// The tutorial's recommendation, closed by the pick-up, comes back after a release that
// makes no move, and only then.
TEST_F(CardDragTest, OnlyAReleaseWithoutAMoveReportsTheCardPutBack)
{
	struct Case {
		const char *what;
		Players activeTeam;
		// A function, because the second case reorders the hand: the place of Card(4) has to be
		// read when the case runs, not when the table is built.
		std::function<engine::Vec2()> releaseAt;
		int putBack;
	};
	const Case cases[] = {
		{"over nothing", Players::Player1,
			[&] {
				return ScreenOf(engine::Vec3{30.f, 12.f, 0.f});
			},
			1},
		{"reordered in the hand", Players::Player1, [&] { return ScreenOf(Card(4).GetObject()); }, 1},
		{"out of turn", Players::Player2, [&] { return ScreenOf(*hand->normalPlayTarget); }, 1},
		{"played", Players::Player1, [&] { return ScreenOf(*hand->normalPlayTarget); }, 0},
	};
	control.gameState = States::NormalPlay;
	for(const Case &c : cases)
	{
		spy.putBack = 0;
		control.activeTeam = c.activeTeam;
		// Shown in all the cases, so that out of turn it is the turn, not a missing target, that
		// stops the play.
		hand->normalPlayTarget->SetActive(true);
		DragTo(Card(1), c.releaseAt());
		Step(90);
		EXPECT_EQ(spy.putBack, c.putBack) << c.what;
	}
	// One call over all four cases, from the last. The spy leaves the card in the hand, so Card(1)
	// is still the one that was played, card 3 after the reorder.
	EXPECT_EQ(spy.calls, std::vector<std::string>{"PlayCardFromHand " + std::to_string(Card(1).cardId)});
}

TEST_F(CardDragTest, DraftGesturesOnCards)
{
	control.gameState = States::HalftimeDraft;
	DraftPool &pool = MakeLowerRow<DraftPool>(rowNames::kDraftPool1, PlayerHand::HandTypes::DraftPool);
	Deal(pool, {15, 16});

	// A pick dropped on empty table goes back to the pool.
	DeckCard &pick = pool.GetCardAtPosition(1);
	engine::Vec3 place = pick.GetObject().LocalPosition();
	DragTo(pick, ScreenOf(engine::Vec3{30.f, 12.f, 0.f}));
	ExpectAtRest(pick, place, "pick on empty table");
	EXPECT_TRUE(spy.calls.empty());

	// Dropped on a card of the hand it is drafted at that card's place, with both rows held.
	PickUp(pick);
	EXPECT_TRUE(hand->dropDraftPicktooltip->IsActiveSelf());
	// Kept before the release, so that the expected text does not depend on what the drop does to
	// the pool.
	const int pickId = pick.cardId;
	ReleaseAt(ScreenOf(Card(3).GetObject()));
	// The number after "at" is the id of the card dropped on: the third from the left has id 1.
	EXPECT_EQ(spy.calls, std::vector<std::string>{"ResolveDraftPick " + std::to_string(pickId) + " at 1"});
	EXPECT_FALSE(hand->dropDraftPicktooltip->IsActiveSelf());
	// Both rows are locked while the pick is being resolved, so no other card can be picked up
	// meanwhile.
	EXPECT_FALSE(Card(1).movementEnabled);
	EXPECT_FALSE(pool.GetCardAtPosition(2).movementEnabled);

	// A hand card on a pool card matches no gesture.
	spy.calls.clear();
	// The spy does not resolve the pick, so the rows stay locked. Without unlocking them the next
	// pick-up would be refused and the check would pass for the wrong reason.
	hand->EnableMovement();
	pool.EnableMovement();
	DragTo(Card(2), ScreenOf(pool.GetCardAtPosition(2).GetObject()));
	EXPECT_TRUE(spy.calls.empty());
}

// A draft pick carried across a hand that scrolls leaves the hand where it stood: the finger
// that carried it flung the hand, and the card the pick was to land on slid away under it.
TEST_F(CardDragTest, APickCarriedAcrossAScrollingHandLeavesTheHandInPlace)
{
	control.gameState = States::HalftimeDraft;
	SwipeParts parts = AddSwipeParts(*hand);
	// The scroll bar is shown, which puts the hand in its scrolling state.
	parts.bar->SetActive(true);
	auto &swipe = *hand->GetObject().GetComponent<PlayerHandSwipe>();
	auto &body = *hand->GetObject().GetComponent<engine::RigidBody>();
	DraftPool &pool = MakeLowerRow<DraftPool>(rowNames::kDraftPool1, PlayerHand::HandTypes::DraftPool);
	Deal(pool, {15, 16});
	const float before = hand->GetObject().WorldPosition().x;

	PickUp(pool.GetCardAtPosition(1));
	EXPECT_FALSE(swipe.IsEnabled()) << "the hand's fling is off while the pick is held";
	// Moves of 8 units, one per frame, at the height of the hand: the same motion that would fling
	// the hand if its swipe were still on.
	for(float x : {-12.f, -4.f, 4.f, 12.f, 20.f})
	{
		fingers->Move(0, ScreenOf(engine::Vec3{x, 0.f, 0.f})).Frame();
		Step(1);
	}
	ReleaseAt(ScreenOf(engine::Vec3{30.f, 12.f, 0.f}));
	EXPECT_TRUE(swipe.IsEnabled()) << "and on again once it is let go";
	// Swiping is on again by now, so the frames that follow would show any speed left over from
	// the carry.
	Step(30);
	EXPECT_EQ(body.Velocity().x, 0.f);
	EXPECT_FLOAT_EQ(hand->GetObject().WorldPosition().x, before);
}

TEST_F(CardDragTest, DiscardGesturesOnCards)
{
	control.gameState = States::HalftimeDraftDiscard;
	DraftDiscards &discards =
		MakeLowerRow<DraftDiscards>(rowNames::kDraftDiscards, PlayerHand::HandTypes::DraftDiscards);
	control.draftDiscards = &discards;
	Deal(discards, {17, 18});

	const std::string firstDiscard = std::to_string(discards.GetCardAtPosition(1).cardId);
	// Card(5) is the last from the left and has id 4, which is the card named in the call. The
	// place is given by the id of the discard it lands on.
	DragTo(Card(5), ScreenOf(discards.GetCardAtPosition(1).GetObject()));
	EXPECT_EQ(
		spy.calls, std::vector<std::string>{"AddCardToDraftDiscards 4 at " + firstDiscard + " face up"});

	spy.calls.clear();
	const std::string secondDiscard = std::to_string(discards.GetCardAtPosition(2).cardId);
	// The way back: a discard dropped on Card(1), whose id is 5, leaves the discards for that
	// card's place.
	DragTo(discards.GetCardAtPosition(2), ScreenOf(Card(1).GetObject()));
	EXPECT_EQ(spy.calls, std::vector<std::string>{"RemoveCardFromDraftDiscards " + secondDiscard + " at 5"});
}

// A drop tells cards from targets by whether the object hit has a parent, as a card has its row. A
// target placed under a holder is treated as a card, and no card gesture matches it, so targets
// must stay at the top of the scene.
TEST_F(CardDragTest, ATargetUnderAParentIsTakenForACardAndDoesNothing)
{
	engine::SceneObject &holder = Scene().CreateObject("TargetHolder");
	engine::SceneObject &nested = holder.CreateChild("nestedPlayTarget");
	nested.SetLocalPosition({0.f, kUpperTargets, 1.f});
	nested.AddComponent<engine::BoxCollider>(engine::Vec3{}, engine::Vec3{kTargetSize, kTargetSize, 0.1f});
	// The hand is given the nested object as its play target, so that the parent is the only thing
	// that differs from a drop that works.
	hand->normalPlayTarget = nested;
	DragTo(Card(2), ScreenOf(nested));
	EXPECT_TRUE(spy.calls.empty());
}

}  // namespace
}  // namespace gridiron::test
