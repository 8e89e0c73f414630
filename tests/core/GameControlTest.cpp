// GameControlTest.cpp
// The match controller's state and queries: defaults, the per-side accessors, roles, the
// quarter from the hand counts, the draft pool by pick parity, scoring points, the phase
// setter and the per-play flags.
#include "core/GameControl.h"

#include "PlayRuleFixture.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {
namespace {

// The rows of the table layer are opaque to the core: it only hands their pointers on, so two
// distinct addresses stand in for them.
struct OpaqueRows {
	// Four elements give four different addresses, enough for a hand row and a saved audible row
	// on each side. The pointers may be compared but not dereferenced, since no PlayerHand lives
	// there, and they are valid only as long as this object.
	int storage[4] = {};
	PlayerHand *Row(int i) { return reinterpret_cast<PlayerHand *>(&storage[i]); }
};

MatchFixture EmptyMatch()
{
	// No cards are needed where only state and counts are tested. The result is built directly in
	// the caller's variable and not moved, which matters because the controller hands out the
	// addresses of the fixture's own decks and hands.
	return MatchFixture({});
}

TEST(GameControlTest, ConstructorDefaults)
{
	GameControl control;
	EXPECT_EQ(control.soloMode, GameControl::SoloMode::None);
	EXPECT_EQ(control.gameState, GameStates::Idle);
	// The active team is the defending one, so a new controller has Player1 on offence.
	EXPECT_EQ(control.activeTeam, Players::Player2);
	EXPECT_EQ(control.half, 0);
	EXPECT_EQ(control.player1QuarterScores, (std::array<int, 5>{}));
	EXPECT_EQ(control.player2TeamStats, TeamStats{});
	EXPECT_TRUE(control.player1DriveSummary.empty());
	// Without any drive the current entry is a null pointer, which callers have to check before
	// reading it.
	EXPECT_EQ(control.GetCurrentDriveSummaryEntry(Players::Player1), nullptr);
	EXPECT_EQ(GameControl::maxReviewNags, 0);
}

// Each per-side accessor reads the field of the side it is given, and only that one.
TEST(GameControlTest, PerSideAccessors)
{
	MatchFixture match = EmptyMatch();
	GameControl &control = match.control;
	OpaqueRows rows;
	// The rows are set on the hand managers, not on the controller, so GetHand and GetSavedAudible
	// have to go through the manager of the side asked for.
	match.hand1.handRow = rows.Row(0);
	match.hand1.savedAudibleRow = rows.Row(1);
	match.hand2.handRow = rows.Row(2);
	match.hand2.savedAudibleRow = rows.Row(3);
	match.deck1.team = TeamInfo::Teams::SanFrancisco;
	match.deck2.team = TeamInfo::Teams::NewEngland;
	// The two sides get different values throughout, since equal ones would hide an accessor that
	// reads the wrong side.
	control.player1FieldPosition = 12;
	control.player2FieldPosition = 34;
	control.player1PrePlayFieldPosition = 5;
	control.player2PrePlayFieldPosition = 6;
	control.player1Score = 7;
	control.player2Score = 3;
	control.player1AudibleCnt = 1;
	control.player2AudibleCnt = 2;
	// Only one side is set. Player1 must still report None below.
	control.player2PrevOffPlay = PlayType::Pass;
	control.player2DriveSummary.emplace_back(4, 20, 2, 2, DriveSummaryEntry::DriveResult::FG);

	EXPECT_EQ(control.GetTeamDeck(Players::Player1), &match.deck1);
	EXPECT_EQ(control.GetTeamDeck(Players::Player2), &match.deck2);
	EXPECT_EQ(control.GetTeam(Players::Player2), TeamInfo::Teams::NewEngland);
	EXPECT_EQ(
		control.GetTeamName(Players::Player1), TeamInfo::GetTeamDescription(TeamInfo::Teams::SanFrancisco));
	EXPECT_EQ(control.GetInPlayDiscards(Players::Player1), &match.inPlay1);
	EXPECT_EQ(control.GetInPlayDiscards(Players::Player2), &match.inPlay2);
	EXPECT_EQ(control.GetDiscards(Players::Player1), &match.discards1);
	EXPECT_EQ(control.GetDiscards(Players::Player2), &match.discards2);
	EXPECT_EQ(control.GetSavedAudibleDeck(Players::Player1), &match.saved1);
	EXPECT_EQ(control.GetSavedAudibleDeck(Players::Player2), &match.saved2);
	EXPECT_EQ(control.GetHandManager(Players::Player2), &match.hand2);
	EXPECT_EQ(control.GetHand(Players::Player1), rows.Row(0));
	EXPECT_EQ(control.GetSavedAudible(Players::Player1), rows.Row(1));
	EXPECT_EQ(control.GetHand(Players::Player2), rows.Row(2));
	EXPECT_EQ(control.GetSavedAudible(Players::Player2), rows.Row(3));
	EXPECT_EQ(control.GetFieldPosition(Players::Player1), 12);
	EXPECT_EQ(control.GetFieldPosition(Players::Player2), 34);
	EXPECT_EQ(control.GetPrePlayFieldPosition(Players::Player2), 6);
	EXPECT_EQ(control.GetScore(Players::Player1), 7);
	EXPECT_EQ(control.GetScore(Players::Player2), 3);
	EXPECT_EQ(control.GetAudibleCount(Players::Player2), 2);
	// Comparing addresses shows that the accessor returns the controller's own field and not a
	// copy, so a change made through it reaches the match.
	EXPECT_EQ(&control.GetTeamStats(Players::Player2), &control.player2TeamStats);
	EXPECT_EQ(control.GetPrevOffensivePlay(Players::Player1), PlayType::None);
	EXPECT_EQ(control.GetPrevOffensivePlay(Players::Player2), PlayType::Pass);
	EXPECT_EQ(&control.GetDriveSummary(Players::Player2), &control.player2DriveSummary);
	// The current drive is the last one in the list. The pointer leads into the vector itself, so
	// adding a drive can invalidate it and it shouldn't be kept across such a change.
	EXPECT_EQ(control.GetCurrentDriveSummaryEntry(Players::Player2), &control.player2DriveSummary.back());
	EXPECT_EQ(control.GetCurrentDriveSummaryEntry(Players::Player2)->yards, 20);

	// One discard for Player2 and two picks for Player1: each counter must rise on its own side
	// and stay at 0 on the other.
	control.IncrementDiscardCount(Players::Player2);
	control.IncrementDraftPickCount(Players::Player1);
	control.IncrementDraftPickCount(Players::Player1);
	control.SetPrevOffensivePlay(Players::Player1, PlayType::Maul);
	EXPECT_EQ(control.GetDiscardCount(Players::Player1), 0);
	EXPECT_EQ(control.GetDiscardCount(Players::Player2), 1);
	EXPECT_EQ(control.GetDraftPickCount(Players::Player1), 2);
	EXPECT_EQ(control.GetDraftPickNum(Players::Player1), 2);
	EXPECT_EQ(control.GetDraftPickCount(Players::Player2), 0);
	EXPECT_EQ(control.player1PrevOffPlay, PlayType::Maul);
	EXPECT_EQ(control.player2PrevOffPlay, PlayType::Pass);
}

TEST(GameControlTest, Roles)
{
	EXPECT_EQ(GameControl::OtherTeam(Players::Player1), Players::Player2);
	EXPECT_EQ(GameControl::OtherTeam(Players::Player2), Players::Player1);
	// A value outside the enumeration is treated like Player2, so the result is still a real side.
	EXPECT_EQ(GameControl::OtherTeam(static_cast<Players>(7)), Players::Player1);

	struct Case {
		GameType gameType;
		Players activeTeam;
		bool soloAIActive;
		bool soloAIOffensive;
	};
	// In both game types the AI is Player2. It counts as active while it defends, that is while
	// activeTeam is Player2. It counts as offensive only in SoloVsAI with Player1 defending; in
	// StandardSolo both answers are then false.
	const std::vector<Case> cases = {
		{GameType::StandardSolo, Players::Player2, true, false},
		{GameType::StandardSolo, Players::Player1, false, false},
		{GameType::SoloVsAI, Players::Player2, true, false},
		{GameType::SoloVsAI, Players::Player1, false, true},
	};
	for(const Case &c : cases)
	{
		// Packs the case into one number for the failure message: game type in the tens, active
		// team in the units.
		SCOPED_TRACE(static_cast<int>(c.gameType) * 10 + static_cast<int>(c.activeTeam));
		GameControl control;
		control.gameType = c.gameType;
		control.activeTeam = c.activeTeam;
		EXPECT_EQ(control.GetDefensiveTeam(), c.activeTeam);
		EXPECT_EQ(control.GetOffensiveTeam(), GameControl::OtherTeam(c.activeTeam));
		EXPECT_EQ(control.IsSoloAIActive(), c.soloAIActive);
		EXPECT_EQ(control.IsSoloAIOffensive(), c.soloAIOffensive);
	}

	GameControl control;
	EXPECT_FALSE(control.PlayResetted());
	// One side's flag is enough for the play to count as resetted.
	control.player2Resetted = true;
	EXPECT_TRUE(control.PlayResetted());
}

TEST(GameControlTest, GetQuarter)
{
	struct Case {
		int player1Cards;
		int player2Cards;
		int half;
		GameStates state;
		int quarter;
	};
	// In normal play the two hands are added: 6 + 5 = 11 cards is still the first quarter of the
	// half, 5 + 5 = 10 the second, and the second half adds two. The phase comes before the cards:
	// HalfOver gives 2 even with empty hands in half 2, GameOver gives 4 and Overtime 5. Half 0
	// before the game gives 1.
	const std::vector<Case> cases = {
		{6, 6, 1, GameStates::NormalPlay, 1},
		{6, 5, 1, GameStates::NormalPlay, 1},
		{5, 5, 1, GameStates::NormalPlay, 2},
		{6, 6, 2, GameStates::NormalPlay, 3},
		{5, 5, 2, GameStates::NormalPlay, 4},
		{10, 10, 0, GameStates::Idle, 1},
		{10, 10, 1, GameStates::HalfOver, 2},
		{0, 0, 2, GameStates::HalfOver, 2},
		{10, 10, 2, GameStates::GameOver, 4},
		{10, 10, 3, GameStates::Overtime, 5},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.player1Cards << "+" << c.player2Cards << " cards, half "
										<< c.half << ", state " << static_cast<int>(c.state));
		MatchFixture match = EmptyMatch();
		match.hand1.handCards = c.player1Cards;
		match.hand2.handCards = c.player2Cards;
		match.control.half = c.half;
		match.control.gameState = c.state;
		EXPECT_EQ(match.control.GetQuarter(), c.quarter);
	}
}

TEST(GameControlTest, GetDraftPool)
{
	struct Case {
		GameType gameType;
		GameStates state;
		Players team;
		int picks;  // of the team asking
		int pool;   // 1 or 2
	};
	// In SoloVsAI the sides alternate between the pools during the first pregame stage and the
	// halftime draft. Player1 takes pool 1 after an even number of picks and pool 2 after an odd
	// one; Player2 does the reverse, so with 0 picks each they start at different pools. The later
	// pregame stages, StandardSolo and an unknown team all give pool 1.
	const std::vector<Case> cases = {
		{GameType::SoloVsAI, GameStates::PregameDraftStage1, Players::Player1, 0, 1},
		{GameType::SoloVsAI, GameStates::PregameDraftStage1, Players::Player1, 1, 2},
		{GameType::SoloVsAI, GameStates::HalftimeDraft, Players::Player1, 2, 1},
		{GameType::SoloVsAI, GameStates::PregameDraftStage1, Players::Player2, 0, 2},
		{GameType::SoloVsAI, GameStates::HalftimeDraft, Players::Player2, 1, 1},
		{GameType::SoloVsAI, GameStates::PregameDraftStage2, Players::Player1, 1, 1},
		{GameType::SoloVsAI, GameStates::PregameDraftStage3, Players::Player2, 0, 1},
		{GameType::StandardSolo, GameStates::PregameSoloDraft, Players::Player1, 1, 1},
		{GameType::StandardSolo, GameStates::HalftimeDraft, Players::Player2, 0, 1},
		{GameType::SoloVsAI, GameStates::HalftimeDraft, static_cast<Players>(5), 1, 1},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "game type " << static_cast<int>(c.gameType) << ", state "
										<< static_cast<int>(c.state) << ", team " << static_cast<int>(c.team)
										<< ", picks " << c.picks);
		OpaqueRows rows;
		GameControl control;
		control.draftPool1 = rows.Row(0);
		control.draftPool2 = rows.Row(1);
		control.gameType = c.gameType;
		control.gameState = c.state;
		// The other side's count stays 0, so using the wrong count shows: Player1 with one pick
		// would get pool 1 instead of pool 2.
		control.player1DraftPickCnt = c.team == Players::Player1 ? c.picks : 0;
		control.player2DraftPickCnt = c.team == Players::Player1 ? 0 : c.picks;
		EXPECT_EQ(control.GetDraftPool(c.team), c.pool == 1 ? control.draftPool1 : control.draftPool2);
	}
}

TEST(GameControlTest, GetPointsForScoreType)
{
	using ScoreType = GameControl::ScoreType;
	// A defensive touchdown or field goal is worth the same as an offensive one. Values on either
	// side of the enumeration score 0, so an unknown type adds nothing.
	const std::vector<std::pair<ScoreType, int>> cases = {{ScoreType::Touchdown, 6},
		{ScoreType::BigSafety, 4}, {ScoreType::FieldGoal, 3}, {ScoreType::TwoPointConversion, 2},
		{ScoreType::Safety, 2}, {ScoreType::ExtraPoint, 1}, {ScoreType::DefensiveTD, 6},
		{ScoreType::DefensiveFG, 3}, {static_cast<ScoreType>(8), 0}, {static_cast<ScoreType>(-1), 0}};
	for(const auto &[scoreType, points] : cases)
	{
		SCOPED_TRACE(static_cast<int>(scoreType));
		EXPECT_EQ(GameControl::GetPointsForScoreType(scoreType), points);
	}
}

TEST(GameControlTest, SetGameStateLogsAndKeepsThePreviousPhase)
{
	engine::LogCapture log;
	GameControl control;
	control.gameState = GameStates::NormalPlay;
	control.prevState = GameStates::Idle;

	control.SetGameState(GameStates::DefensiveAudible);
	EXPECT_EQ(control.gameState, GameStates::DefensiveAudible);
	EXPECT_EQ(control.prevState, GameStates::NormalPlay);

	// Setting the phase it already has isn't ignored: it is logged, and prevState becomes
	// DefensiveAudible too, so the NormalPlay before it is lost. Callers that need the earlier
	// phase must not set the same one twice.
	control.SetGameState(GameStates::DefensiveAudible);
	EXPECT_EQ(control.gameState, GameStates::DefensiveAudible);
	EXPECT_EQ(control.prevState, GameStates::DefensiveAudible);

	control.SetGameState(GameStates::TakeKneeDiscards);
	EXPECT_EQ(
		log.Lines(), (std::vector<std::string>{"GameControl.SetGameState() - NormalPlay->DefensiveAudible",
						 "GameControl.SetGameState() - DefensiveAudible->DefensiveAudible",
						 "GameControl.SetGameState() - DefensiveAudible->TakeKneeDiscards"}));
}

TEST(GameControlTest, ResetFlags)
{
	struct Case {
		GameStates state;
		bool resettedKept;
	};
	// The phase decides about the two resetted flags: normal play clears them and overtime keeps
	// them, while the other per-play flags are cleared in both.
	for(const Case c : {Case{GameStates::NormalPlay, false}, Case{GameStates::Overtime, true}})
	{
		SCOPED_TRACE(static_cast<int>(c.state));
		GameControl control;
		control.gameState = c.state;
		// Everything starts as true, so a flag that is false afterwards was cleared by ResetFlags.
		control.playScored = control.penaltyOnPlay = control.takeAKnee = true;
		control.player1Resetted = control.player2Resetted = true;
		control.audibleOnPlay = control.noHuddleOffense = control.noHuddleDiscard = true;
		control.ResetFlags();
		EXPECT_FALSE(control.playScored);
		EXPECT_FALSE(control.penaltyOnPlay);
		EXPECT_FALSE(control.takeAKnee);
		EXPECT_EQ(control.player1Resetted, c.resettedKept);
		EXPECT_EQ(control.player2Resetted, c.resettedKept);
		// Not per-play flags: their own Parts clear them.
		EXPECT_TRUE(control.audibleOnPlay && control.noHuddleOffense && control.noHuddleDiscard);
	}
}

}  // namespace
}  // namespace gridiron::test
