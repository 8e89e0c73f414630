// ResolutionTableTest.cpp
// Real resolutions over the loaded table, one row per defensive play the shipped cards carry
// and per offensive play with a side effect, with the boundaries the rules name as rows. Each
// row plays one shipped card of player 1 against one of player 2 (the defence, to move) and
// checks what the play left behind for both teams: positions, scores and their quarter cell,
// the drive closed or still under way, the stops, the yards and kicks counted, the cards moved
// and the action cards drawn. The expected values are worked out by hand from the cards'
// printed numbers (given beside each row).
#include "tests/match/MatchTestTable.h"

#include "core/ActionDeckDiscards.h"

#include <gtest/gtest.h>

#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using PlayType = PlayerCard::PlayType;
using DriveResult = DriveSummaryEntry::DriveResult;

// Action cards by their printed field-goal check (runs and passes of none of them are drawn
// here but for a kick).
constexpr int kCheck3 = 1;
constexpr int kCheck7 = 7;
constexpr int kCheck0 = 26;

struct Row {
	const char *name;
	int offence, defence;  // player 1's card attacks player 2's
	int position1 = 45, position2 = 45;
	int score1 = 0, score2 = 0;
	std::vector<int> actionDeck = {kCheck3, kCheck3};  // the last one on top
	bool humanDiscards = false;  // the scripted player drops a card when a discard is asked of it
	struct After {
		int position1 = 45, position2 = 45;
		int score1 = 0, score2 = 0;
		// Player 1's first drive: closed by the play (a second entry began) or still under way.
		bool closed1 = false;
		DriveResult result1 = DriveResult::None;
		int driveYards1 = 0;  // written when the drive closes
		bool closed2 = false;
		DriveResult result2 = DriveResult::None;
		int stuffs2 = 0;
		int yards1 = 0, yards2 = 0;
		int fgTries2 = 0, fgMade2 = 0;
		int drawn = 0;  // action cards
		int inPlay1 = 1, inPlay2 = 1;
		int discards1 = 0, discards2 = 0;
		int hand1 = 4, hand2 = 4;
		PlayType previous1 = PlayType::None;
	} after;
};

// Card numbers used below (helmets and footballs left to right, the sector attacked, the
// facing helmets): 1 passes 15 middle with 1 football; 41 runs 10 middle with 1; 70 runs 15
// left with 1; 34 passes 20 left with 1; 87 passes 25 right with 1; 89 sneaks middle with 1
// (else passes 15 left); 76 throws a Hail Mary middle with 1 (else runs 10 left); 78 takes a
// knee middle with 1. Every defender named faces each of them with one helmet or more (a full
// match) unless the row says otherwise.
const Row kRows[] = {
	{.name = "turnover returns its 10 yards",
		.offence = 1,
		.defence = 13,
		.after = {.position2 = 35,
			.closed1 = true,
			.result1 = DriveResult::Turnover,
			.stuffs2 = 1,
			.yards2 = 10,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "turnover returned from 10 is the defence's touchdown, its card stays the threat",
		.offence = 1,
		.defence = 13,
		.position2 = 10,
		.after = {.score2 = 7,
			.closed1 = true,
			.result1 = DriveResult::Turnover,
			.closed2 = true,
			.result2 = DriveResult::Touchdown,
			.stuffs2 = 1,
			.yards2 = 10,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "pick six by a trailing defence",
		.offence = 1,
		.defence = 41,
		.score1 = 1,
		.after = {.score1 = 1,
			.score2 = 7,
			.closed1 = true,
			.result1 = DriveResult::Turnover,
			.stuffs2 = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "pick six with the scores level is helmets only: 15 - 5",
		.offence = 1,
		.defence = 41,
		.after = {.position1 = 35, .yards1 = 10, .previous1 = PlayType::Pass}},
	{.name = "scoop six by a trailing defence",
		.offence = 41,
		.defence = 70,
		.score1 = 1,
		.after = {.score1 = 1,
			.score2 = 7,
			.closed1 = true,
			.result1 = DriveResult::Turnover,
			.stuffs2 = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "scoop six with the scores level is helmets only: 10 - 5",
		.offence = 41,
		.defence = 70,
		.after = {.position1 = 40, .yards1 = 5, .previous1 = PlayType::Run}},
	{.name = "the computer's pick six scores whatever the score",
		.offence = 1,
		.defence = 91,
		.after = {.score2 = 7,
			.closed1 = true,
			.result1 = DriveResult::Turnover,
			.stuffs2 = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "the computer's scoop six scores whatever the score",
		.offence = 41,
		.defence = 74,
		.score2 = 3,
		.after = {.score2 = 10,
			.closed1 = true,
			.result1 = DriveResult::Turnover,
			.stuffs2 = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	// Kicked by card 73 (rating 2) from the offence's 20: target 6, a 4 needed.
	{.name = "pick field goal good",
		.offence = 1,
		.defence = 73,
		.position1 = 20,
		.actionDeck = {kCheck3, kCheck7},
		.after = {.score2 = 3,
			.closed1 = true,
			.result1 = DriveResult::Turnover,
			.driveYards1 = 25,
			.stuffs2 = 1,
			.fgTries2 = 1,
			.fgMade2 = 1,
			.drawn = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	// From 40 the offence gains the block's 10 yards, then its drive ends from 30.
	{.name = "pick field goal blocked",
		.offence = 1,
		.defence = 73,
		.position1 = 40,
		.actionDeck = {kCheck3, kCheck0},
		.after = {.closed1 = true,
			.result1 = DriveResult::Turnover,
			.driveYards1 = 15,
			.stuffs2 = 1,
			.yards1 = 10,
			.fgTries2 = 1,
			.drawn = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "pick field goal from 41 is cancelled",
		.offence = 1,
		.defence = 73,
		.position1 = 41,
		.after = {.closed1 = true,
			.result1 = DriveResult::Turnover,
			.driveYards1 = 4,
			.stuffs2 = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	// Kicked by card 20 (rating 1) from 20: target 6, a 5 needed; a 3 misses.
	{.name = "scoop field goal missed",
		.offence = 1,
		.defence = 20,
		.position1 = 20,
		.actionDeck = {kCheck7, kCheck3},
		.after = {.closed1 = true,
			.result1 = DriveResult::Turnover,
			.driveYards1 = 25,
			.stuffs2 = 1,
			.fgTries2 = 1,
			.drawn = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "no gain, end of the drive",
		.offence = 41,
		.defence = 1,
		.position1 = 30,
		.after = {.closed1 = true,
			.result1 = DriveResult::None,
			.driveYards1 = 15,
			.stuffs2 = 1,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "no gain", .offence = 70, .defence = 2, .after = {.previous1 = PlayType::Run}},
	{.name = "minus 10 of 15",
		.offence = 1,
		.defence = 3,
		.position1 = 50,
		.after = {.yards1 = 5, .previous1 = PlayType::Pass}},
	{.name = "prevent stops a pass of 25",
		.offence = 87,
		.defence = 14,
		.after = {.previous1 = PlayType::Pass}},
	{.name = "prevent lets a pass of 15 meet the helmets",
		.offence = 1,
		.defence = 14,
		.after = {.position1 = 35, .yards1 = 10, .previous1 = PlayType::Pass}},
	// Loss of 10: from 45 to 55 is a safety, 2 points and 10 yards for the defence.
	{.name = "loss to 55 is a safety",
		.offence = 34,
		.defence = 18,
		.after = {.position2 = 35,
			.score2 = 2,
			.closed1 = true,
			.result1 = DriveResult::Safety,
			.driveYards1 = -10,
			.stuffs2 = 1,
			.yards1 = -10,
			.yards2 = 10,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "loss to 54 is not",
		.offence = 34,
		.defence = 18,
		.position1 = 44,
		.after = {.position1 = 54, .yards1 = -10, .previous1 = PlayType::Pass}},
	{.name = "goal-line stand at 15",
		.offence = 70,
		.defence = 33,
		.position1 = 15,
		.after = {.position1 = 15, .previous1 = PlayType::Run}},
	{.name = "goal-line defence at 16 is helmets only: 15 - 5",
		.offence = 70,
		.defence = 33,
		.position1 = 16,
		.after = {.position1 = 6, .yards1 = 10, .previous1 = PlayType::Run}},
	// Card 57 carries the penalty mark and ends drives; a sneak, a Hail Mary and a knee never
	// draw for a penalty and never meet the defence's play.
	{.name = "QB sneak from 10 scores against a penalty-marked card",
		.offence = 89,
		.defence = 57,
		.position1 = 10,
		.after = {.score1 = 7,
			.closed1 = true,
			.result1 = DriveResult::Touchdown,
			.driveYards1 = 45,
			.yards1 = 10,
			.inPlay1 = 0,
			.discards1 = 1}},
	{.name = "Hail Mary stopped by a penalty-marked turnover card",
		.offence = 76,
		.defence = 60,
		.after = {.previous1 = PlayType::Maul}},
	{.name = "take a knee fully matched by a penalty-marked card",
		.offence = 78,
		.defence = 57,
		.after = {.previous1 = PlayType::Run}},
	// Card 2 has no helmet in the middle: a partial match, and both teams give up a card.
	{.name = "take a knee not fully matched: both discard",
		.offence = 78,
		.defence = 2,
		.humanDiscards = true,
		.after = {.discards1 = 1, .discards2 = 1, .hand1 = 3, .hand2 = 3, .previous1 = PlayType::Run}},
};

TEST(ResolutionTableTest, EachRowLeavesBothTeamsAsTheRulesSay)
{
	for(const Row &row : kRows)
	{
		SCOPED_TRACE(row.name);
		MatchTestTable::Options options;
		options.actionDeck = row.actionDeck;
		options.answers.makesMoves = row.humanDiscards;
		MatchTestTable table(options);
		GameControl &control = *table.control;
		control.activeTeam = Players::Player2;
		control.player1FieldPosition = row.position1;
		control.player2FieldPosition = row.position2;
		// Earlier points lie in the first quarter; with eight cards in the hands the play is in
		// the second.
		control.player1Score = control.player1QuarterScores[0] = row.score1;
		control.player2Score = control.player2QuarterScores[0] = row.score2;
		table.PutInPlay(Players::Player1, {row.offence});
		table.PutInPlay(Players::Player2, {row.defence});
		table.DealHand(Players::Player1, {150, 151, 152, 153});
		table.DealHand(Players::Player2, {160, 161, 162, 163});
		const int actionCards = control.actionDeck->GetCardCount();

		table.Run(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");

		const Row::After &want = row.after;
		EXPECT_EQ(control.player1FieldPosition, want.position1);
		EXPECT_EQ(control.player2FieldPosition, want.position2);
		EXPECT_EQ(control.player1Score, want.score1);
		EXPECT_EQ(control.player2Score, want.score2);
		EXPECT_EQ(control.player1QuarterScores[1], want.score1 - row.score1);
		EXPECT_EQ(control.player2QuarterScores[1], want.score2 - row.score2);

		const std::vector<DriveSummaryEntry> &drives1 = control.player1DriveSummary;
		const std::vector<DriveSummaryEntry> &drives2 = control.player2DriveSummary;
		ASSERT_EQ(drives1.size(), want.closed1 ? 2u : 1u);
		ASSERT_EQ(drives2.size(), want.closed2 ? 2u : 1u);
		EXPECT_EQ(drives1[0].numPlays, 1);
		EXPECT_EQ(drives1[0].driveResult, want.result1);
		if(want.closed1)
		{
			EXPECT_EQ(drives1[0].yards, want.driveYards1);
		}
		EXPECT_EQ(drives2[0].driveResult, want.result2);
		EXPECT_EQ(control.player1PrevOffPlay, want.previous1);

		const TeamStats &stats1 = control.player1TeamStats;
		const TeamStats &stats2 = control.player2TeamStats;
		EXPECT_EQ(stats1.stuffs, 0);
		EXPECT_EQ(stats2.stuffs, want.stuffs2);
		EXPECT_EQ(stats1.yards, want.yards1);
		EXPECT_EQ(stats2.yards, want.yards2);
		EXPECT_EQ(stats1.bonusDraws, 0) << "no row is a mismatch";
		EXPECT_EQ(stats2.fgTries, want.fgTries2);
		EXPECT_EQ(stats2.fgMade, want.fgMade2);
		EXPECT_EQ(stats1.fgTries, 0);
		EXPECT_EQ(stats1.penaltiesAgainst + stats2.penaltiesAgainst, 0);
		EXPECT_EQ(actionCards - control.actionDeck->GetCardCount(), want.drawn);

		EXPECT_EQ(table.InPlay(Players::Player1).GetCardCount(), want.inPlay1);
		EXPECT_EQ(table.InPlay(Players::Player2).GetCardCount(), want.inPlay2);
		EXPECT_EQ(table.Discards(Players::Player1).GetCardCount(), want.discards1);
		EXPECT_EQ(table.Discards(Players::Player2).GetCardCount(), want.discards2);
		EXPECT_EQ(table.Hand(Players::Player1).GetCardCount(), want.hand1);
		EXPECT_EQ(table.Hand(Players::Player2).GetCardCount(), want.hand2);
		EXPECT_FALSE(control.takeAKnee);
		// The defender's card is the threat player 1 now answers.
		EXPECT_EQ(control.activeTeam, Players::Player1);
		EXPECT_EQ(control.opponentOffensiveThreat->cardId, row.defence);
	}
}

}  // namespace
}  // namespace gridiron
