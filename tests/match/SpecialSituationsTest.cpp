// SpecialSituationsTest.cpp
// Field goals, penalties, injuries, two-point tries, take-a-knee discards and offensive
// audibles over the loaded table, with the action deck stacked so that the card drawn is known
// (its numbers are the shipped card's, named beside each constant) and a player who presses the
// human's buttons as told.
#include "tests/match/MatchTestTable.h"

#include "core/ActionCardDictionary.h"
#include "core/ActionDeckDiscards.h"
#include "core/InjuredPlayerDeck.h"
#include "core/PlayDeck.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/FingerScript.h"
#include "engine/Input.h"
#include "match/MatchCoach.h"
#include "table/CancelAudibleDialog.h"
#include "table/CardDrag.h"
#include "table/InjuryDraftPool.h"
#include "table/OpponentDefensiveThreat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;
using DriveResult = DriveSummaryEntry::DriveResult;

constexpr int kFg3 = 1;       // fgCheck 3, no penalty, no injury; 15 run, 10 pass
constexpr int kFg7 = 7;       // fgCheck 7; 25 run, 15 pass
constexpr int kBlocked = 26;  // fgCheck 0
constexpr int kOffensivePenalty = 6;
constexpr int kDefensivePenalty = 21;
constexpr int kInjury = 3;  // the injury mark
constexpr int kNoInjury = 9;

// The loaded table with player 1 (the human) to move and defending, the play deck built for
// injury replacements, and the offence's reset as the player's answer to an offensive penalty
// unless a test says otherwise.
class SpecialTable : public MatchTestTable {
public:
	SpecialTable()
		: MatchTestTable({.replacementDeck = true,
			.answers = {.makesMoves = false, .preferred = {"NoButtonPressed", "resetOffenseButtonPressed"}}})
	{
		control->activeTeam = Players::Player1;
	}
};

TEST(SpecialSituationsTest, OffenceKicksGoodMissedAndBlocked)
{
	struct Case {
		const char *name;
		int drawn;
		int score;
		DriveResult result;
		int defencePosition;
	};
	// Kicker card 2 from 20 yards: target 6, so 7 is good, 3 misses and 0 is blocked.
	const Case cases[] = {{"good", kFg7, 3, DriveResult::FG, 45},
		{"missed", kFg3, 0, DriveResult::MissedFG, 45}, {"blocked", kBlocked, 0, DriveResult::BlockedFG, 35}};
	for(const Case &c : cases)
	{
		SpecialTable table;
		GameControl &control = *table.control;
		control.player2FieldPosition = 20;
		table.PutInPlay(Players::Player2, {30, 31});
		table.DealHand(Players::Player1, {40, 41});
		table.DealHand(Players::Player2, {42, 43});
		table.StackActionDeck({kFg3, c.drawn});
		const std::size_t drives = control.GetDriveSummary(Players::Player2).size();

		table.Run(control.AttemptFieldGoal(Players::Player2, false), "GameControl.AttemptFieldGoal");

		EXPECT_EQ(control.player2Score, c.score) << c.name;
		EXPECT_EQ(control.player2TeamStats.fgTries, 1) << c.name;
		EXPECT_EQ(control.player2TeamStats.fgMade, c.score > 0 ? 1 : 0) << c.name;
		ASSERT_EQ(control.GetDriveSummary(Players::Player2).size(), drives + 1) << c.name;
		EXPECT_EQ(control.GetDriveSummary(Players::Player2)[drives - 1].driveResult, c.result) << c.name;
		EXPECT_EQ(table.Position(Players::Player2), 45) << "every kick ends the drive: " << c.name;
		EXPECT_EQ(table.Position(Players::Player1), c.defencePosition) << c.name;
		EXPECT_EQ(control.actionDeckDiscards->GetTopCardId(), c.drawn) << c.name;
	}
}

// A blocked defensive kick gives the offence its 10 yards; standing at 8 that is a touchdown,
// and the offence is reset once: one drive summary, one new drive entry.
TEST(SpecialSituationsTest, BlockedDefensiveKickTouchdownResetsTheOffenceOnce)
{
	SpecialTable probe;
	probe.control->activeTeam = Players::Player2;
	probe.control->player1FieldPosition = 8;
	probe.control->player2FieldPosition = 20;
	auto pair = probe.FindPair([&](int off, int, const PlayResult &r) {
		return r.defFgAttempt && !r.defFgAttemptCancelledDistance && !r.possiblePenalty
			   && !probe.Cards().GetInjury(off);
	});
	ASSERT_TRUE(pair) << "no shipped pair gives a defensive field-goal try";
	const auto [off, def] = *pair;

	SpecialTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;  // Player1 attacks, Player2's card answers
	control.player1FieldPosition = 8;
	control.player2FieldPosition = 20;
	table.PutInPlay(Players::Player1, {off});
	table.PutInPlay(Players::Player2, {def});
	table.DealHand(Players::Player1, {40, 41, 42});
	table.DealHand(Players::Player2, {43, 44, 45});
	table.StackActionDeck({kFg3, kBlocked});
	const std::size_t drives = control.GetDriveSummary(Players::Player1).size();
	const int stuffs = control.player2TeamStats.stuffs;

	table.Run(control.ResolvePlay(), "GameControl.ResolvePlay");

	EXPECT_EQ(control.player1Score, 7) << "the touchdown and the extra point";
	EXPECT_EQ(control.GetDriveSummary(Players::Player1).size(), drives + 1);
	EXPECT_EQ(control.player2TeamStats.stuffs, stuffs);
	EXPECT_EQ(control.player2TeamStats.fgTries, 1);
	EXPECT_EQ(table.Position(Players::Player1), 45);
}

TEST(SpecialSituationsTest, OffensivePenaltyYardage)
{
	struct Case {
		const char *handler;  // of the button player 1 presses
		int offencePosition;
		int defencePosition;
		int penaltyYards;
		int offenceAfter;
		int defenceAfter;
	};
	const Case cases[] = {{"resetOffenseButtonPressed", 50, 45, 0, 45, 45},
		{"resetOffenseButtonPressed", 20, 45, 25, 45, 45}, {"closeButtonPressed", 30, 45, 15, 45, 45},
		{"defenseYardsButtonPressed", 30, 45, 10, 30, 35}, {"defenseYardsButtonPressed", 30, 8, 10, 30, 45}};
	for(const Case &c : cases)
	{
		SpecialTable table;
		GameControl &control = *table.control;
		table.Answers().preferred = {"NoButtonPressed", c.handler};
		control.player2FieldPosition = c.offencePosition;
		control.player1FieldPosition = c.defencePosition;
		table.PutInPlay(Players::Player2, {30});
		table.PutInPlay(Players::Player1, {31});
		table.DealHand(Players::Player1, {40, 41});
		table.DealHand(Players::Player2, {42, 43});

		table.Run(
			control.ResolveOffensivePenalty(Players::Player1, kOffensivePenalty, PlayerCard::PlayType::Run),
			"GameControl.ResolveOffensivePenalty");

		const std::string name = std::string(c.handler) + " at " + std::to_string(c.offencePosition);
		EXPECT_TRUE(control.penaltyOnPlay) << name;
		EXPECT_EQ(control.player2TeamStats.penaltiesAgainst, 1) << name;
		EXPECT_EQ(control.player2TeamStats.penaltyYards, c.penaltyYards) << name;
		EXPECT_EQ(table.Position(Players::Player2), c.offenceAfter) << name;
		EXPECT_EQ(table.Position(Players::Player1), c.defenceAfter) << name;
		EXPECT_EQ(control.player1Score, c.defencePosition <= 10 ? 7 : 0) << name;
	}
}

// The offence's option is the coach's rule: 10 yards or less take the ten, more the play.
TEST(SpecialSituationsTest, DefensivePenaltyYardage)
{
	struct Case {
		int playYards;
		int offencePosition;
		int penaltyYards;
		int offenceAfter;
		int score;
	};
	const Case cases[] = {{12, 30, 12, 18, 0}, {12, 8, 8, 45, 7}, {6, 30, 10, 20, 0}};
	for(const Case &c : cases)
	{
		SpecialTable table;
		GameControl &control = *table.control;
		control.player2FieldPosition = c.offencePosition;
		table.PutInPlay(Players::Player2, {30});
		table.PutInPlay(Players::Player1, {31});
		table.DealHand(Players::Player1, {40, 41});
		table.DealHand(Players::Player2, {42, 43});
		PlayResult result;
		result.offensiveYards = c.playYards;
		result.offensivePlay = PlayerCard::PlayType::Pass;

		table.Run(control.ResolveDefensivePenalty(Players::Player2, kDefensivePenalty, 30, 31, result, {}),
			"GameControl.ResolveDefensivePenalty");

		EXPECT_TRUE(control.penaltyOnPlay);
		EXPECT_EQ(control.player1TeamStats.penaltiesAgainst, 1);
		EXPECT_EQ(control.player1TeamStats.penaltyYards, c.penaltyYards)
			<< c.playYards << " at " << c.offencePosition;
		EXPECT_EQ(table.Position(Players::Player2), c.offenceAfter)
			<< c.playYards << " at " << c.offencePosition;
		EXPECT_EQ(control.player2Score, c.score);
	}
}

TEST(SpecialSituationsTest, PenaltyDrawOfNoPenaltyLeavesThePlayAlone)
{
	SpecialTable table;
	GameControl &control = *table.control;
	table.PutInPlay(Players::Player2, {30});
	table.PutInPlay(Players::Player1, {31});
	table.StackActionDeck({kFg7, kFg3});
	table.Run(control.ResolvePenalty(30, 31, PlayResult{}, OffensivePlay{}), "GameControl.ResolvePenalty");
	EXPECT_FALSE(control.penaltyOnPlay);
	EXPECT_EQ(control.actionDeckDiscards->GetTopCardId(), kFg3);
	EXPECT_EQ(table.Position(Players::Player2), 45);
}

// The computer's offence (Player2) picks at once: its injured card leaves the in-play pile, the
// first offered card takes its slot, the other two leave the game.
TEST(SpecialSituationsTest, ComputerReplacesItsInjuredPlayerInPlace)
{
	SpecialTable table;
	GameControl &control = *table.control;
	table.PutInPlay(Players::Player2, {30, 31});
	table.PutInPlay(Players::Player1, {32});
	table.DealHand(Players::Player1, {40, 41});
	table.DealHand(Players::Player2, {42, 43});
	table.StackActionDeck({kFg3, kInjury});
	PlayDeck &playDeck = *control.playDeck;
	const int playDeckCards = playDeck.GetCardCount();
	// The three top cards of the play deck are offered; the coach takes the one it scores best.
	std::vector<int> offered;
	for(int idx = playDeck.GetTopCardIdx(); idx >= 0 && offered.size() < 3; --idx)
		if(playDeck.cards[static_cast<std::size_t>(idx)]->IsActiveSelf())
			offered.push_back(playDeck.GetCardAt(idx).cardId);

	table.Run(control.ResolveInjury(31), "GameControl.ResolveInjury");

	EXPECT_EQ(control.gameState, GameStates::NormalPlay);
	Deck &inPlay = table.InPlay(Players::Player2);
	EXPECT_EQ(inPlay.GetCardCount(), 2);
	EXPECT_EQ(inPlay.GetCardIdxForId(31), -1);
	EXPECT_NE(std::find(offered.begin(), offered.end(), inPlay.GetTopCardId()), offered.end())
		<< "an offered replacement is the new threat";
	EXPECT_EQ(playDeck.GetCardCount(), playDeckCards - 3);
	EXPECT_EQ(control.injuryDraftPool->GetCardCount(), 0);
	EXPECT_EQ(control.injuredPlayerDeck->GetCardCount(), 0);
	EXPECT_TRUE(inPlay.GetObject().IsActiveSelf());
}

// The human's offence waits in the injury phase for a pick; after a reset on the same play the
// injured card is found in the discards and the replacement goes there.
TEST(SpecialSituationsTest, HumanPickAfterAResetGoesIntoTheDiscards)
{
	SpecialTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;  // Player1 attacks
	table.PutInPlay(Players::Player1, {30});
	table.DealHand(Players::Player1, {40, 41});
	table.DealHand(Players::Player2, {42, 43});
	MatchTable::Discards(control, Players::Player1).AddCard(31, true);
	table.StackActionDeck({kFg3, kInjury});

	table.Run(control.ResolveInjury(31), "GameControl.ResolveInjury");
	ASSERT_EQ(control.gameState, GameStates::Injury);
	InjuryDraftPool &pool = *control.injuryDraftPool;
	ASSERT_EQ(pool.GetCardCount(), 3);
	EXPECT_EQ(pool.player, Players::Player1);
	table.runner.RunFrames(30);
	EXPECT_EQ(control.gameState, GameStates::Injury) << "the match waits for the pick";

	const int pick = pool.GetRightmostCard().cardId;
	table.Run(
		control.ResolveInjuryReplacement(pool.GetRightmostCard()), "GameControl.ResolveInjuryReplacement");
	Deck &discards = MatchTable::Discards(control, Players::Player1);
	EXPECT_EQ(discards.GetCardIdxForId(31), -1);
	EXPECT_NE(discards.GetCardIdxForId(pick), -1);
	EXPECT_EQ(control.gameState, GameStates::NormalPlay);
	EXPECT_EQ(pool.GetCardCount(), 0);
}

// The human's pick made with the mouse, as a player makes it: the offered card dragged across
// the table onto the target, at the last card of the computer's half (as in the practice
// match). After the play the hand's one card must be where it was laid out, inside the view,
// and be picked up for the next move: the drag must not fling a row that fits its screen.
TEST(SpecialSituationsTest, AReplacementDraggedInLeavesAOneCardHandInPlace)
{
	SpecialTable probe;
	probe.control->activeTeam = Players::Player2;
	auto pair = probe.FindPair([&](int off, int, const PlayResult &r) {
		return probe.Cards().GetInjury(off) && r.totalGain > 0 && r.totalGain < 10
			   && r.playMatch != PlayResult::PlayMatch::Mismatch && !r.possiblePenalty && !r.offReset
			   && !r.defFgAttempt && !r.defTD && r.defTurnoverYards == 0;
	});
	ASSERT_TRUE(pair) << "no shipped pair for the injury check";

	SpecialTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;  // Player1 attacks
	control.useInjuries = true;
	table.Answers().preferred = {"NoButtonPressed", "defenseYardsButtonPressed"};
	table.PutInPlay(Players::Player1, {pair->first});
	table.PutInPlay(Players::Player2, {pair->second});
	table.DealHand(Players::Player1, {40});
	table.StackActionDeck({kFg3, kInjury});
	PlayerHand &hand = table.Hand(Players::Player1);
	const engine::Camera &camera = *engine::Camera::Main(table.engine);
	auto screenOf = [&camera](const engine::SceneObject &object) {
		const engine::Vec3 at = camera.WorldToScreen(object.WorldPosition());
		return engine::Vec2{at.x, at.y};
	};
	const engine::Vec3 before = hand.GetCardAtPosition(1).GetObject().WorldPosition();

	engine::RoutineHandle play =
		table.Start(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");
	table.RunUntil([&] { return control.gameState == GameStates::Injury; }, "the injury");
	InjuryDraftPool &pool = *control.injuryDraftPool;
	table.RunUntil([&] { return pool.GetCardCount() == 3 && !pool.AnyCardAnimating(); }, "the offer");
	const int pick = pool.GetLeftmostCard().cardId;
	engine::FingerScript mouse(table.engine);
	mouse.Drag(engine::Input::kMouseFinger, screenOf(pool.GetLeftmostCard().GetObject()),
		screenOf(*control.injuryReplacementTarget), 4);
	table.RunUntil([&] { return play.IsDone(); }, "the play");
	ASSERT_FALSE(play.Failed());
	EXPECT_EQ(table.InPlay(Players::Player1).GetTopCardId(), pick);
	ASSERT_EQ(control.activeTeam, Players::Player1) << "the human answers next";
	table.runner.RunFrames(120);  // long enough for any glide to end

	ASSERT_EQ(hand.GetCardCount(), 1);
	DeckCard &card = hand.GetCardAtPosition(1);
	EXPECT_TRUE(card.GetObject().IsActiveInHierarchy());
	const engine::Vec3 after = card.GetObject().WorldPosition();
	EXPECT_NEAR(after.x, before.x, 1e-3) << "the hand row stays where it was laid out";
	EXPECT_NEAR(after.y, before.y, 1e-3);
	const engine::Vec3 viewport = camera.WorldToViewport(after);
	EXPECT_TRUE(viewport.x > 0.f && viewport.x < 1.f && viewport.y > 0.f && viewport.y < 1.f)
		<< "the card lies in the view at " << viewport.x << ", " << viewport.y;

	engine::FingerScript press(table.engine);
	press.Down(engine::Input::kMouseFinger, screenOf(card.GetObject())).Frame();
	table.runner.RunFrames(3);
	EXPECT_NE(card.GetObject().GetComponent<CardDrag>()->draggingFinger, nullptr)
		<< "the card is picked up where it shows";
	press.Up(engine::Input::kMouseFinger);
	table.runner.RunFrames(3);
}

TEST(SpecialSituationsTest, NoInjuryAndAnEmptyPlayDeckNeverHoldTheMatch)
{
	{
		SpecialTable table;
		GameControl &control = *table.control;
		table.PutInPlay(Players::Player2, {30});
		table.StackActionDeck({kFg3, kNoInjury});
		table.Run(control.ResolveInjury(30), "GameControl.ResolveInjury");
		EXPECT_EQ(control.gameState, GameStates::NormalPlay);
		EXPECT_EQ(control.prevState, GameStates::Idle);
	}
	SpecialTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;  // the human attacks and would have to pick
	table.PutInPlay(Players::Player1, {30});
	table.DealHand(Players::Player1, {40});
	table.DealHand(Players::Player2, {41});
	control.playDeck->DeleteAllCards();
	table.StackActionDeck({kFg3, kInjury});
	table.Run(control.ResolveInjury(30), "GameControl.ResolveInjury");
	EXPECT_EQ(control.gameState, GameStates::NormalPlay);
	EXPECT_EQ(table.InPlay(Players::Player1).GetTopCardId(), 30) << "nobody to replace him: he plays on";
	EXPECT_TRUE(table.log.Contains("the play deck is empty"));
}

// A card with 4 run and 4 pass yards fails a run and a pass try alike.
TEST(SpecialSituationsTest, TiedActionCardFailsBothTries)
{
	for(int playToRun : {1, 2})
	{
		SpecialTable table;
		GameControl &control = *table.control;
		std::vector<ActionCard> cards;
		for(int id = 1; id <= control.actionCardDictionary->GetCardCount(); ++id)
			cards.push_back(control.actionCardDictionary->GetCard(id));
		cards[kFg3 - 1].runYards = cards[kFg3 - 1].passYards = 4;
		const ActionCardDictionary tied(cards);
		control.actionCardDictionary = &tied;
		table.StackActionDeck({kFg7, kFg3});

		table.Run(control.ResolveTwoPointConversion(Players::Player2, playToRun),
			"GameControl.ResolveTwoPointConversion");

		EXPECT_EQ(control.player2Score, 0) << playToRun;
		EXPECT_EQ(control.GetCurrentDriveSummaryEntry(Players::Player2)->driveResult,
			DriveResult::TouchdownMissed2);
	}
}

TEST(SpecialSituationsTest, TakeAKneeDiscardsInBothOrders)
{
	struct Case {
		Players defence;
		int player1Cards;
		int player2Cards;
	};
	for(const Case &c : {Case{Players::Player1, 2, 2}, Case{Players::Player2, 2, 2},
			Case{Players::Player1, 0, 0}, Case{Players::Player2, 0, 1}})
	{
		SpecialTable table;
		GameControl &control = *table.control;
		control.activeTeam = c.defence;
		std::vector<int> hand1 = {40, 41}, hand2 = {42, 43};
		hand1.resize(c.player1Cards);
		hand2.resize(c.player2Cards);
		if(!hand1.empty())
			table.DealHand(Players::Player1, hand1);
		if(!hand2.empty())
			table.DealHand(Players::Player2, hand2);
		// The resolution that calls for the discards holds the mover's hand still.
		if(!hand1.empty())
			table.Hand(Players::Player1).DisableMovement(false);
		engine::RoutineHandle step = table.Start(control.SetupForTakeAKneeDiscards(c.defence), "take a knee");
		table.runner.RunUntil(
			[&] { return step.IsDone(); }, SpecialTable::kFrameBudget, "the first discard set-up");
		if(c.player1Cards > 0)
		{
			EXPECT_EQ(control.gameState, GameStates::TakeKneeDiscards);
			EXPECT_EQ(control.player1DiscardCnt, 0) << "the human's drop is awaited";
			EXPECT_TRUE(table.Hand(Players::Player1).GetLeftmostCard().movementEnabled)
				<< "the human can pick a card up to discard it";
			table.Run(control.ResolveTakeKneeDiscard(
						  table.Hand(Players::Player1).GetLeftmostCard(), Players::Player1),
				"the human's discard");
		}
		EXPECT_GT(control.player1DiscardCnt, 0);
		EXPECT_GT(control.player2DiscardCnt, 0);
		EXPECT_EQ(control.gameState, GameStates::NormalPlay);
		EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), std::max(0, c.player1Cards - 1));
		EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), std::max(0, c.player2Cards - 1));
		EXPECT_EQ(MatchTable::Discards(control, Players::Player1).GetCardCount(), c.player1Cards > 0 ? 1 : 0);
		EXPECT_EQ(MatchTable::Discards(control, Players::Player2).GetCardCount(), c.player2Cards > 0 ? 1 : 0);
	}
}

// The human offence (Player1) calls an audible from its team deck: the old threat goes to the
// discards, the new card is the threat of the new preview, and the audible counts against the
// budget that defensive audibles share.
TEST(SpecialSituationsTest, OffensiveAudibleFromTheDeckAndFromTheSavedAudible)
{
	for(bool fromSaved : {false, true})
	{
		SpecialTable table;
		GameControl &control = *table.control;
		control.activeTeam = Players::Player2;
		control.player1AudibleCnt = 2;  // two defensive audibles already this half
		table.PutInPlay(Players::Player1, {30, 32});
		table.PutInPlay(Players::Player2, {31});
		table.DealHand(Players::Player1, {40, 41, 42});
		table.DealHand(Players::Player2, {43, 44, 45});
		if(fromSaved)
			table.Run(
				control.GetSavedAudible(Players::Player1)->ReceiveDeal({50}, false, true), "saved audible");
		table.StackActionDeck({kFg3, kFg7, kNoInjury, kFg3, kFg7, kNoInjury});
		Deck &teamDeck = MatchTable::TeamDeck(control, Players::Player1);
		Deck &savedPile = MatchTable::SavedAudibleDeck(control, Players::Player1);
		const engine::Vec3 deckPlace = teamDeck.GetObject().LocalPosition();

		table.Run(control.PrepareForOffensiveAudible(31), "GameControl.PrepareForOffensiveAudible");
		ASSERT_EQ(control.gameState, GameStates::OffensiveAudible);
		EXPECT_EQ(teamDeck.GetObject().LocalPosition(), control.audibleDeckPosition);
		EXPECT_EQ(savedPile.GetCardCount(), fromSaved ? 1 : 0);
		Deck &source = fromSaved ? savedPile : teamDeck;
		const int audibleId = source.GetTopCardId();
		table.Run(control.PlayOffensiveAudible(*source.GetTopCard(), &source.GetObject()),
			"GameControl.PlayOffensiveAudible");

		EXPECT_EQ(control.player1AudibleCnt, 3) << "one budget for both kinds of audible";
		EXPECT_NE(MatchTable::Discards(control, Players::Player1).GetCardIdxForId(32), -1)
			<< "the replaced threat goes to the discards";
		EXPECT_EQ(source.GetCardIdxForId(audibleId), -1);
		EXPECT_EQ(teamDeck.GetObject().LocalPosition().x, deckPlace.x);
		EXPECT_GE(table.Shown("ResolvePlayNotify"), 1) << "the new threat is previewed";
	}
}

// The human offence's audible through the play-resolution dialog, as a player meets it: the
// dialog offers the audible button while the rule allows one, a press on it opens the choice,
// the team deck's top card dropped on the audible target becomes the threat, the new matchup
// is previewed and its play run. With the half's three audibles used, the button is shown but
// cannot be pressed, and the play is run.
TEST(SpecialSituationsTest, HumanOffensiveAudibleIsOfferedCalledAndPlayedThroughTheDialog)
{
	for(int audiblesUsed : {0, 3})
	{
		SCOPED_TRACE(std::to_string(audiblesUsed) + " audibles used");
		SpecialTable table;
		GameControl &control = *table.control;
		control.activeTeam = Players::Player2;
		control.player1AudibleCnt = audiblesUsed;
		table.PutInPlay(Players::Player1, {30, 32});
		table.PutInPlay(Players::Player2, {31});
		table.DealHand(Players::Player1, {40, 41, 42});
		table.DealHand(Players::Player2, {43, 44, 45});
		table.StackActionDeck({kFg3, kFg7, kNoInjury, kFg3, kFg7, kNoInjury});
		table.Answers().offensiveAudibles = 1;
		Deck &teamDeck = MatchTable::TeamDeck(control, Players::Player1);
		const int audibleId = teamDeck.GetTopCardId();
		bool dropped = false;
		bool pickable = false;  // the deck's top card could be picked up, as a drag needs
		bool overPile = false;
		engine::RoutineHandle audible;
		const int hook = table.engine.AddFrameHook(engine::FramePhase::Input, [&](double) {
			if(control.gameState != GameStates::OffensiveAudible || dropped || !teamDeck.GetTopCard())
				return;
			pickable = teamDeck.GetTopCard()->movementAllowed && teamDeck.GetTopCard()->movementEnabled;
			// The defending card shown for the choice lies over its own copy on the pile.
			const engine::Vec3 shown = control.opponentDefensiveThreat->GetObject().WorldPosition();
			const engine::Vec3 onPile =
				table.InPlay(Players::Player2).GetTopCard()->GetObject().WorldPosition();
			overPile = shown.x == onPile.x && shown.y == onPile.y;
			dropped = true;
			audible = table.Start(control.PlayOffensiveAudible(*teamDeck.GetTopCard(), &teamDeck.GetObject()),
				"GameControl.PlayOffensiveAudible");
		});

		table.Run(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");
		// The audible's own routine previews and runs the new matchup.
		table.runner.RunUntil(
			[&] { return !dropped || audible.IsDone(); }, SpecialTable::kFrameBudget, "audible");
		table.engine.RemoveFrameHook(hook);

		if(audiblesUsed == 0)
		{
			EXPECT_GE(table.offensiveAudiblesOffered, 1);
			EXPECT_EQ(table.Answers().offensiveAudibles, 0) << "the audible button was pressed";
			EXPECT_TRUE(dropped);
			EXPECT_TRUE(pickable) << "the audible is dragged from the team deck";
			EXPECT_TRUE(overPile) << "the defending card shows once";
			ASSERT_NE(teamDeck.GetTopCard(), nullptr);
			EXPECT_FALSE(teamDeck.GetTopCard()->movementEnabled) << "the deck lies still again";
			EXPECT_EQ(control.player1AudibleCnt, 1);
			EXPECT_NE(MatchTable::Discards(control, Players::Player1).GetCardIdxForId(32), -1);
			EXPECT_EQ(teamDeck.GetCardIdxForId(audibleId), -1);
			EXPECT_GE(table.Shown("ResolvePlayNotify"), 2)
				<< "the audible's matchup is previewed in its turn";
		}
		else
		{
			EXPECT_EQ(table.offensiveAudiblesOffered, 0);
			EXPECT_EQ(table.Answers().offensiveAudibles, 1) << "the button could not be pressed";
			EXPECT_FALSE(dropped);
			EXPECT_EQ(control.player1AudibleCnt, 3);
			EXPECT_EQ(table.Shown("ResolvePlayNotify"), 1);
		}
		EXPECT_FALSE(control.resolvePlayNotify->GetObject().IsActiveSelf());
	}
}

TEST(SpecialSituationsTest, CancelledAudiblePutsTheSavedAudibleBackAndCountsNothing)
{
	SpecialTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;
	table.PutInPlay(Players::Player1, {30});
	table.PutInPlay(Players::Player2, {31});
	table.DealHand(Players::Player1, {40, 41});
	table.Run(control.GetSavedAudible(Players::Player1)->ReceiveDeal({50}, false, true), "saved audible");

	table.Run(control.PrepareForOffensiveAudible(31), "GameControl.PrepareForOffensiveAudible");
	EXPECT_EQ(control.GetSavedAudible(Players::Player1)->GetCardCount(), 0);
	table.Run(control.CancelOffensiveAudible(), "GameControl.CancelOffensiveAudible");

	EXPECT_EQ(control.gameState, GameStates::NormalPlay);
	EXPECT_EQ(control.player1AudibleCnt, 0);
	EXPECT_FALSE(control.audibleOnPlay);
	EXPECT_EQ(control.GetSavedAudible(Players::Player1)->GetCardCount(), 1);
	EXPECT_EQ(MatchTable::SavedAudibleDeck(control, Players::Player1).GetCardCount(), 0);
	EXPECT_EQ(table.InPlay(Players::Player1).GetTopCardId(), 30);
}

// The computer's offence audibles through its coach from the top of its team deck; while the
// choice is open the cancel panel's button cannot be pressed, as the coach's routine goes on
// to play its card whatever is pressed.
TEST(SpecialSituationsTest, ComputerAudibleLeavesNoCancelToPress)
{
	SpecialTable table;
	GameControl &control = *table.control;
	if(!control.cancelAudibleDialog->cancelButton)
		control.cancelAudibleDialog->cancelButton = control.cancelAudibleDialog->GetObject()
														.CreateChild("CancelButton")
														.AddComponent<engine::Button>();
	table.PutInPlay(Players::Player2, {30, 32});
	table.PutInPlay(Players::Player1, {31});
	table.DealHand(Players::Player1, {40, 41, 42});
	table.DealHand(Players::Player2, {43, 44, 45});
	table.StackActionDeck({kFg3, kFg7, kNoInjury, kFg3, kFg7, kNoInjury});
	Deck &teamDeck = MatchTable::TeamDeck(control, Players::Player2);
	const int audibleId = teamDeck.GetTopCardId();
	bool cancelUsable = false;
	bool choiceOpened = false;
	const int hook = table.engine.AddFrameHook(engine::FramePhase::Input, [&](double) {
		if(control.gameState == GameStates::OffensiveAudible)
		{
			choiceOpened = true;
			cancelUsable |= control.cancelAudibleDialog->cancelButton->interactable;
		}
	});

	table.Run(MatchCoach::Of(&control).PlayOffensiveAudibleFromDeck(31), "AI.PlayOffensiveAudibleFromDeck");
	table.engine.RemoveFrameHook(hook);

	EXPECT_TRUE(choiceOpened);
	EXPECT_FALSE(cancelUsable);
	EXPECT_EQ(control.player2AudibleCnt, 1);
	EXPECT_EQ(teamDeck.GetCardIdxForId(audibleId), -1);
	EXPECT_NE(MatchTable::Discards(control, Players::Player2).GetCardIdxForId(32), -1);
	EXPECT_TRUE(table.log.Contains("Executing AI.PlayOffensiveAudibleFromDeck()"));
	EXPECT_TRUE(table.log.Contains("Leaving AI.PlayOffensiveAudibleFromDeck()"));
}

// The injury check after a play: only with injuries on, and never after a penalty. The human
// attacks with an injury-marked card that gains on a plain match; the action deck's top cards
// say which draws were made.
TEST(SpecialSituationsTest, InjuryCheckOnlyWithInjuriesOnAndWithoutAPenalty)
{
	SpecialTable probe;
	probe.control->activeTeam = Players::Player2;
	auto plain = probe.FindPair([&](int off, int, const PlayResult &r) {
		return probe.Cards().GetInjury(off) && r.totalGain > 0 && r.totalGain < 10
			   && r.playMatch != PlayResult::PlayMatch::Mismatch && !r.possiblePenalty && !r.offReset
			   && !r.defFgAttempt && !r.defTD && r.defTurnoverYards == 0;
	});
	auto penalty = probe.FindPair([&](int off, int, const PlayResult &r) {
		return probe.Cards().GetInjury(off) && r.possiblePenalty && !r.offReset && !r.defFgAttempt && !r.defTD
			   && r.defTurnoverYards == 0;
	});
	ASSERT_TRUE(plain && penalty) << "no shipped pairs for the injury check";
	struct Case {
		const char *name;
		std::pair<int, int> cards;
		bool useInjuries;
		std::vector<int> stack;  // the last card is drawn first
		int draws;
	};
	const Case cases[] = {
		{"injuries on", *plain, true, {kFg3, kNoInjury}, 1},
		{"injuries off", *plain, false, {kFg3, kNoInjury}, 0},
		{"after an offensive penalty", *penalty, true, {kFg3, kNoInjury, kOffensivePenalty}, 1},
	};
	for(const Case &c : cases)
	{
		SpecialTable table;
		GameControl &control = *table.control;
		control.activeTeam = Players::Player2;
		control.useInjuries = c.useInjuries;
		table.Answers().preferred = {"NoButtonPressed", "defenseYardsButtonPressed"};
		table.PutInPlay(Players::Player1, {c.cards.first});
		table.PutInPlay(Players::Player2, {c.cards.second});
		table.DealHand(Players::Player1, {40, 41, 42});
		table.DealHand(Players::Player2, {43, 44, 45});
		table.StackActionDeck(c.stack);

		table.Run(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");

		EXPECT_EQ(control.actionDeck->GetCardCount(), static_cast<int>(c.stack.size()) - c.draws) << c.name;
		EXPECT_EQ(control.gameState, GameStates::NormalPlay) << c.name;
	}
}

}  // namespace
}  // namespace gridiron
