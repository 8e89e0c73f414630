// OvertimeTest.cpp
// Overtime over the loaded table: its start (30 yards, no audibles, three cards each), the
// human's card face down until the computer's is down, a level pair of plays at the end of
// the second round of a single game (the match ends level) and of a playoff game (a third
// round), a round dealt from a team deck of one card, and where overtime saves.
#include "tests/match/FakeTutorial.h"
#include "tests/match/MatchTestTable.h"

#include "core/ActionDeckDiscards.h"
#include "engine/Component.h"
#include "engine/Text.h"
#include "match/MatchSaver.h"
#include "table/Scoreboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

TEST(OvertimeTest, TheStartPutsBothTeamsAt30WithThreeCardsAndNoAudibles)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.half = 2;
	control.player1Score = control.player2Score = 17;
	control.player1AudibleCnt = 2;
	control.player1FieldPosition = 12;
	control.player2FieldPosition = 60;
	table.PutInPlay(Players::Player1, {1, 2});
	table.PutInPlay(Players::Player2, {31, 32});
	table.StackActionDeck({1, 2, 3});
	table.Run(control.actionDeck->DealToChildDeck(2, true, false, false), "draw two");
	const int teamCards1 = table.TeamDeck(Players::Player1).GetCardCount() + 2;
	const int teamCards2 = table.TeamDeck(Players::Player2).GetCardCount() + 2;
	table.log.Clear();

	table.Run(control.SetupForStartOfOvertime(), "GameControl.SetupForStartOfOvertime");

	EXPECT_EQ(control.gameState, GameStates::Overtime);
	EXPECT_FALSE(table.log.Contains("SetGameState")) << "the phase is written directly";
	EXPECT_EQ(control.half, 3);
	EXPECT_EQ(control.overtimeRound, 1);
	EXPECT_EQ(control.activeTeam, Players::Player1);
	EXPECT_EQ(table.Shown("StartOfOvertimeNotify"), 1);
	EXPECT_EQ(control.player1FieldPosition, 30);
	EXPECT_EQ(control.player2FieldPosition, 30);
	for(Players player : {Players::Player1, Players::Player2})
		EXPECT_EQ(control.scoreboard->GetAudiblesRemainingText(player)->text, "0");
	for(Players player : {Players::Player1, Players::Player2})
	{
		EXPECT_EQ(table.Hand(player).GetCardCount(), 3);
		EXPECT_EQ(table.InPlay(player).GetCardCount(), 0) << "every card gathered";
	}
	EXPECT_EQ(table.TeamDeck(Players::Player1).GetCardCount(), teamCards1 - 3);
	EXPECT_EQ(table.TeamDeck(Players::Player2).GetCardCount(), teamCards2 - 3);
	EXPECT_EQ(control.actionDeckDiscards->GetCardCount(), 0);
	EXPECT_EQ(control.actionDeck->GetCardCount(), 3);
	EXPECT_EQ(control.opponentOffensiveThreat->cardId, -1);
}

// Each of these plays one quiet pair as the last cards of a round: the human's card, then the
// computer's, both resolved, the scores still level.
struct LevelRoundCase {
	const char *name;
	int round;
	bool playoffGame;
	bool matchEnds;
	int roundAfter;
};

TEST(OvertimeTest, ALevelLastPairEndsASingleGameAfterTwoRoundsAndNeverAPlayoffGame)
{
	const LevelRoundCase cases[] = {{"single game, first round", 1, false, false, 2},
		{"single game, second round", 2, false, true, 2}, {"playoff game, second round", 2, true, false, 3}};
	for(const LevelRoundCase &c : cases)
	{
		SCOPED_TRACE(c.name);
		MatchTestTable table;
		GameControl &control = *table.control;
		table.EnterOvertime(c.round);
		const auto pair = table.FindQuietPair();
		ASSERT_TRUE(pair);
		const auto [human, computer] = *pair;
		control.playoffGame = c.playoffGame;
		control.player1Score = control.player2Score = 20;
		table.GiveHand(Players::Player1, {human});
		table.GiveHand(Players::Player2, {computer});

		table.PlayFromHand(Players::Player1, human);

		EXPECT_EQ(table.Shown("ResolvePlayNotify"), 2) << "each card attacks once";
		if(c.matchEnds)
		{
			EXPECT_EQ(table.Shown("CommercialBreakNotify"), 1);
			EXPECT_EQ(table.scenesLoaded, std::vector<std::string>{"Splash"});
			ASSERT_TRUE(table.atSplash);
			EXPECT_EQ(table.atSplash->phase, GameStates::GameOver);
			EXPECT_EQ(table.atSplash->hand1 + table.atSplash->hand2, 0);
			continue;
		}
		EXPECT_EQ(control.gameState, GameStates::Overtime);
		EXPECT_EQ(control.player1Score, 20);
		EXPECT_EQ(control.player2Score, 20);
		EXPECT_EQ(control.overtimeRound, c.roundAfter);
		EXPECT_EQ(control.activeTeam, Players::Player1);
		EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), 3);
		EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), 3);
		EXPECT_EQ(table.Shown("CommercialBreakNotify"), 0);
		EXPECT_TRUE(table.scenesLoaded.empty());
	}
}

TEST(OvertimeTest, TheHumansCardLiesFaceDownUntilTheComputersIsDown)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	table.EnterOvertime(1);
	const auto pair = table.FindQuietPair();
	ASSERT_TRUE(pair);
	const auto [human, computer] = *pair;
	table.GiveHand(Players::Player1, {human});
	table.GiveHand(Players::Player2, {computer});

	// Before the computer moves, the human's card is seen alone on its pile.
	bool seenFaceDown = false;
	const int hook = table.engine.AddFrameHook(engine::FramePhase::Input, [&](double) {
		Deck &pile = table.InPlay(Players::Player1);
		if(pile.GetCardCount() == 1 && table.InPlay(Players::Player2).GetCardCount() == 0)
			seenFaceDown |= !pile.GetTopCard()->isFaceUp;
	});
	table.PlayFromHand(Players::Player1, human);
	table.engine.RemoveFrameHook(hook);

	EXPECT_TRUE(seenFaceDown);
	for(Players player : {Players::Player1, Players::Player2})
	{
		ASSERT_EQ(table.InPlay(player).GetCardCount(), 1);
		EXPECT_TRUE(table.InPlay(player).GetTopCard()->isFaceUp) << "turned up for the resolutions";
		EXPECT_EQ(table.Hand(player).GetCardCount(), 3) << "the second round dealt";
	}
	EXPECT_EQ(table.InPlay(Players::Player2).GetTopCardId(), computer);
	EXPECT_EQ(control.overtimeRound, 2);
	EXPECT_EQ(control.activeTeam, Players::Player1) << "the human plays the next card";
	EXPECT_EQ(control.gameState, GameStates::Overtime);
}

TEST(OvertimeTest, ARoundFromADeckOfOneDealsItThenRefillsFromThePlayedCards)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	table.EnterOvertime(2);
	const auto pair = table.FindQuietPair();
	ASSERT_TRUE(pair);
	const auto [human, computer] = *pair;
	control.playoffGame = true;
	table.GiveHand(Players::Player1, {human});
	table.GiveHand(Players::Player2, {computer});
	gridiron::TeamDeck &deck = table.TeamDeck(Players::Player1);
	deck.DeleteAllCards();
	deck.AddCard(50, false);
	MatchTable::Discards(control, Players::Player1).AddCard(51, true);
	MatchTable::Discards(control, Players::Player1).AddCard(52, true);

	table.PlayFromHand(Players::Player1, human);

	EXPECT_EQ(control.overtimeRound, 3);
	PlayerHand &hand = table.Hand(Players::Player1);
	ASSERT_EQ(hand.GetCardCount(), 3);
	EXPECT_NE(hand.GetCardForId(50), nullptr) << "the deck's last card first";
	// The other two come from the gathered discards and in-play card.
	EXPECT_EQ(deck.GetCardCount(), 1);
	EXPECT_EQ(table.InPlay(Players::Player1).GetCardCount(), 0);
	EXPECT_EQ(MatchTable::Discards(control, Players::Player1).GetCardCount(), 0);
}

TEST(OvertimeTest, AComputerTouchdownAnsweredByOneOfTheHumansGoesOn)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	table.EnterOvertime(1);
	control.player1Score = control.player2Score = 20;
	control.player1FieldPosition = control.player2FieldPosition = 5;
	const auto pair = table.FindGainingPair(5);
	ASSERT_TRUE(pair);
	const auto [human, computer] = *pair;
	table.GiveHand(Players::Player1, {human});
	table.GiveHand(Players::Player2, {computer});
	table.StackActionDeck({2, 3, 4, 5, 6, 7});

	table.PlayFromHand(Players::Player1, human);

	// 6 and the single point each: level again, and overtime goes on with its second round.
	EXPECT_EQ(control.player2Score, 27);
	EXPECT_EQ(control.player1Score, 27);
	EXPECT_EQ(control.gameState, GameStates::Overtime);
	EXPECT_EQ(control.overtimeRound, 2);
	EXPECT_EQ(table.Shown("CommercialBreakNotify"), 0);
	EXPECT_TRUE(table.scenesLoaded.empty());
	EXPECT_EQ(control.activeTeam, Players::Player1);
	for(Players player : {Players::Player1, Players::Player2})
	{
		EXPECT_EQ(control.GetFieldPosition(player), 30) << "back at 30 after scoring";
		EXPECT_EQ(table.InPlay(player).GetCardCount(), 0) << "the played card discarded once both have run";
		EXPECT_EQ(MatchTable::Discards(control, player).GetCardCount(), 1);
	}
	EXPECT_EQ(control.player1QuarterScores[4], 7);
	EXPECT_EQ(control.player2QuarterScores[4], 7);
}

// What one pair leaves to the next. After a pair in which the human's drive ended (the
// computer's card 141 ends drives, the human's card 181 stops card 141 cold), that card went to the
// discards and the computer's stayed; in a quiet pair that follows neither drive ends, so
// each team keeps the card it played on its pile. After a pair of touchdowns that leaves the
// scores level, a quiet pair changes nothing but the piles and overtime goes on.
TEST(OvertimeTest, EachPairStartsFromWhatThePairBeforeLeft)
{
	struct Case {
		const char *name;
		bool scoringPair;  // the first pair: two touchdowns from 5 yards, else a drive ended
	};
	for(const Case &c :
		{Case{"after a pair that ended the human's drive", false}, Case{"after a pair of touchdowns", true}})
	{
		SCOPED_TRACE(c.name);
		MatchTestTable table;
		GameControl &control = *table.control;
		table.EnterOvertime(1);
		control.player1Score = control.player2Score = 20;
		const auto quiet = table.FindQuietPair();
		ASSERT_TRUE(quiet);
		std::pair<int, int> first{181, 141};
		if(c.scoringPair)
		{
			control.player1FieldPosition = control.player2FieldPosition = 5;
			const auto gaining = table.FindGainingPair(5);
			ASSERT_TRUE(gaining);
			first = *gaining;
		}
		else
		{
			control.activeTeam = Players::Player2;
			const PlayResult stop =
				control.GetPlayResult(control.GetBestOffensivePlay2(181, 141), 141, 181, true, 0);
			ASSERT_TRUE(stop.offReset && stop.totalGain == 0) << "card 141 ends card 181's drive";
			control.activeTeam = Players::Player1;
			const PlayResult cold =
				control.GetPlayResult(control.GetBestOffensivePlay2(141, 181), 181, 141, true, 0);
			ASSERT_TRUE(!cold.offReset && cold.totalGain == 0) << "card 181 stops card 141";
			control.activeTeam = Players::Player1;
		}
		const std::set<int> cards = {first.first, first.second, quiet->first, quiet->second};
		ASSERT_EQ(cards.size(), 4u) << "four different cards";
		for(int id : cards)
			for(Players side : {Players::Player1, Players::Player2})
				if(table.TeamDeck(side).GetCardForId(id))
					table.TeamDeck(side).DeleteCard(id);
		table.GiveHand(Players::Player1, {first.first, quiet->first});
		table.GiveHand(Players::Player2, {first.second});

		table.PlayFromHand(Players::Player1, first.first);

		const int score = c.scoringPair ? 27 : 20;
		ASSERT_EQ(control.player1Score, score);
		ASSERT_EQ(control.player2Score, score);
		ASSERT_EQ(control.gameState, GameStates::Overtime);
		const std::size_t drives1 = control.player1DriveSummary.size();
		const std::size_t drives2 = control.player2DriveSummary.size();
		EXPECT_EQ(table.InPlay(Players::Player1).GetCardCount(), 0) << "its drive ended";
		EXPECT_EQ(table.InPlay(Players::Player2).GetCardCount(), c.scoringPair ? 0 : 1);

		table.GiveHand(Players::Player2, {quiet->second});
		table.PlayFromHand(Players::Player1, quiet->first);

		EXPECT_EQ(control.player1Score, score);
		EXPECT_EQ(control.player2Score, score);
		EXPECT_EQ(control.gameState, GameStates::Overtime) << "a level pair goes on";
		EXPECT_EQ(table.Shown("CommercialBreakNotify"), 0);
		EXPECT_EQ(control.overtimeRound, 2) << "both hands were played out";
		EXPECT_EQ(control.player1DriveSummary.size(), drives1) << "no drive ended in the quiet pair";
		EXPECT_EQ(control.player2DriveSummary.size(), drives2);
		EXPECT_EQ(control.player1FieldPosition, 30);
		EXPECT_EQ(control.player2FieldPosition, 30);
		Deck &pile1 = table.InPlay(Players::Player1);
		Deck &pile2 = table.InPlay(Players::Player2);
		ASSERT_EQ(pile1.GetCardCount(), 1);
		EXPECT_EQ(pile1.GetTopCardId(), quiet->first);
		ASSERT_EQ(pile2.GetCardCount(), c.scoringPair ? 1 : 2);
		EXPECT_EQ(pile2.GetTopCardId(), quiet->second);
		EXPECT_EQ(MatchTable::Discards(control, Players::Player1).GetCardCount(), 1);
		EXPECT_EQ(MatchTable::Discards(control, Players::Player2).GetCardCount(), c.scoringPair ? 1 : 0);
	}
}

// What the table was like at each save.
struct OvertimeSave {
	Players toMove;
	int score1;
	int score2;
	int hand1;
	int hand2;
	int round;
};

class RecordingSaver : public engine::Component, public MatchSaver {
public:
	void Save() override
	{
		const GameControl &control = *GetObject().GetComponent<GameControl>();
		saves->push_back({control.activeTeam, control.player1Score, control.player2Score,
			MatchTable::Hand(control, Players::Player1).GetCardCount(),
			MatchTable::Hand(control, Players::Player2).GetCardCount(), control.overtimeRound});
	}
	engine::Task<bool> LoadGame() override { co_return false; }
	void EraseSave() override {}
	bool SaveExists() const override { return false; }

	// Kept beyond the table, which the end of the match takes down.
	std::shared_ptr<std::vector<OvertimeSave>> saves = std::make_shared<std::vector<OvertimeSave>>();
};

// A game saved in overtime resumes into the human's next card, so it is saved only once a pair
// is settled level: never between the pair's second play and the end it may bring, from which
// a resumed match played on past its end.
TEST(OvertimeTest, APairIsSavedOnceSettledLevelAndNeverWhenItEndsTheMatch)
{
	struct Case {
		const char *name;
		int computerLead;  // the scores as the pair begins
		bool humanKeepsACard;
		std::vector<OvertimeSave> saves;
	};
	const Case cases[] = {
		{"a pair that leaves the scores apart", 3, false, {}},
		{"a level pair with cards left", 0, true, {{Players::Player1, 20, 20, 1, 0, 1}}},
		{"a level last pair of the round", 0, false, {{Players::Player1, 20, 20, 3, 3, 2}}},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		MatchTestTable table;
		GameControl &control = *table.control;
		const auto saves = Replace<RecordingSaver, MatchSaver>(control).saves;
		table.EnterOvertime(1);
		const auto pair = table.FindQuietPair();
		ASSERT_TRUE(pair);
		const auto [human, computer] = *pair;
		const int other = MatchTestTable::CardBesides(*pair);
		control.player1Score = 20;
		control.player2Score = 20 + c.computerLead;
		table.GiveHand(
			Players::Player1, c.humanKeepsACard ? std::vector<int>{human, other} : std::vector<int>{human});
		table.GiveHand(Players::Player2, {computer});

		table.PlayFromHand(Players::Player1, human);

		ASSERT_EQ(saves->size(), c.saves.size());
		for(std::size_t i = 0; i < c.saves.size(); ++i)
		{
			const OvertimeSave &saved = (*saves)[i];
			const OvertimeSave &expected = c.saves[i];
			EXPECT_EQ(saved.toMove, expected.toMove);
			EXPECT_EQ(std::pair(saved.score1, saved.score2), std::pair(expected.score1, expected.score2));
			EXPECT_EQ(std::pair(saved.hand1, saved.hand2), std::pair(expected.hand1, expected.hand2));
			EXPECT_EQ(saved.round, expected.round);
		}
		EXPECT_EQ(table.atSplash.has_value(), c.computerLead != 0) << "the match ended";
	}
}

// A whole overtime from its start, the human playing its leftmost card each time: a single
// game is over within two rounds, through the box score to the start scene.
TEST(OvertimeTest, AWholeOvertimeOfASingleGameEndsInTheStartScene)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.half = 2;
	control.player1Score = control.player2Score = 14;
	control.actionDeck->Initialize(false);
	table.Run(control.SetupForStartOfOvertime(), "GameControl.SetupForStartOfOvertime");

	int humanCards = 0;
	while(table.scenesLoaded.empty())
	{
		ASSERT_LE(++humanCards, 6) << "a single game plays at most two rounds of three cards";
		ASSERT_EQ(control.activeTeam, Players::Player1);
		PlayerHand &hand = table.Hand(Players::Player1);
		ASSERT_GT(hand.GetCardCount(), 0);
		table.PlayFromHand(Players::Player1, hand.GetLeftmostCard().cardId);
	}
	EXPECT_EQ(table.scenesLoaded, std::vector<std::string>{"Splash"});
	EXPECT_EQ(table.Shown("CommercialBreakNotify"), 1);
	ASSERT_TRUE(table.atSplash);
	EXPECT_EQ(table.atSplash->phase, GameStates::GameOver);
}

}  // namespace
}  // namespace gridiron
