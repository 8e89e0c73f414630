// GameControlScore.cpp
// Field positions, the end of a drive and the score: every yard and every point of the match
// passes through these routines.
#include "core/Deck.h"
#include "core/GameControl.h"
#include "engine/Wait.h"
#include "match/MatchTable.h"
#include "table/DriveSummaryNotify.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/ScoreNotify.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"

#include <algorithm>

namespace gridiron {

namespace {

using Players = GameControl::Players;
using ScoreType = GameControl::ScoreType;
using DriveResult = DriveSummaryEntry::DriveResult;

constexpr int kSafetyLine = 54;  // a position beyond it is a safety
constexpr int kSafetyYards = 10;

// The drive result a score writes, and whose drive it is written into.
struct ScoreEffect {
	bool notice = false;
	bool pointAfter = false;
	// False for both safeties: the drive they end is the other team's, so the result is written
	// there.
	bool intoScorersDrive = true;
	DriveResult result = DriveResult::None;  // None writes nothing
};

ScoreEffect EffectOf(ScoreType type)
{
	switch(type)
	{
	case ScoreType::Touchdown:
		return {true, true, true, DriveResult::Touchdown};
	case ScoreType::BigSafety:
		return {true, false, false, DriveResult::BigSafety};
	case ScoreType::FieldGoal:
		return {false, false, true, DriveResult::FG};
	case ScoreType::TwoPointConversion:
		return {false, false, true, DriveResult::TouchdownPlus2};
	case ScoreType::Safety:
		return {true, false, false, DriveResult::Safety};
	// An extra point leaves the drive's result as the touchdown wrote it, while a two-point
	// conversion replaces it with TouchdownPlus2.
	case ScoreType::ExtraPoint:
		return {};
	case ScoreType::DefensiveTD:
		return {true, true, true, DriveResult::None};
	case ScoreType::DefensiveFG:
		return {};
	}
	return {};
}

bool IsStop(DriveResult result)
{
	return result == DriveResult::None || result == DriveResult::Safety || result == DriveResult::BigSafety
		   || result == DriveResult::Turnover;
}

}  // namespace

// Positions count down to the goal line: a gain of 12 from 45 gives 33, 0 or less is a touchdown,
// and a loss of 5 from 50 gives 55, a safety. After a touchdown the reset puts the team back at
// 45, or 30 in overtime, before the safety test reads the position again.
engine::Task<> GameControl::AdjustFieldPosition(
	Players team, int playYardage, PlayerCard::PlayType playType, bool changeColor)
{
	co_await SetFieldPosition(team, GetFieldPosition(team) - playYardage, true, playType, changeColor);
	GetTeamStats(team).yards += playYardage;

	if(GetFieldPosition(team) <= 0)
	{
		co_await AddToScore(team, ScoreType::Touchdown);
		if(team == GetOffensiveTeam())
		{
			co_await Reset(team, false);
			playScored = true;
		}
		else
		{
			// The card the scoring team just played stays its threat: it comes back from the
			// discards the reset sent it to, so that it lies in one place only.
			Deck &pile = MatchTable::InPlay(*this, team);
			// Outside overtime the reset clears the pile, so the id has to be read first; with -1
			// there is no card to bring back.
			const int threatId = pile.GetTopCardId();
			co_await Reset(team, false);
			if(threatId != -1)
			{
				Deck &discards = MatchTable::Discards(*this, team);
				discards.DeleteCard(threatId);
				discards.FillHolesInCardList();
				pile.AddCard(threatId, true);
			}
		}
	}

	if(GetFieldPosition(team) > kSafetyLine)
	{
		// The safety is scored first, since it writes its result into this team's drive and Reset
		// then reads it to close that drive. The other team's yards go through this same method,
		// so they count in its statistics and can score: from position 8, 10 yards give -2, a
		// touchdown.
		const Players other = OtherTeam(team);
		co_await AddToScore(other, ScoreType::Safety);
		co_await Reset(team, false);
		co_await AdjustFieldPosition(other, kSafetyYards, PlayerCard::PlayType::None, false);
	}
}

// Outside overtime both the field position and the pile are reset. In overtime, false for
// overTimeProcessing resets only the position and true only the pile. With true the method also
// ends before the summary and the fresh drive entry.
engine::Task<> GameControl::Reset(Players player, bool overTimeProcessing)
{
	PlayerHand &hand = MatchTable::Hand(*this, player);
	hand.DisableMovement(false);
	(player == Players::Player1 ? player1Resetted : player2Resetted) = true;
	SetPrevOffensivePlay(player, PlayerCard::PlayType::None);

	// The drive that ends is the reset team's own: a team to move that is reset after scoring
	// on a return must not write into, or stuff, the offence's fresh drive.
	const bool overtime = gameState == GameStates::Overtime;
	const int startPosition = overtime ? 30 : 45;
	// May be null. It points into the list that emplace_back extends at the end, which can move
	// the entries, so it must not be used after that.
	DriveSummaryEntry *drive = GetCurrentDriveSummaryEntry(player);
	if(!(overtime && overTimeProcessing))
	{
		// The yards have to be taken before the position is overwritten. With a start of 45,
		// position 60 gives -15, while position -3 would give 48 and is capped at 45.
		if(drive)
			drive->yards = std::min(startPosition, startPosition - GetFieldPosition(player));
		co_await SetFieldPosition(player, startPosition, false, PlayerCard::PlayType::None, true);
		if(!overTimeProcessing && drive && IsStop(drive->driveResult))
			++GetTeamStats(OtherTeam(player)).stuffs;
	}

	if(!(overtime && !overTimeProcessing))
	{
		co_await MatchTable::InPlay(*this, player).MoveAllToChildDeck(true, true, false);
		if(player == GetOffensiveTeam())
			MatchTable::Require(opponentOffensiveThreat, "opponentOffensiveThreat").SetCard(-1);
	}

	if(overTimeProcessing)
	{
		hand.EnableMovement();
		co_return;
	}

	if(drive && (drive->driveResult == DriveResult::None || drive->driveResult == DriveResult::Turnover))
		MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::EndDrive);
	DriveSummaryNotify &summary = MatchTable::Require(driveSummaryNotify, "driveSummaryNotify");
	co_await summary.ShowDialog(player, GetDriveSummary(player));
	co_await MatchTable::UntilHidden(summary);
	GetDriveSummary(player).emplace_back();
	hand.EnableMovement();
}

engine::Task<> GameControl::AddToScore(Players player, ScoreType scoreType)
{
	SoundAudio &sound = MatchTable::Require(soundAudio, "soundAudio");
	if(scoreType == ScoreType::Touchdown || scoreType == ScoreType::DefensiveTD)
		sound.Play(SoundAudio::Sounds::Touchdown);
	else if(scoreType == ScoreType::Safety || scoreType == ScoreType::BigSafety)
		sound.Play(SoundAudio::Sounds::Safety);

	const int points = GetPointsForScoreType(scoreType);
	if(scoreType == ScoreType::Touchdown && player == GetOffensiveTeam())
		numCardsSinceOffTD = -1;
	const bool player1 = player == Players::Player1;
	(player1 ? player1Score : player2Score) += points;
	// The fifth slot takes everything after the fourth quarter: a quarter of 6 is clamped to 5 and
	// lands in index 4.
	const int quarter = std::clamp(GetQuarter(), 1, 5);
	(player1 ? player1QuarterScores : player2QuarterScores)[quarter - 1] += points;

	const ScoreEffect effect = EffectOf(scoreType);
	if(scoreType != ScoreType::ExtraPoint)
	{
		// Player1's scores always start the crowd sound, Player2's only when it is then ahead, so
		// a score that makes it 7 to 7 stays quiet. The totals already include the new points.
		if(player1)
			StartRoutine(sound.PlayCrowdSound(true, 1.f), "SoundAudio.PlayCrowdSound");
		else if(player1Score < player2Score)
			StartRoutine(sound.PlayCrowdSound(false, 1.f), "SoundAudio.PlayCrowdSound");
		if(effect.notice)
			co_await MatchTable::Require(scoreNotify, "scoreNotify").ShowDialog(player, scoreType);
	}

	co_await MatchTable::Require(scoreboard, "scoreboard").SetScore(player, GetScore(player), true);

	// Written before the point after is offered, so that a two-point conversion scored there can
	// replace Touchdown; the other way round, Touchdown would overwrite it.
	if(effect.result != DriveResult::None)
		if(DriveSummaryEntry *drive =
				GetCurrentDriveSummaryEntry(effect.intoScorersDrive ? player : OtherTeam(player)))
			drive->driveResult = effect.result;

	if(effect.pointAfter && !(gameState == GameStates::Overtime && player1Score > player2Score))
		co_await OfferPointAfter(player);
	co_await engine::NextFrame();
}

engine::Task<> GameControl::SetFieldPosition(
	Players player, int newFieldPosition, bool animate, PlayerCard::PlayType playType, bool changeColor)
{
	(player == Players::Player1 ? player1FieldPosition : player2FieldPosition) = newFieldPosition;
	// The new position is stored before this wait, so it already holds while the scoreboard is
	// still moving.
	co_await MatchTable::Require(scoreboard, "scoreboard")
		.SetFieldPosition(player, newFieldPosition, animate, playType, changeColor);
}

engine::Task<> GameControl::SetFieldPosition(Players player, int newFieldPosition, bool animate)
{
	co_await SetFieldPosition(player, newFieldPosition, animate, PlayerCard::PlayType::None, false);
}

}  // namespace gridiron
