// FrameAudiblesTest.cpp
// The saved audible and defensive audibles over the loaded table: when a defensive or an
// offensive audible may be called, the phase after a refused save, the computer's replacement
// card face down (up for the developer), a defensive audible from the team deck while a saved
// audible waits, which goes back into its row before the card is played, and the computer's
// discard for its saved audible, whose cards fly in a human's order.
#include "tests/match/MatchTestTable.h"

#include "ai/AI.h"
#include "core/ActionDeck.h"
#include "core/DefensivePlay.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "table/EndAudibleSavePhaseDialog.h"
#include "table/PlayerHand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using States = GameControl::GameStates;
using GameType = GameControl::GameType;
using SubType = DefensivePlay::DefensivePlaySubType;

// A position of normal play: San Francisco (player 1) and New England in card order, player 1
// to move against New England's threat, no audibles used.
void SetPosition(MatchTestTable &table, GameType gameType = GameType::SoloVsAI)
{
	GameControl &control = *table.control;
	control.gameType = gameType;
	control.half = 1;
	// Both sides stand on 45, the value a half starts from, and neither has used an audible, so a
	// test changes just the condition it is about.
	control.player1FieldPosition = control.player2FieldPosition = 45;
	for(Players player : {Players::Player1, Players::Player2})
		control.GetDriveSummary(player).emplace_back();
	// The cast is to a reference, so a table whose deck is not a TeamDeck throws std::bad_cast
	// here instead of failing later in a less obvious place.
	dynamic_cast<TeamDeck &>(table.TeamDeck(Players::Player1))
		.SetTeam(TeamInfo::Teams::SanFrancisco, false, true);
	// Player 2's deck follows the game type: StandardSolo gets the Solitaire team, the other types
	// get New England. Changing the game type after this call leaves the deck as it was.
	dynamic_cast<TeamDeck &>(table.TeamDeck(Players::Player2))
		.SetTeam(
			gameType == GameType::StandardSolo ? TeamInfo::Teams::Solitaire : TeamInfo::Teams::NewEngland,
			false, true);
	control.actionDeck->Initialize(true);
	control.activeTeam = Players::Player1;
	control.SetGameState(States::NormalPlay);
}

// The first pair (offensive, defensive) of shipped cards whose matchup meets the test.
std::optional<std::pair<int, int>> FindPair(
	MatchTestTable &table, const std::function<bool(int offensiveCardId, int defensiveCardId)> &test)
{
	// Card ids run from 1 to the count inclusive, and the offensive id is the outer loop, so the
	// lowest offensive id wins, then the lowest defensive one. A test that accepts everything
	// gives (1, 2), because (1, 1) is skipped: a card is not matched with itself.
	const int count = table.control->playerDictionary->GetCardCount();
	for(int off = 1; off <= count; ++off)
		for(int def = 1; def <= count; ++def)
			if(off != def && test(off, def))
				return std::make_pair(off, def);
	// No pair is a normal result that depends on the shipped cards, so a caller has to check the
	// optional before it reads the pair.
	return std::nullopt;
}

TEST(FrameAudiblesTest, DefensiveAudibleNeedsAThreatAnAudibleLeftAndNoOvertime)
{
	struct Case {
		const char *name;
		// Applied after the base position is complete and card 31 lies on player 2's pile, so a
		// case states just its difference from a position where the audible is possible.
		std::function<void(MatchTestTable &)> change;
		bool possible;
	};
	const std::vector<Case> cases = {
		{"a threat and none used", [](MatchTestTable &) {}, true},
		{"two used", [](MatchTestTable &t) { t.control->player1AudibleCnt = 2; }, true},
		{"three used", [](MatchTestTable &t) { t.control->player1AudibleCnt = 3; }, false},
		{"the other side's three do not count", [](MatchTestTable &t) { t.control->player2AudibleCnt = 3; },
			true},
		{"no threat: the first card of a half",
			[](MatchTestTable &t) { t.InPlay(Players::Player2).DeleteAllCards(); }, false},
		{"only the own pile holds a card",
			[](MatchTestTable &t) {
				// The threat goes and card 2 lies on player 1's own pile instead. The audible is
				// still expected, so it is a half with both piles empty that rules it out, not the
				// lack of an opposing card alone.
				t.InPlay(Players::Player2).DeleteAllCards();
				t.InPlay(Players::Player1).AddCard(2, true);
			},
			true},
		{"overtime", [](MatchTestTable &t) { t.control->gameState = States::Overtime; }, false},
	};
	for(const Case &c : cases)
	{
		// A new table for each case keeps counters, piles and state changed by one case from
		// reaching the next.
		MatchTestTable table(MatchTestTable::AsLoaded());
		SetPosition(table);
		table.InPlay(Players::Player2).AddCard(31, true);
		c.change(table);
		EXPECT_EQ(table.control->IsDefensiveAudiblePossible(), c.possible) << c.name;
	}

	// The solitaire deck never calls one; its opponent does.
	MatchTestTable solo(MatchTestTable::AsLoaded());
	SetPosition(solo, GameType::StandardSolo);
	// A card on the own pile is enough for player 1, as in the case above. Between the two checks
	// that follow only the active team changes, so the different answers come from the solitaire
	// deck's turn alone.
	solo.InPlay(Players::Player1).AddCard(2, true);
	EXPECT_TRUE(solo.control->IsDefensiveAudiblePossible());
	solo.control->activeTeam = Players::Player2;
	EXPECT_FALSE(solo.control->IsDefensiveAudiblePossible());
}

TEST(FrameAudiblesTest, OffensiveAudibleOnePerPlayAndNotAgainstADefenceSureToScore)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	SetPosition(table);
	GameControl &control = *table.control;
	const PlayerCardDictionary &cards = *control.playerDictionary;
	// Looks up cards by their properties instead of by fixed ids: the defensive card has the
	// wanted subtype, the pair is no mismatch, and all helmets and footballs match. All three must
	// hold for the defence to count as sure to score.
	auto fullMatchAgainst = [&](SubType subType) {
		return FindPair(table, [&](int off, int def) {
			return cards.GetDefensivePlays(def).defensivePlaySubType == subType
				   && !control.PlayMismatch(off, def) && control.CheckIfAllHelmetsFootballsMatch(off, def);
		});
	};
	// Player 1 defends with the defensive card against player 2's offence.
	auto position = [&](int off, int def) {
		// Both piles are emptied first, so the pair of an earlier step cannot remain under the new
		// one.
		table.InPlay(Players::Player1).DeleteAllCards();
		table.InPlay(Players::Player2).DeleteAllCards();
		table.InPlay(Players::Player1).AddCard(def, true);
		table.InPlay(Players::Player2).AddCard(off, true);
	};

	// The search needs at least one such pair in the shipped cards; the assertion stops the test
	// before the optional is dereferenced.
	const std::optional<std::pair<int, int>> pick6 = fullMatchAgainst(SubType::Pick6);
	ASSERT_TRUE(pick6);
	position(pick6->first, pick6->second);
	control.player1Score = 7;
	EXPECT_TRUE(control.IsOffensiveAudiblePossible()) << "a leading Pick6 defence";
	// The cards stay as they are and only the score turns, from 7-0 to 0-3 as the defending player
	// 1 sees it. The same pair therefore goes from allowed to refused.
	control.player1Score = 0;
	control.player2Score = 3;
	EXPECT_FALSE(control.IsOffensiveAudiblePossible()) << "a trailing Pick6 defence";

	// The shipped cards may hold no full match for this subtype, in which case the step is skipped
	// and the test goes on.
	if(const std::optional<std::pair<int, int>> pick6AI = fullMatchAgainst(SubType::Pick6AI))
	{
		position(pick6AI->first, pick6AI->second);
		// Player 1 now leads 14-0. A lead was enough to allow the audible against Pick6, but it
		// makes no difference here.
		control.player2Score = 0;
		control.player1Score = 14;
		EXPECT_FALSE(control.IsOffensiveAudiblePossible()) << "Pick6AI, leading or not";
	}

	// A mismatch takes the sure-to-score rule out of play. The score left over is 14-0 or 0-3,
	// depending on whether the step above ran, and the audible is expected with either.
	const std::optional<std::pair<int, int>> plain =
		FindPair(table, [&](int off, int def) { return control.PlayMismatch(off, def); });
	ASSERT_TRUE(plain);
	position(plain->first, plain->second);
	// The baseline for the rest of the test. The conditions below are switched on one at a time
	// and put back before the next, so a refusal has a single cause.
	EXPECT_TRUE(control.IsOffensiveAudiblePossible());
	control.audibleOnPlay = true;
	EXPECT_FALSE(control.IsOffensiveAudiblePossible()) << "after a defensive audible on the play";
	control.audibleOnPlay = false;
	control.player2AudibleCnt = 3;
	EXPECT_FALSE(control.IsOffensiveAudiblePossible()) << "the offence used its three";
	control.player2AudibleCnt = 0;
	control.noHuddleOffense = true;
	EXPECT_FALSE(control.IsOffensiveAudiblePossible()) << "a no-huddle offence";
	control.noHuddleOffense = false;
	control.gameType = GameType::StandardSolo;
	EXPECT_FALSE(control.IsOffensiveAudiblePossible()) << "the solitaire deck's offence";
}

TEST(FrameAudiblesTest, ARefusedSaveMovesThePhaseOn)
{
	for(const auto &[from, to] : {std::pair{States::Player1ChooseAudible, States::Player2ChooseAudible},
			std::pair{States::Player2ChooseAudible, States::NormalPlay}})
	{
		MatchTestTable table(MatchTestTable::AsLoaded());
		SetPosition(table);
		GameControl &control = *table.control;
		control.SetGameState(from);
		// The target is switched on by hand so that its going dark can be seen. It is player 1's
		// in both rounds, including the one where player 2 is choosing.
		engine::SceneObject &target = *table.Hand(Players::Player1).saveAudibleTarget;
		target.SetActive(true);
		// A plain call, not a routine, so the new phase and the hidden target are checked at once
		// without running a frame.
		control.RefuseAudibleSave();
		EXPECT_EQ(control.gameState, to);
		EXPECT_FALSE(target.IsActiveSelf());
		EXPECT_EQ(table.SavedRow(Players::Player1).GetCardCount(), 0);
	}
}

TEST(FrameAudiblesTest, TheComputersReplacementCardArrivesFaceDownUnlessTesting)
{
	for(bool testing : {false, true})
	{
		MatchTestTable table(MatchTestTable::AsLoaded());
		SetPosition(table);
		GameControl &control = *table.control;
		control.aiTesting = testing;
		control.activeTeam = Players::Player2;
		control.SetGameState(States::Player2ChooseAudible);
		table.DealFromDeck(Players::Player2, 3, false);
		// Read after the deal and before the save: the top card is then the one the save will draw
		// as the replacement.
		const int replacement = table.TeamDeck(Players::Player2).GetTopCardId();
		DeckCard &saved = table.Hand(Players::Player2).GetLeftmostCard();
		// The id is kept by value because the card itself leaves the hand during the save.
		const int savedId = saved.cardId;

		table.Run(control.SaveAudibleCard(saved, Players::Player2), "GameControl.SaveAudibleCard");

		EXPECT_EQ(table.SavedRow(Players::Player2).GetLeftmostCard().cardId, savedId);
		DeckCard *dealt = table.Hand(Players::Player2).GetCardForId(replacement);
		// The lookup gives null if the replacement did not reach the hand, so this must stop the
		// test before the card is read.
		ASSERT_NE(dealt, nullptr);
		EXPECT_EQ(dealt->isFaceUp, testing);
		// Three dealt, one saved, one drawn: 3 - 1 + 1 = 3.
		EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), 3);
		EXPECT_EQ(control.gameState, States::NormalPlay);
		EXPECT_FALSE(control.endAudibleSavePhaseDialog->GetObject().IsActiveSelf())
			<< "the computer closes nothing";
	}
}

TEST(FrameAudiblesTest, DefensiveAudibleFromTheDeckSendsTheWaitingSavedAudibleBackToItsRow)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	SetPosition(table);
	GameControl &control = *table.control;
	// The threat is taken from the top of player 2's deck and then deleted there by the id read
	// back from the pile. Without the deletion the same card would be on the table twice and could
	// be dealt again below.
	table.InPlay(Players::Player2).AddCard(table.TeamDeck(Players::Player2).GetTopCardId(), true);
	table.TeamDeck(Players::Player2).DeleteCard(table.InPlay(Players::Player2).GetTopCardId());
	table.DealFromDeck(Players::Player1, 4);
	table.DealFromDeck(Players::Player2, 4, false);
	// Taken after the hands are dealt, so the saved card is in neither hand, and removed from the
	// deck before it goes into the row.
	const int savedId = table.TeamDeck(Players::Player1).GetTopCardId();
	table.TeamDeck(Players::Player1).DeleteCard(savedId);
	// Adding to the row is a routine; running it to its end makes sure the card is in place before
	// the discard looks for it.
	table.Run(table.SavedRow(Players::Player1).AddCard(savedId, false, true), "saved audible");
	// Noted before the discard moves the deck aside, as the play has to bring it back to exactly
	// this place.
	const engine::Vec3 deckPlace = table.TeamDeck(Players::Player1).GetObject().LocalPosition();

	DeckCard &discarded = table.Hand(Players::Player1).GetLeftmostCard();
	const int discardedId = discarded.cardId;
	// Paying for the audible does several things together: the phase changes and the old one is
	// remembered, the saved audible moves from its row to the pile, the deck moves to the audible
	// position and the target appears. The player may then choose between pile and deck.
	table.Run(control.DiscardForDefensiveAudible(discarded), "GameControl.DiscardForDefensiveAudible");
	EXPECT_EQ(control.gameState, States::DefensiveAudible);
	EXPECT_EQ(control.prevState, States::NormalPlay);
	EXPECT_EQ(MatchTable::Discards(control, Players::Player1).GetTopCardId(), discardedId);
	EXPECT_EQ(table.Pile(Players::Player1).GetTopCardId(), savedId);
	EXPECT_EQ(table.SavedRow(Players::Player1).GetCardCount(), 0);
	EXPECT_EQ(
		table.TeamDeck(Players::Player1).GetObject().LocalPosition(), table.control->audibleDeckPosition);
	EXPECT_TRUE(control.defensiveAudibleTarget->IsActiveSelf());

	// The card from the deck is played; watch the moment it reaches the in-play pile.
	DeckCard &fromDeck = *table.TeamDeck(Players::Player1).GetTopCard();
	// Copied before the play, since the hook and the last check both need the id once the card has
	// left the deck.
	const int deckCardId = fromDeck.cardId;
	bool seen = false;
	int count = -1;
	int rowCards = -1;
	States phase = States::Idle;
	// The values are taken on the first frame that shows the card in play, and seen keeps later
	// frames from overwriting them. Checking after the whole routine would not show what had
	// already happened when the card landed.
	const int hook = table.engine.AddFrameHook(engine::FramePhase::Draw, [&](double) {
		if(!seen && table.InPlay(Players::Player1).GetTopCardId() == deckCardId)
		{
			seen = true;
			count = control.player1AudibleCnt;
			rowCards = table.SavedRow(Players::Player1).GetCardCount();
			phase = control.gameState;
		}
	});
	// Started instead of run to its end, because the test is interested in the moment the card
	// lands and not in what the move leads to afterwards.
	engine::RoutineHandle play =
		table.Start(control.PlayDefensiveAudible(fromDeck, &table.TeamDeck(Players::Player1).GetObject()),
			"GameControl.PlayDefensiveAudible");
	table.RunUntil([&] { return seen; }, "the audible card played");
	// The hook holds references to locals of this test, so it is removed as soon as it has done
	// its work.
	table.engine.RemoveFrameHook(hook);
	EXPECT_EQ(count, 1);
	// One card in the row at that frame shows that the unused saved audible had gone home before
	// the deck card was played; the phase below shows the same for the return to normal play.
	EXPECT_EQ(rowCards, 1);
	EXPECT_EQ(table.SavedRow(Players::Player1).GetLeftmostCard().cardId, savedId);
	EXPECT_EQ(phase, States::NormalPlay);
	EXPECT_EQ(table.Pile(Players::Player1).GetCardCount(), 0);
	EXPECT_FALSE(table.Pile(Players::Player1).GetObject().IsActiveSelf());
	EXPECT_EQ(table.TeamDeck(Players::Player1).GetObject().LocalPosition(), deckPlace);
	// An index of -1 means the deck no longer holds the card: it was moved into play, not copied.
	EXPECT_EQ(table.TeamDeck(Players::Player1).GetCardIdxForId(deckCardId), -1);
	(void)play;
}

// The computer coach with one answer scripted: the card to play is a discard for the saved
// audible. Everything else is the coach's own.
class SavedAudibleAnswer final : public engine::Component, public MatchCoach {
public:
	// Neither pointer is owned. Both must be set before the computer moves: the forwarding methods
	// dereference coach without a check, and discard is handed on as the answer.
	AI *coach = nullptr;
	DeckCard *discard = nullptr;

	// The answer is given at once, before the routine returns and without waiting a frame, and the
	// team asked about is ignored. The match therefore goes straight on to the two flights.
	engine::Task<> GetCardToPlay(Players, std::function<void(AIPlay)> callback) override
	{
		AIPlay answer;
		answer.cardToPlay = discard;
		answer.aiPlayType = AIPlay::AIPlayTypes::DiscardForSavedAudible;
		callback(answer);
		co_return;
	}
	engine::Task<> GetCardToPlayInOvertime(Players team, std::function<void(AIPlay)> callback) override
	{
		// The callback is moved on, so the coach's own routine reports the answer directly and
		// this class adds no step between.
		return coach->GetCardToPlayInOvertime(team, std::move(callback));
	}
	PlayResult TestMatchup(int offence, int defence) override { return coach->TestMatchup(offence, defence); }
	bool IsPlayerThreateningTD() override { return coach->IsPlayerThreateningTD(); }
	bool CheckIfSavedAudiblePreventsTD() override { return coach->CheckIfSavedAudiblePreventsTD(); }
	bool CheckIfSavedAudibleIsDefensiveMismatch(Players team) override
	{
		return coach->CheckIfSavedAudibleIsDefensiveMismatch(team);
	}
	AIPlay::AIPlayTypes ShouldPlayOffensiveAudible(Players team, int offence, int defence) override
	{
		return coach->ShouldPlayOffensiveAudible(team, offence, defence);
	}
	// The coach's routine is returned as it is. This method is not a coroutine itself, so
	// forwarding costs no extra frame that could shift the timing under test.
	engine::Task<> PlayDefensiveAudibleFromDeck() override { return coach->PlayDefensiveAudibleFromDeck(); }
	engine::Task<> PlayDefensiveAudibleFromSavedAudible() override
	{
		return coach->PlayDefensiveAudibleFromSavedAudible();
	}
	engine::Task<> PlayOffensiveAudibleFromDeck(int defence) override
	{
		return coach->PlayOffensiveAudibleFromDeck(defence);
	}
	engine::Task<> PlayOffensiveAudibleFromSavedAudible(int defence) override
	{
		return coach->PlayOffensiveAudibleFromSavedAudible(defence);
	}
	FieldGoalTry ShouldTryFieldGoal(Players team) override { return coach->ShouldTryFieldGoal(team); }
	OffensivePenaltyOption OffensivePenaltyChoice(Players team) override
	{
		return coach->OffensivePenaltyChoice(team);
	}
	DefensivePenaltyOption DefensivePenaltyChoice(int yards) override
	{
		return coach->DefensivePenaltyChoice(yards);
	}
	AIPlayerEval GetCardToDraft(Players team, const PlayerHand &pool) override
	{
		return coach->GetCardToDraft(team, pool);
	}
	AIPlayerEval GetCardToDiscard(Players team) override { return coach->GetCardToDiscard(team); }
	DeckCard *GetCardToSaveAsAudible(Players team) override { return coach->GetCardToSaveAsAudible(team); }
	DeckCard *GetCardForTakeKneeDiscard(Players team) override
	{
		return coach->GetCardForTakeKneeDiscard(team);
	}
};

bool At(const engine::SceneObject &object, const engine::SceneObject &target)
{
	const engine::Vec3 a = object.WorldPosition();
	const engine::Vec3 b = target.WorldPosition();
	// Depth is left out, so a card lying above its target still counts as there. Offsets of 0.006
	// in x and y give about 0.0085 and pass; 0.008 in both gives about 0.0113 and fails.
	return std::hypot(a.x - b.x, a.y - b.y) < 0.01f;
}

TEST(FrameAudiblesTest, TheComputersDiscardForItsSavedAudibleFliesFirstThenTheSavedAudible)
{
	MatchTestTable table(MatchTestTable::AsLoaded());
	SetPosition(table);
	GameControl &control = *table.control;
	// Player 1's top card becomes the threat that player 2 answers, and it is deleted from the
	// deck so that it exists once.
	table.InPlay(Players::Player1).AddCard(table.TeamDeck(Players::Player1).GetTopCardId(), true);
	table.TeamDeck(Players::Player1).DeleteCard(table.InPlay(Players::Player1).GetTopCardId());
	table.DealFromDeck(Players::Player2, 4, false);
	const int savedId = table.TeamDeck(Players::Player2).GetTopCardId();
	table.TeamDeck(Players::Player2).DeleteCard(savedId);
	table.Run(table.SavedRow(Players::Player2).AddCard(savedId, false, false), "saved audible");
	// The base position leaves player 1 to move; the computer has to be the active team before it
	// is asked to play.
	control.activeTeam = Players::Player2;

	AI &coach = *control.GetObject().GetComponent<AI>();
	// The coach is switched off as a component so that the scripted one can take its place, but it
	// stays on the object. Direct calls still reach it, which the forwarding methods depend on.
	coach.SetEnabled(false);
	SavedAudibleAnswer &answer = control.GetObject().AddComponent<SavedAudibleAnswer>();
	answer.coach = &coach;
	PlayerHand &hand = table.Hand(Players::Player2);
	// Positions count from 1, so this is the second of the four cards in the hand.
	answer.discard = &hand.GetCardAtPosition(2);
	const int discardedId = answer.discard->cardId;
	engine::SceneObject &discardObject = answer.discard->GetObject();
	const engine::SceneObject &audibleTarget = *hand.audiblePlayTarget.Get();
	const engine::SceneObject &selectTarget = *hand.selectDefensiveAudibleTarget.Get();

	// The frame at which each flight reaches its target, and where the saved audible was then.
	std::int64_t discardArrived = -1;
	std::int64_t savedArrived = -1;
	int rowCardsWhenDiscardArrived = -1;
	const int hook = table.engine.AddFrameHook(engine::FramePhase::Draw, [&](double) {
		const std::int64_t frame = table.engine.FrameCount();
		// The hand is asked first: once the card has left it, the test stops there and the
		// discard's object is no longer read.
		if(discardArrived < 0 && hand.GetCardForId(discardedId) && At(discardObject, audibleTarget))
		{
			discardArrived = frame;
			rowCardsWhenDiscardArrived = table.SavedRow(Players::Player2).GetCardCount();
		}
		Deck &pile = table.Pile(Players::Player2);
		// The whole pile is searched because the saved audible need not be its top card. Once a
		// frame is recorded, the first condition ends the loop and keeps that frame as the
		// arrival.
		for(int slot = 0; savedArrived < 0 && slot <= pile.GetTopCardIdx(); ++slot)
			if(pile.GetCardAt(slot).cardId == savedId && At(pile.GetCardAt(slot).GetObject(), selectTarget))
				savedArrived = frame;
	});
	table.Start(control.AIPlayCard(Players::Player2), "GameControl.AIPlayCard");
	table.RunUntil(
		[&] { return table.InPlay(Players::Player2).GetTopCardId() == savedId; }, "the saved audible played");
	table.engine.RemoveFrameHook(hook);

	// Both arrivals are asserted before they are compared. A discard that never arrived would
	// leave -1, which is less than any frame number and would let the order check pass.
	ASSERT_GE(discardArrived, 0) << "the discard never reached the audible target";
	ASSERT_GE(savedArrived, 0) << "the saved audible never reached the defensive-audible target";
	EXPECT_LT(discardArrived, savedArrived);
	EXPECT_EQ(rowCardsWhenDiscardArrived, 1) << "the saved audible waits in its row while the discard flies";
	EXPECT_EQ(MatchTable::Discards(control, Players::Player2).GetTopCardId(), discardedId);
	EXPECT_EQ(hand.GetCardForId(discardedId), nullptr);
	// An audible paid for with a discard counts against the team's three.
	EXPECT_EQ(control.player2AudibleCnt, 1);
}

}  // namespace
}  // namespace gridiron
