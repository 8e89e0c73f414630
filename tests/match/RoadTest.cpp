// RoadTest.cpp
// The road of one play over the loaded table: a card that meets no threat, a play's gain with
// its bonus draw, touchdowns, safeties and their chains, the end of a drive, the no-huddle
// repeat, the breaks of the match clock, and the reset of a team that scored on a return.
#include "tests/match/MatchTestTable.h"

#include "core/ActionCardDictionary.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneObject.h"
#include "table/OpponentOffensiveThreat.h"

#include <gtest/gtest.h>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using Sounds = SoundAudio::Sounds;
using DriveResult = DriveSummaryEntry::DriveResult;

constexpr int kRun15Pass10 = 1;  // action card 1: 15 run yards, 10 pass yards

bool IsRunMismatch(const GameControl &control, int off, int def, const PlayResult &result)
{
	const OffensivePlay &play = const_cast<GameControl &>(control).GetBestOffensivePlay2(off, def);
	return result.playMatch == PlayResult::PlayMatch::Mismatch && !result.passTooLong && result.totalGain > 0
		   && play.offensivePlayType == PlayerCard::PlayType::Run;
}

TEST(RoadTest, FirstCardOfAHalfBecomesTheThreatWithoutADialog)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;
	table.DealHand(Players::Player2, {30, 31, 32});
	table.DealHand(Players::Player1, {2, 3, 4});
	const int actionCards = control.actionDeck->GetCardCount();

	table.PlayFromHand(Players::Player2, 30);

	EXPECT_EQ(table.Shown("ResolvePlayNotify"), 0);
	EXPECT_EQ(table.InPlay(Players::Player2).GetTopCardId(), 30);
	Deck &discards = MatchTable::Discards(control, Players::Player2);
	for(int slot = 0; slot < discards.GetCardCount(); ++slot)
		EXPECT_NE(discards.GetCardAt(slot).cardId, 30) << "the threat is in the discards too";
	EXPECT_EQ(control.activeTeam, Players::Player1);
	EXPECT_EQ(control.opponentOffensiveThreat->cardId, 30);
	EXPECT_EQ(control.actionDeck->GetCardCount(), actionCards);
	EXPECT_EQ(control.player1FieldPosition, 45);
	EXPECT_EQ(control.player2FieldPosition, 45);
}

// The table shows each card once: the threat card lies right over the in-play pile whose top
// card it is, for either team's threat and after a contested play as after the first card.
TEST(RoadTest, TheThreatCardLiesOverItsPileSoNoCardShowsTwice)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;
	table.DealHand(Players::Player2, {30, 31, 32});
	table.DealHand(Players::Player1, {2, 3, 4});
	table.StackActionDeck({kRun15Pass10, kRun15Pass10, kRun15Pass10, kRun15Pass10});
	// Every shown quad of the table that shows the card's face, by its place.
	auto placesOf = [&](int cardId) {
		std::vector<engine::Vec3> places;
		const std::string face = control.playerDictionary->GetFace(cardId);
		for(int i = 0; i < table.engine.Scenes().ActiveScene().RootCount(); ++i)
			for(const engine::QuadRenderer *quad : table.engine.Scenes()
													   .ActiveScene()
													   .GetRoot(i)
													   .GetComponentsInChildren<engine::QuadRenderer>())
				if(quad->VisibleTexture() == face)
					places.push_back(quad->GetObject().WorldPosition());
		return places;
	};
	// The computer's first card, then the human's answer, which the computer answers in turn.
	for(auto [player, played] : {std::pair{Players::Player2, 30}, std::pair{Players::Player1, 3}})
	{
		table.PlayFromHand(player, played);
		const int cardId = control.opponentOffensiveThreat->cardId;
		ASSERT_GT(cardId, 0);
		std::vector<engine::Vec3> places = placesOf(cardId);
		ASSERT_EQ(places.size(), 2u) << "card " << cardId << ": the pile's top card and the threat card";
		EXPECT_NEAR(places[0].x, places[1].x, 1e-3f) << "card " << cardId;
		EXPECT_NEAR(places[0].y, places[1].y, 1e-3f) << "card " << cardId;
	}
}

TEST(RoadTest, MismatchGainDrawsABonusCappedByTheFieldPosition)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;  // player 1 attacks
	auto pair = table.FindPair(
		[&](int off, int def, const PlayResult &r) { return IsRunMismatch(control, off, def, r); });
	ASSERT_TRUE(pair);
	const auto [off, def] = *pair;
	const int gain =
		control.GetPlayResult(control.GetBestOffensivePlay2(off, def), def, off, true, 0).totalGain;

	struct Case {
		int position;
		int bonusYards;  // counted in TeamStats
		int score;       // a touchdown takes the single point
		int yards;
	};
	// 15 run yards from the drawn card: in full, capped by what is left, none after a touchdown.
	const Case cases[] = {{gain + 20, 15, 0, gain + 15}, {gain + 10, 10, 7, gain + 15}, {gain, 0, 7, gain}};
	for(const Case &c : cases)
	{
		MatchTestTable t;
		GameControl &g = *t.control;
		g.activeTeam = Players::Player2;
		g.player1FieldPosition = c.position;
		t.PutInPlay(Players::Player1, {off});
		t.PutInPlay(Players::Player2, {def});
		t.DealHand(Players::Player1, {40, 41, 42});
		t.DealHand(Players::Player2, {43, 44, 45});
		t.StackActionDeck({2, kRun15Pass10});

		t.Run(g.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");

		const TeamStats &stats = g.player1TeamStats;
		EXPECT_EQ(stats.bonusDraws, c.bonusYards > 0 ? 1 : 0) << "position " << c.position;
		EXPECT_EQ(stats.bonusYards, c.bonusYards) << "position " << c.position;
		EXPECT_EQ(g.player1Score, c.score) << "position " << c.position;
		EXPECT_EQ(stats.yards, c.yards) << "position " << c.position;
		EXPECT_EQ(t.Shown("ResolvePlayNotify"), 1);
	}
}

TEST(RoadTest, SoloHelmetDefenceStopsThePlayersBonusButNotTheSolitaireDecks)
{
	MatchTestTable probe({.gameType = GameControl::GameType::StandardSolo});
	GameControl &rules = *probe.control;
	rules.activeTeam = Players::Player2;
	auto pair = probe.FindPair([&](int off, int def, const PlayResult &r) {
		const OffensivePlay &play = rules.GetBestOffensivePlay2(off, def);
		return IsRunMismatch(rules, off, def, r) && r.totalGain < 30
			   && rules.GetHelmetDefenseYardage(off, play, def, r.offensiveYards) != 0;
	});
	ASSERT_TRUE(pair);
	for(Players offence : {Players::Player1, Players::Player2})
	{
		MatchTestTable t({.gameType = GameControl::GameType::StandardSolo});
		GameControl &g = *t.control;
		g.activeTeam = GameControl::OtherTeam(offence);
		t.PutInPlay(offence, {pair->first});
		t.PutInPlay(g.activeTeam, {pair->second});
		t.DealHand(Players::Player1, {40, 41, 42});
		t.DealHand(Players::Player2, {43, 44, 45});
		t.StackActionDeck({2, kRun15Pass10});

		t.Run(g.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");

		EXPECT_EQ(g.GetTeamStats(offence).bonusDraws, offence == Players::Player1 ? 0 : 1);
	}
}

TEST(RoadTest, TouchdownOffersThePointAfterAndRestartsTheCardCount)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;
	auto pair = table.FindPair(
		[&](int off, int def, const PlayResult &r) { return IsRunMismatch(control, off, def, r); });
	ASSERT_TRUE(pair);
	control.player1FieldPosition = 1;
	control.numCardsSinceOffTD = 7;
	table.PutInPlay(Players::Player1, {pair->first});
	table.PutInPlay(Players::Player2, {pair->second});
	table.DealHand(Players::Player1, {40, 41, 42});
	table.DealHand(Players::Player2, {43, 44, 45});

	table.Run(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");

	// Six points and the single point of the point-after choice, in the quarter under way.
	EXPECT_EQ(control.player1Score, 7);
	EXPECT_EQ(control.player1QuarterScores[control.GetQuarter() - 1], 7);
	EXPECT_EQ(control.numCardsSinceOffTD, 0);
	EXPECT_EQ(control.player1FieldPosition, 45);
	// The drive closed as a touchdown; a fresh one is under way.
	ASSERT_EQ(control.player1DriveSummary.size(), 2u);
	EXPECT_EQ(control.player1DriveSummary[0].driveResult, DriveResult::Touchdown);
	EXPECT_EQ(control.player1DriveSummary[0].yards, 45);  // a drive never records more than its start
	EXPECT_EQ(table.InPlay(Players::Player1).GetCardCount(), 0);
	// The defender's card is now the threat the scorer must answer.
	EXPECT_EQ(control.activeTeam, Players::Player1);
	EXPECT_EQ(control.opponentOffensiveThreat->cardId, pair->second);
}

TEST(RoadTest, SafetyGivesTwoPointsAndTenYardsAndMayChainIntoATouchdown)
{
	struct Case {
		int otherPosition;
		int otherScore;
		int otherPositionAfter;
	};
	const Case cases[] = {{45, 2, 35}, {8, 9, 45}};  // the chain's touchdown takes the single point
	for(const Case &c : cases)
	{
		MatchTestTable table;
		GameControl &control = *table.control;
		control.activeTeam = Players::Player2;
		control.player1FieldPosition = 50;
		control.player2FieldPosition = c.otherPosition;
		table.PutInPlay(Players::Player1, {10});

		table.Run(
			control.AdjustFieldPosition(Players::Player1, -6, PlayerCard::PlayType::Run, true), "adjust");

		EXPECT_EQ(control.player2Score, c.otherScore);
		EXPECT_EQ(control.player1Score, 0);
		EXPECT_EQ(control.player1FieldPosition, 45);
		EXPECT_EQ(control.player2FieldPosition, c.otherPositionAfter);
		EXPECT_EQ(control.player1DriveSummary.front().driveResult, DriveResult::Safety);
		EXPECT_EQ(control.player1DriveSummary.front().yards, -11);  // from the drive's start at 45
		EXPECT_EQ(control.player1TeamStats.yards, -6);
		EXPECT_EQ(control.player2TeamStats.yards, 10);
	}
}

TEST(RoadTest, ExactlyZeroScoresAndExactlyFiftyFourIsNoSafety)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;
	control.player1FieldPosition = 50;
	table.Run(control.AdjustFieldPosition(Players::Player1, -4, PlayerCard::PlayType::Run, true), "loss");
	EXPECT_EQ(control.player1FieldPosition, 54);
	EXPECT_EQ(control.player2Score, 0);

	control.player1FieldPosition = 7;
	table.Run(control.AdjustFieldPosition(Players::Player1, 7, PlayerCard::PlayType::Run, true), "gain");
	EXPECT_EQ(control.player1Score, 7);
	EXPECT_EQ(control.player1FieldPosition, 45);
}

TEST(RoadTest, TheFourthCardOfADriveEndsItWithItsSummary)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;
	auto pair = table.FindPair([](int, int, const PlayResult &r) {
		return r.playMatch == PlayResult::PlayMatch::PartialMatch && !r.offReset && !r.passTooLong
			   && r.totalGain > 0 && r.totalGain < 20;
	});
	ASSERT_TRUE(pair);
	control.player1FieldPosition = 45;  // beyond field-goal range
	table.PutInPlay(Players::Player1, {50, 51, 52, pair->first});
	table.PutInPlay(Players::Player2, {pair->second});
	table.DealHand(Players::Player1, {40, 41, 42});
	table.DealHand(Players::Player2, {43, 44, 45});

	table.Run(control.PreviewAndResolvePlay(), "GameControl.PreviewAndResolvePlay");

	EXPECT_EQ(table.Shown("DriveSummaryNotify"), 1);
	EXPECT_EQ(table.InPlay(Players::Player1).GetCardCount(), 0);
	EXPECT_EQ(MatchTable::Discards(control, Players::Player1).GetCardCount(), 4);
	EXPECT_EQ(control.player1FieldPosition, 45);
	ASSERT_EQ(control.player1DriveSummary.size(), 2u);
	EXPECT_EQ(control.player1DriveSummary[0].numPlays, 1);
	EXPECT_GT(control.player1DriveSummary[0].yards, 0);
	// A drive that ends without a result is the defence's stop.
	EXPECT_EQ(control.player2TeamStats.stuffs, 1);
	// The defender's card is the threat of the team that now attacks.
	EXPECT_EQ(control.opponentOffensiveThreat->cardId, pair->second);
}

TEST(RoadTest, ATeamResetAfterScoringOnAReturnClosesItsOwnDrive)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	control.activeTeam = Players::Player2;  // player 2 defends and returns a turnover
	control.player2FieldPosition = 5;
	table.PutInPlay(Players::Player2, {30});
	table.Run(control.Reset(Players::Player1, false), "offence reset");
	const DriveSummaryEntry offenceDrive = control.player1DriveSummary.back();
	const int stuffs = control.player2TeamStats.stuffs;

	table.Run(control.AdjustFieldPosition(Players::Player2, 12, PlayerCard::PlayType::None, false), "return");

	EXPECT_EQ(control.player2Score, 7);
	EXPECT_FALSE(control.playScored);
	EXPECT_EQ(table.InPlay(Players::Player2).GetTopCardId(), 30);
	Deck &discards = MatchTable::Discards(control, Players::Player2);
	for(int slot = 0; slot < discards.GetCardCount(); ++slot)
		EXPECT_NE(discards.GetCardAt(slot).cardId, 30) << "the threat is in the discards too";
	EXPECT_EQ(control.player1DriveSummary.back(), offenceDrive);
	EXPECT_EQ(control.player2DriveSummary.front().driveResult, DriveResult::Touchdown);
	EXPECT_EQ(control.player2DriveSummary.front().yards, 45);
	EXPECT_EQ(control.player2TeamStats.stuffs, stuffs);
	EXPECT_EQ(control.player1TeamStats.stuffs, 0);
}

TEST(RoadTest, TheHornSoundsAtTwoCardsEachAndNotBefore)
{
	for(int cards : {3, 2})
	{
		MatchTestTable table;
		GameControl &control = *table.control;
		control.activeTeam = Players::Player2;
		std::vector<int> p1, p2;
		for(int i = 0; i < cards; ++i)
		{
			p1.push_back(40 + i);
			p2.push_back(50 + i);
		}
		p2.push_back(60);  // the card player 2 is about to play
		table.DealHand(Players::Player1, p1);
		table.DealHand(Players::Player2, p2);
		table.PlayFromHand(Players::Player2, 60);
		EXPECT_EQ(table.SoundCount(Sounds::Horn), cards == 2 ? 1 : 0) << cards << " cards each";
	}
}

TEST(RoadTest, NoHuddleThreatAttacksTwiceAndTheNextCardIsOnlyADiscard)
{
	MatchTestTable table;
	GameControl &control = *table.control;
	int noHuddle = -1;
	for(int id = 1; id <= table.Cards().GetCardCount() && noHuddle == -1; ++id)
		if(table.Cards().GetOffensivePlays(id).front().offensivePlaySubType
			== OffensivePlay::OffensivePlaySubType::NoHuddle)
			noHuddle = id;
	ASSERT_NE(noHuddle, -1);

	// Player 2 answers player 1's threat with the no-huddle card, which then attacks at once;
	// the threat is one whose play against it keeps player 1's drive alive.
	control.activeTeam = Players::Player2;
	int threat = -1;
	for(int id = 1; id <= table.Cards().GetCardCount() && threat == -1; ++id)
	{
		if(id == noHuddle)
			continue;
		const PlayResult r =
			control.GetPlayResult(control.GetBestOffensivePlay2(id, noHuddle), noHuddle, id, true, 0);
		if(!r.offReset && !r.touchdown && r.totalGain < 40 && r.totalGain > -5)
			threat = id;
	}
	ASSERT_NE(threat, -1);
	table.PutInPlay(Players::Player1, {threat});
	table.DealHand(Players::Player1, {40, 41, 42, 43});
	table.DealHand(Players::Player2, {noHuddle, 50, 51, 52});
	table.PlayFromHand(Players::Player2, noHuddle);

	EXPECT_EQ(table.log.Count("GameControl.ProcessOffPlayNoHuddle() - No huddle flag enabled"), 1);
	EXPECT_EQ(table.log.Count("skipping active player change due to NoHuddle offense"), 1);
	EXPECT_EQ(control.activeTeam, Players::Player1);
	EXPECT_TRUE(control.noHuddleDiscard);
	EXPECT_FALSE(control.noHuddleOffense);
	EXPECT_EQ(control.opponentOffensiveThreat->cardId, -1);
	EXPECT_EQ(table.Shown("ResolvePlayNotify"), 2);

	// Player 1's next card only becomes its threat; the move passes and the computer answers it.
	const int shownBefore = table.Shown("ResolvePlayNotify");
	table.PlayFromHand(Players::Player1, 40);
	EXPECT_EQ(table.log.Count("GameControl.ResolvePlay() - No Huddle Discard Flag turned off"), 1);
	EXPECT_FALSE(control.noHuddleDiscard);
	EXPECT_EQ(table.Shown("ResolvePlayNotify"), shownBefore + 1);  // only the computer's answer was previewed
	EXPECT_EQ(control.activeTeam, Players::Player1);
}

}  // namespace
}  // namespace gridiron
