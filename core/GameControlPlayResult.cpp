// GameControlPlayResult.cpp
// The play rule of the match controller: the matchup of two cards, the play result and the
// offensive and defensive subtype rules.
#include "core/GameControl.h"

#include "core/CardContentNames.h"
#include "core/PlayRule.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Log.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

using DefSubType = DefensivePlay::DefensivePlaySubType;
using OffSubType = OffensivePlay::OffensivePlaySubType;
using PlayType = PlayerCard::PlayType;

// Gives the log line in GetPlayResult a readable name. A value outside the three enumerators
// yields an empty view instead of an error.
std::string_view MatchName(PlayResult::PlayMatch match)
{
	switch(match)
	{
	case PlayResult::PlayMatch::Mismatch:
		return "Mismatch";
	case PlayResult::PlayMatch::PartialMatch:
		return "PartialMatch";
	case PlayResult::PlayMatch::FullMatch:
		return "FullMatch";
	}
	return "";
}

}  // namespace

bool GameControl::PlayMismatch(const OffensivePlay &offensivePlay, int defensiveCardId) const
{
	return PlayRule::PlayMismatch(offensivePlay.offensivePlayType,
		playerDictionary->GetDefensivePlays(defensiveCardId).defensivePlayType);
}

// Asks the question for a whole card: one mismatching play is enough for true, even if the card's
// other plays line up with the defence. A card with no offensive plays gives false, because the
// loop never runs.
bool GameControl::PlayMismatch(int offensiveCardId, int defensiveCardId) const
{
	PlayType defensiveType = playerDictionary->GetDefensivePlays(defensiveCardId).defensivePlayType;
	for(const OffensivePlay &play : playerDictionary->GetOffensivePlays(offensiveCardId))
		if(PlayRule::PlayMismatch(play.offensivePlayType, defensiveType))
			return true;
	return false;
}

// Tests the footballs and helmets in the direction of this one play, unlike
// CheckAnyHelmetFootballMatch and CheckIfAllHelmetsFootballsMatch, which take no direction. It
// ignores play types, so a true here is not yet a FullMatch: GetPlayResult rules out a mismatch
// first.
bool GameControl::CheckHelmetFootballMatch2(
	int offensiveCardId, const OffensivePlay &offensivePlay, int defensiveCardId) const
{
	return PlayRule::IsFullMatch(playerDictionary->GetFootballs(offensiveCardId),
		playerDictionary->GetHelmets(defensiveCardId), offensivePlay.playDirection);
}

bool GameControl::CheckAnyHelmetFootballMatch(int offensiveCardId, int defensiveCardId) const
{
	return PlayRule::AnyMatch(
		playerDictionary->GetFootballs(offensiveCardId), playerDictionary->GetHelmets(defensiveCardId));
}

bool GameControl::CheckIfAllHelmetsFootballsMatch(int offensiveCardId, int defensiveCardId) const
{
	return PlayRule::AllMatch(
		playerDictionary->GetFootballs(offensiveCardId), playerDictionary->GetHelmets(defensiveCardId));
}

// The offensive card id is unnamed because it plays no part: the yards taken off depend on the
// defender's helmets, the play direction and the yards gained so far.
int GameControl::GetHelmetDefenseYardage(
	int, const OffensivePlay &offensivePlay, int defensiveCardId, int offensiveYards) const
{
	return PlayRule::HelmetDefenseYardage(
		playerDictionary->GetHelmets(defensiveCardId), offensivePlay.playDirection, offensiveYards);
}

bool GameControl::IsPassTooLong(const OffensivePlay &offensePlay) const
{
	return IsPassTooLong(offensePlay, GetOffensiveTeam());
}

// Judges the pass against the given team's own field position. The one-argument overload supplies
// the current offence, and that is the form GetPlayResult uses.
bool GameControl::IsPassTooLong(const OffensivePlay &offensePlay, Players team) const
{
	// The solitaire deck's passes always stay in bounds.
	if(gameType == GameType::StandardSolo && team == Players::Player2)
		return false;
	return PlayRule::IsPassTooLong(offensePlay, GetFieldPosition(team));
}

// The score goes into the answer through DefenceTrails, so the same defensive subtype may count as
// big at one moment of the match and not at another.
bool GameControl::IsBigDefensivePlay(DefensivePlay::DefensivePlaySubType defensivePlay) const
{
	return PlayRule::IsBigDefensivePlay(defensivePlay, DefenceTrails());
}

// Fills offensiveYards through one handler per subtype and returns the same object it was given.
// The handlers may also set flags such as qbSneak and touchdown. Turning the yards into totalGain
// is left to the caller, who must do it after this call.
PlayResult &GameControl::GetOffensivePlayYardage(const OffensivePlay &offPlay, int offensiveCardId,
	int defensiveCardId, int clutchBonus, PlayResult &playResult, bool preview)
{
	playResult.offensiveYards = 0;
	switch(offPlay.offensivePlaySubType)
	{
	case OffSubType::None:
		return ProcessOffPlayNormal(offPlay, playResult);
	case OffSubType::Clutch:
		return ProcessOffPlayClutch(offPlay, offensiveCardId, clutchBonus, playResult);
	case OffSubType::HailMary:
		return ProcessOffPlayHailMary(offPlay, offensiveCardId, defensiveCardId, playResult);
	case OffSubType::Mojo:
		return ProcessOffPlayMojo(offPlay, playResult);
	case OffSubType::NoHuddle:
		return ProcessOffPlayNoHuddle(offPlay, playResult);
	case OffSubType::QBSneak:
		// This handler takes its two card ids in the opposite order to its neighbours, with the
		// defensive one first. Both are plain ints, so the compiler would accept a swap.
		return ProcessOffPlayQBSneak(offPlay, defensiveCardId, playResult, offensiveCardId);
	case OffSubType::Spur:
		return ProcessOffPlaySpur(offPlay, playResult);
	case OffSubType::TakeKnee:
		return ProcessOffPlayTakeKnee(offPlay, playResult, preview);
	}
	return playResult;
}

// Works out one play against one defensive card. The play types and then the helmets pick one of
// three matches; the offensive handler supplies the yards, and the defence reduces them through
// its helmets or, on a full match, through its own play. With preview true nothing in the match
// changes: no knee flag, no drive result and no log line. A real run can change both, so call it
// once per play. Both ids must be valid cards.
PlayResult GameControl::GetPlayResult(const OffensivePlay &bestOffensivePlay, int defensiveCardId,
	int offensiveCardId, bool preview, int clutchBonus)
{
	const PlayerCard &defensiveCard = playerDictionary->GetCard(defensiveCardId);
	const PlayerCard &offensiveCard = playerDictionary->GetCard(offensiveCardId);
	const OffensivePlay &play = bestOffensivePlay;
	const int position = OffencePosition();

	PlayResult result;
	result.offensivePlay = play.offensivePlayType;
	result.defensivePlay = defensiveCard.defensivePlays.defensivePlayType;

	// The play types are compared before the helmets, so a defence that guessed the wrong type
	// never gets its defensive play, even when its helmets cover the footballs.
	if(PlayRule::PlayMismatch(play.offensivePlayType, result.defensivePlay))
	{
		result.playMatch = PlayResult::PlayMatch::Mismatch;
		GetOffensivePlayYardage(play, offensiveCardId, defensiveCardId, clutchBonus, result, preview);
		// Must follow the yardage call, since the helmet yards below are subtracted from this
		// value. For example, 12 offensive yards and 4 helmet yards leave a total gain of 7 + 1,
		// that is 8.
		result.totalGain = result.offensiveYards;
		// A sneak that worked has already been given the exact distance to the goal and its
		// touchdown flag. Taking helmet yards off would leave the ball short of a score already
		// granted.
		if(!result.qbSneak)
		{
			result.helmetDefenseYards = PlayRule::HelmetDefenseYardage(
				defensiveCard.helmets, play.playDirection, result.offensiveYards);
			result.totalGain -= result.helmetDefenseYards;
		}
		// Comes after the yardage so that it wipes out whatever was gained. The preview touchdown
		// test sits in its else branch, so an overlong pass is not scored from its yards.
		if(IsPassTooLong(play))
		{
			result.totalGain = 0;
			result.helmetDefenseYards = 0;
			result.passTooLong = true;
		}
		// The real resolution finds the touchdown when it moves the ball.
		else if(preview && result.totalGain >= position)
			result.touchdown = true;
	}
	else if(PlayRule::IsFullMatch(offensiveCard.footballs, defensiveCard.helmets, play.playDirection))
	{
		result.playMatch = PlayResult::PlayMatch::FullMatch;
		GetOffensivePlayYardage(play, offensiveCardId, defensiveCardId, clutchBonus, result, preview);
		result.totalGain = result.offensiveYards;
		// The card's penalty is copied only in this branch, so a mismatch or partial match keeps
		// the default of PlayResult. The tests below can still withdraw it.
		result.possiblePenalty = defensiveCard.penalty;

		const OffSubType subType = play.offensivePlaySubType;
		bool skipDefensivePlay = false;
		// An overlong pass normally falls dead, which cancels both the penalty and the defensive
		// play. A big defensive play takes precedence: the pass is then not marked as too long and
		// ResolveDefensivePlay decides the outcome.
		if(IsPassTooLong(play) && !IsBigDefensivePlay(defensiveCard.defensivePlays.defensivePlaySubType))
		{
			result.totalGain = 0;
			result.helmetDefenseYards = 0;
			result.passTooLong = true;
			result.possiblePenalty = false;
			skipDefensivePlay = true;
		}
		if(subType == OffSubType::HailMary || subType == OffSubType::QBSneak
			|| subType == OffSubType::TakeKnee)
			result.possiblePenalty = false;
		// The defensive play is skipped for a dead pass, a Hail Mary, a knee and a successful
		// sneak. The test uses qbSneak and not the subtype, so a sneak that failed, for instance
		// from 11 yards out, still faces the defensive play with 0 offensive yards.
		if(!skipDefensivePlay && subType != OffSubType::HailMary && subType != OffSubType::TakeKnee
			&& !result.qbSneak)
			ResolveDefensivePlay(offensiveCardId, play, defensiveCardId, preview, result);
		// Runs after the defensive play so that it sees the reduced gain. With 8 yards to go, a
		// 15-yard play cut by a Minus of 5 still gains 10 and scores; cut by 9 it gains 6 and does
		// not. Unlike the other two branches, this one sets the flag in real runs as well.
		if(result.totalGain >= position)
			result.touchdown = true;
	}
	else
	{
		// Reached when the play type was guessed but the helmets do not make a full match. The
		// defence gets its helmet yards and no defensive play, so the arithmetic is the same as
		// for a mismatch.
		result.playMatch = PlayResult::PlayMatch::PartialMatch;
		GetOffensivePlayYardage(play, offensiveCardId, defensiveCardId, clutchBonus, result, preview);
		result.totalGain = result.offensiveYards;
		if(!result.qbSneak)
		{
			result.helmetDefenseYards = PlayRule::HelmetDefenseYardage(
				defensiveCard.helmets, play.playDirection, result.offensiveYards);
			result.totalGain -= result.helmetDefenseYards;
		}
		if(IsPassTooLong(play))
		{
			result.totalGain = 0;
			result.helmetDefenseYards = 0;
			result.passTooLong = true;
		}
		else if(preview && result.offensiveYards - result.helmetDefenseYards >= position)
			result.touchdown = true;
	}

	if(!preview)
		engine::Log::Write("GameControl.GetPlayResult() - Card Id: " + std::to_string(offensiveCardId)
						   + " against " + std::to_string(defensiveCardId) + ": "
						   + std::string(MatchName(result.playMatch)) + ", totalGain "
						   + std::to_string(result.totalGain));
	return result;
}

// Chooses among a card's plays by running each as a preview against the defensive card. The result
// refers to an entry in the dictionary's list, not to a copy, so it must not be kept beyond that
// list. A card without plays throws, as there is nothing to refer to.
const OffensivePlay &GameControl::GetBestOffensivePlay2(int offensiveCardId, int defensiveCardId)
{
	const std::vector<OffensivePlay> &plays = playerDictionary->GetOffensivePlays(offensiveCardId);
	if(plays.empty())
		throw std::out_of_range("GameControl.GetBestOffensivePlay2() - Card Id: "
								+ std::to_string(offensiveCardId) + " has no offensive plays");
	// A single play needs no comparison, so the defensive card is not looked at in that case.
	if(plays.size() < 2)
		return plays.front();

	std::size_t best = 0;
	// The first play is the one to beat. Preview mode is essential here: a real run would log
	// every candidate and could set takeAKnee or write a drive result for a play that is not
	// chosen. The clutch bonus is 0, so the choice ignores any bonus the real run may add.
	PlayResult bestResult = GetPlayResult(plays[0], defensiveCardId, offensiveCardId, true, 0);
	for(std::size_t i = 1; i < plays.size(); ++i)
	{
		PlayResult result = GetPlayResult(plays[i], defensiveCardId, offensiveCardId, true, 0);
		// Ranking is left to PlayRule, which sees the whole result and not just the yards. The new
		// candidate goes first and the current best second; swapping them would reverse the
		// question.
		if(PlayRule::ReplacesBestPlay(result, bestResult))
		{
			best = i;
			bestResult = result;
		}
	}
	return plays[best];
}

PlayResult &GameControl::ProcessOffPlayNormal(
	const OffensivePlay &offensivePlay, PlayResult &playResult) const
{
	playResult.offensiveYards = offensivePlay.offensivePlayYardage;
	return playResult;
}

// Adds the bonus when the offence's in-play pile holds at least three cards. An 8-yard play with a
// bonus of 4 then gives 12 offensive yards.
PlayResult &GameControl::ProcessOffPlayClutch(
	const OffensivePlay &offensivePlay, int, int clutchBonus, PlayResult &playResult) const
{
	playResult.offensiveYards = offensivePlay.offensivePlayYardage;
	// A zero bonus changes nothing, so previews without one never read the pile.
	if(clutchBonus != 0 && GetInPlayDiscards(GetOffensiveTeam())->GetCardCount() > 2)
	{
		playResult.offensiveYards += clutchBonus;
		// Inside GetPlayResult this does not count the bonus twice, because totalGain is
		// overwritten with offensiveYards right after the handler returns.
		playResult.totalGain += clutchBonus;
	}
	return playResult;
}

// All or nothing: the yards are either 0 or the full distance to the goal. From 29 yards out the
// result is 0; from 30 it is 30, unless a helmet on the defensive card matches a football. An id
// of -1 stands for no defensive card and skips that check. The play's printed yardage is not used.
PlayResult &GameControl::ProcessOffPlayHailMary(
	const OffensivePlay &, int offensiveCardId, int defensiveCardId, PlayResult &playResult) const
{
	const int position = OffencePosition();
	if(position < 30)
		playResult.offensiveYards = 0;
	else if(defensiveCardId != -1 && CheckAnyHelmetFootballMatch(offensiveCardId, defensiveCardId))
		playResult.offensiveYards = 0;
	else
		playResult.offensiveYards = position;
	return playResult;
}

// Adds the play's extra yards to its printed ones when DoesMojoApply finds that the earlier play
// or touchdown fits.
PlayResult &GameControl::ProcessOffPlayMojo(const OffensivePlay &offensivePlay, PlayResult &playResult) const
{
	playResult.offensiveYards = offensivePlay.offensivePlayYardage;
	if(DoesMojoApply(offensivePlay))
		playResult.offensiveYards += offensivePlay.extraYards;
	return playResult;
}

PlayResult &GameControl::ProcessOffPlayNoHuddle(
	const OffensivePlay &offensivePlay, PlayResult &playResult) const
{
	return ProcessOffPlayNormal(offensivePlay, playResult);
}

// Works from 10 yards or closer; from 11 it gains nothing. Within range it is stopped by a
// NoGainGoalLine defence whose helmets match in the play's direction, and otherwise scores. The
// stopped paths leave qbSneak unset, which is why GetPlayResult still applies the defence to them.
PlayResult &GameControl::ProcessOffPlayQBSneak(const OffensivePlay &offensivePlay, int defensiveCardId,
	PlayResult &playResult, int offensiveCardId) const
{
	const int position = OffencePosition();
	if(position > 10)
	{
		playResult.offensiveYards = 0;
		return playResult;
	}
	if(defensiveCardId != -1
		&& playerDictionary->GetDefensivePlays(defensiveCardId).defensivePlaySubType
			   == DefSubType::NoGainGoalLine
		&& CheckHelmetFootballMatch2(offensiveCardId, offensivePlay, defensiveCardId))
	{
		playResult.offensiveYards = 0;
		return playResult;
	}
	// The gain is set to the exact distance, so totalGain agrees with the touchdown flag. The
	// qbSneak flag then tells GetPlayResult to leave the result alone.
	playResult.offensiveYards = position;
	playResult.touchdown = true;
	playResult.qbSneak = true;
	return playResult;
}

PlayResult &GameControl::ProcessOffPlaySpur(const OffensivePlay &offensivePlay, PlayResult &playResult) const
{
	playResult.offensiveYards = offensivePlay.offensivePlayYardage;
	if(DoesSpurApply(offensivePlay))
		playResult.offensiveYards += offensivePlay.extraYards;
	return playResult;
}

PlayResult &GameControl::ProcessOffPlayTakeKnee(const OffensivePlay &, PlayResult &playResult, bool preview)
{
	playResult.offensiveYards = 0;
	// Only the play actually run makes both teams discard; previewing a card's other plays must not.
	if(!preview)
		takeAKnee = true;
	return playResult;
}

// Decides whether a Mojo play earns its extra yards, from what the offence did before. A play
// without racLastPlayCheck never qualifies, whatever type it names.
bool GameControl::DoesMojoApply(const OffensivePlay &offensivePlay) const
{
	if(!offensivePlay.racLastPlayCheck)
		return false;
	const PlayType previous = GetPrevOffensivePlay(GetOffensiveTeam());
	switch(offensivePlay.racLastPlayType)
	{
	case OffensivePlay::RacLastPlayType::Run:
		// A Maul counts as a run here and as a pass in the next case, so after a Maul either
		// condition is met.
		return previous == PlayType::Run || previous == PlayType::Maul;
	case OffensivePlay::RacLastPlayType::Pass:
		return previous == PlayType::Pass || previous == PlayType::Maul;
	case OffensivePlay::RacLastPlayType::TD:
		// Holds while no card has been counted since the offence's touchdown, and is switched off
		// in overtime.
		return gameState != GameStates::Overtime && numCardsSinceOffTD == 0;
	case OffensivePlay::RacLastPlayType::None:
		return false;
	}
	return false;
}

bool GameControl::DoesSpurApply(const OffensivePlay &offensivePlay) const
{
	if(offensivePlay.offensivePlaySubType != OffSubType::Spur)
		return false;
	// The active team is treated as the defence here, as in DefenceTrails. In overtime its
	// position from before the play is used instead of the current one.
	const int defencePosition = gameState == GameStates::Overtime ? GetPrePlayFieldPosition(activeTeam)
																  : GetFieldPosition(activeTeam);
	// Positions are yards still to go, so the bonus applies when the defending team is closer to
	// its goal than the offence is. With 40 against 55 it applies; at equal distances it does not.
	return defencePosition < OffencePosition();
}

// Dispatches a full match to the handler for the defensive subtype. On entry offensiveYards must
// be final and totalGain must equal it, because some handlers subtract from totalGain instead of
// setting it.
PlayResult &GameControl::ResolveDefensivePlay(int offensiveCardId, const OffensivePlay &offensivePlay,
	int defensiveCardId, bool preview, PlayResult &playResult)
{
	const DefensivePlay &defPlay = playerDictionary->GetDefensivePlays(defensiveCardId);
	const int off = offensiveCardId;
	const int def = defensiveCardId;
	switch(defPlay.defensivePlaySubType)
	{
	case DefSubType::Minus:
		return ProcessDefPlayMinus(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::NoGain:
		return ProcessDefPlayNoGain(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::NoGainEndDrive:
		return ProcessDefPlayNoGainEndDrive(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::Pick6:
		return ProcessDefPlayPick6(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::Pick6AI:
		return ProcessDefPlayPick6AI(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::PickFG:
		return ProcessDefPlayPickFG(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::Scoop6AI:
		return ProcessDefPlayScoop6AI(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::Scoop6:
		return ProcessDefPlayScoop6(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::ScoopFG:
		return ProcessDefPlayScoopFG(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::Turnover:
		return ProcessDefPlayTurnover(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::Loss:
		return ProcessDefPlayLoss(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::NoGainGoalLine:
		return ProcessDefPlayNoGainGoalLine(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::NoGainPrevent:
		return ProcessDefPlayNoGainPrevent(defPlay, offensivePlay, off, def, preview, playResult);
	case DefSubType::EndDrive:
	case DefSubType::Fumble:
	case DefSubType::Mojo:
	case DefSubType::NoAudible:
	case DefSubType::NoDef:
	case DefSubType::Strip:
	case DefSubType::LossBigSafety:
		// These subtypes have no handler, so meeting one stops the play with an exception.
		// Previews throw too, which means GetBestOffensivePlay2 can fail on such a card when a
		// candidate is a full match.
		throw std::runtime_error("GameControl.ResolveDefensivePlay() Card Id: "
								 + std::to_string(defensiveCardId) + " Use of unsupported defense type "
								 + std::string(CardContentNames::Name(defPlay.defensivePlaySubType)));
	}
	return playResult;
}

PlayResult &GameControl::ProcessDefPlayMinus(
	const DefensivePlay &defPlay, const OffensivePlay &, int, int, bool, PlayResult &playResult)
{
	playResult.defensiveMinusYards = defPlay.defensivePlayYardage;
	// The gain stops at zero: 12 yards against a minus of 5 leaves 7, while 3 against 5 leaves 0
	// and not -2. Losing ground is the business of ProcessDefPlayLoss.
	playResult.totalGain = playResult.offensiveYards > playResult.defensiveMinusYards
							   ? playResult.offensiveYards - playResult.defensiveMinusYards
							   : 0;
	if(playResult.totalGain >= OffencePosition())
		playResult.touchdown = true;
	return playResult;
}

PlayResult &GameControl::ProcessDefPlayNoGain(
	const DefensivePlay &, const OffensivePlay &, int, int, bool, PlayResult &playResult)
{
	playResult.totalGain = 0;
	playResult.noGain = true;
	return playResult;
}

// Ends the drive through offReset without a turnover, so the drive entry receives None where the
// interception and scoop handlers write Turnover.
PlayResult &GameControl::ProcessDefPlayNoGainEndDrive(
	const DefensivePlay &, const OffensivePlay &, int, int, bool preview, PlayResult &playResult)
{
	playResult.totalGain = 0;
	playResult.noGain = true;
	playResult.offReset = true;
	WriteOffenceDriveResult(
		preview, DriveSummaryEntry::DriveResult::None, "GameControl.ProcessDefPlayNoGainEndDrive()");
	return playResult;
}

PlayResult &GameControl::ProcessDefPlayPick6(const DefensivePlay &, const OffensivePlay &offensivePlay,
	int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult)
{
	// The defence scores with this card only when it is behind. When level or ahead, the card
	// falls back to ordinary helmet defence and the drive goes on.
	if(!DefenceTrails())
		return ApplyHelmetDefense(offensiveCardId, offensivePlay, defensiveCardId, playResult);
	playResult.totalGain = 0;
	playResult.defTD = true;
	playResult.offReset = true;
	playResult.turnover = true;
	playResult.noGain = true;
	WriteOffenceDriveResult(
		preview, DriveSummaryEntry::DriveResult::Turnover, "GameControl.ProcessDefPlayPick6()");
	return playResult;
}

// Scores for the defence whatever the score is, since there is no DefenceTrails test as in
// ProcessDefPlayPick6. Scoop6AI shares this handler.
PlayResult &GameControl::ProcessDefPlayPick6AI(
	const DefensivePlay &, const OffensivePlay &, int, int, bool preview, PlayResult &playResult)
{
	playResult.totalGain = 0;
	playResult.defTD = true;
	playResult.offReset = true;
	playResult.noGain = true;
	WriteOffenceDriveResult(
		preview, DriveSummaryEntry::DriveResult::Turnover, "GameControl.ProcessDefPlayPick6AI()");
	return playResult;
}

// Ends the drive and grants the defence a field-goal attempt. ScoopFG shares this handler.
PlayResult &GameControl::ProcessDefPlayPickFG(
	const DefensivePlay &, const OffensivePlay &, int, int, bool preview, PlayResult &playResult)
{
	playResult.totalGain = 0;
	playResult.defFgAttempt = true;
	playResult.offReset = true;
	playResult.noGain = true;
	WriteOffenceDriveResult(
		preview, DriveSummaryEntry::DriveResult::Turnover, "GameControl.ProcessDefPlayPickFG()");
	// A cancelled attempt keeps defFgAttempt set, so a reader of the result must look at the
	// cancel flags as well. Overtime is tested first and hides the distance reason. A position of
	// 40 still allows the kick; 41 cancels it.
	if(gameState == GameStates::Overtime)
		playResult.defFgAttemptCancelledOvertime = true;
	else if(OffencePosition() > 40)
		playResult.defFgAttemptCancelledDistance = true;
	return playResult;
}

PlayResult &GameControl::ProcessDefPlayScoop6AI(const DefensivePlay &defPlay,
	const OffensivePlay &offensivePlay, int offensiveCardId, int defensiveCardId, bool preview,
	PlayResult &playResult)
{
	return ProcessDefPlayPick6AI(
		defPlay, offensivePlay, offensiveCardId, defensiveCardId, preview, playResult);
}

// Uses the same score condition as ProcessDefPlayPick6: a defence that is not behind gets helmet
// yards instead of a touchdown.
PlayResult &GameControl::ProcessDefPlayScoop6(const DefensivePlay &, const OffensivePlay &offensivePlay,
	int offensiveCardId, int defensiveCardId, bool preview, PlayResult &playResult)
{
	if(!DefenceTrails())
		return ApplyHelmetDefense(offensiveCardId, offensivePlay, defensiveCardId, playResult);
	playResult.totalGain = 0;
	playResult.defTD = true;
	playResult.offReset = true;
	playResult.noGain = true;
	WriteOffenceDriveResult(
		preview, DriveSummaryEntry::DriveResult::Turnover, "GameControl.ProcessDefPlayScoop6()");
	return playResult;
}

PlayResult &GameControl::ProcessDefPlayScoopFG(const DefensivePlay &defPlay,
	const OffensivePlay &offensivePlay, int offensiveCardId, int defensiveCardId, bool preview,
	PlayResult &playResult)
{
	return ProcessDefPlayPickFG(
		defPlay, offensivePlay, offensiveCardId, defensiveCardId, preview, playResult);
}

PlayResult &GameControl::ProcessDefPlayTurnover(
	const DefensivePlay &defPlay, const OffensivePlay &, int, int, bool preview, PlayResult &playResult)
{
	playResult.totalGain = 0;
	playResult.noGain = true;
	playResult.offReset = true;
	playResult.turnover = true;
	// The yardage printed on the defensive card is passed on as the turnover yards; it is not
	// taken from the offence's gain, which is simply zero.
	playResult.defTurnoverYards = defPlay.defensivePlayYardage;
	WriteOffenceDriveResult(
		preview, DriveSummaryEntry::DriveResult::Turnover, "GameControl.ProcessDefPlayTurnover()");
	return playResult;
}

PlayResult &GameControl::ProcessDefPlayLoss(
	const DefensivePlay &defPlay, const OffensivePlay &, int, int, bool, PlayResult &playResult)
{
	// The offence's yards are dropped first, so the loss is not offset by them. A 10-yard play
	// against a loss of 6 ends at -6, not at 4.
	playResult.offensiveYards = 0;
	playResult.defensiveMinusYards = defPlay.defensivePlayYardage;
	playResult.totalGain = -playResult.defensiveMinusYards;
	return playResult;
}

PlayResult &GameControl::ProcessDefPlayNoGainGoalLine(const DefensivePlay &,
	const OffensivePlay &offensivePlay, int offensiveCardId, int defensiveCardId, bool,
	PlayResult &playResult)
{
	// The full stop works from 15 yards or closer. From 16 outwards the card gives helmet yards
	// only.
	if(OffencePosition() > 15)
		return ApplyHelmetDefense(offensiveCardId, offensivePlay, defensiveCardId, playResult);
	playResult.totalGain = 0;
	playResult.noGain = true;
	return playResult;
}

PlayResult &GameControl::ProcessDefPlayNoGainPrevent(const DefensivePlay &,
	const OffensivePlay &offensivePlay, int offensiveCardId, int defensiveCardId, bool,
	PlayResult &playResult)
{
	// A deep play is a Pass or Maul with at least 25 printed yards. The bonus from a Clutch, Mojo
	// or Spur play is not counted: 20 printed yards plus 10 extra is still not deep.
	const bool deepPlay = (offensivePlay.offensivePlayType == PlayType::Pass
							  || offensivePlay.offensivePlayType == PlayType::Maul)
						  && offensivePlay.offensivePlayYardage >= 25;
	if(!deepPlay)
		return ApplyHelmetDefense(offensiveCardId, offensivePlay, defensiveCardId, playResult);
	playResult.totalGain = 0;
	playResult.noGain = true;
	return playResult;
}

int GameControl::OffencePosition() const
{
	return GetFieldPosition(GetOffensiveTeam());
}

bool GameControl::DefenceTrails() const
{
	// A tie is not trailing: 7 against 10 gives true, 10 against 10 gives false. Pick6 and Scoop6
	// depend on this.
	return GetScore(activeTeam) < GetScore(OtherTeam(activeTeam));
}

// The fallback for defensive cards whose special condition is not met. It subtracts from
// totalGain, so it relies on GetPlayResult having stored the offensive yards there beforehand, and
// it must run once per result.
PlayResult &GameControl::ApplyHelmetDefense(int offensiveCardId, const OffensivePlay &offensivePlay,
	int defensiveCardId, PlayResult &playResult) const
{
	playResult.helmetDefenseYards =
		GetHelmetDefenseYardage(offensiveCardId, offensivePlay, defensiveCardId, playResult.offensiveYards);
	playResult.totalGain -= playResult.helmetDefenseYards;
	return playResult;
}

void GameControl::WriteOffenceDriveResult(
	bool preview, DriveSummaryEntry::DriveResult result, const char *caller)
{
	// Leaves before the entry is looked up, so a preview neither changes the drive summary nor
	// fails when the offence has no current entry.
	if(preview)
		return;
	DriveSummaryEntry *entry = GetCurrentDriveSummaryEntry(GetOffensiveTeam());
	// A real play that ends a drive needs an open drive entry. The caller's name is used just for
	// this message, to show which handler found it absent.
	if(!entry)
		throw std::logic_error(std::string(caller) + " - the offence has no current drive entry");
	entry->driveResult = result;
}

}  // namespace gridiron
