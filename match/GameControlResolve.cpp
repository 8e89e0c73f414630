// GameControlResolve.cpp
// The resolution of the card just played: the play itself with everything it sets off, and
// what follows every card in a fixed order, up to the next move.
#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "match/MatchSaver.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/BonusYardageNotify.h"
#include "table/CrowdAudio.h"
#include "table/FieldGoalNotify.h"
#include "table/MusicAudio.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/ResolvePlayNotify.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

using Log = engine::Log;
using Lesson = TutorialLesson;
using Step = TutorialStates;

// The lessons that may open when the human is to make the next move, first due first.
constexpr MatchTutorial::LessonHook kNextMoveLessons[] = {
	{Step::Section10_1, Lesson::Lesson10},
	{Step::Section29_1, Lesson::Lesson29, Lesson::Lesson28},
	{Step::Section33_1, Lesson::Lesson33, Lesson::Lesson32},
};

}  // namespace

// Resolves the card that activeTeam, the defence throughout, has just laid against the offence's
// top card. The work after the play runs even when there is no offensive card, because the move
// still has to pass.
engine::Task<> GameControl::ResolvePlay()
{
	ResetFlags();
	MatchTable::Hand(*this, activeTeam).DisableMovement(false);
	audibleOnPlay = false;

	const int defensiveCardId = DefensiveCardId();
	int offensiveCardId = MatchTable::TopInPlayCardId(*this, GetOffensiveTeam());
	// A no-huddle play takes two cards from the same defence. The first is resolved normally and
	// sets noHuddleDiscard, so AfterThePlay keeps the move where it is. The second arrives here
	// with the flag set, meets no offence, clears the flag below and lets the move pass.
	if(noHuddleDiscard)
		offensiveCardId = -1;

	// Stays default-built when there is no offensive card. AfterThePlay tests the card id for -1
	// before it looks at this result, so the empty one is not judged.
	PlayResult bestPlayResult;
	if(offensiveCardId != -1)
	{
		const OffensivePlay bestPlay = GetBestOffensivePlay2(offensiveCardId, defensiveCardId);
		if(noHuddleOffense)
		{
			Log::Write("GameControl.ProcessOffPlayNoHuddle() - No huddle discard flag enabled");
			noHuddleOffense = false;
			noHuddleDiscard = true;
		}
		bestPlayResult = GetPlayResult(bestPlay, defensiveCardId, offensiveCardId, true, 0);
		co_await DisplayPlayResult(bestPlayResult, bestPlay, offensiveCardId, defensiveCardId);
	}
	else if(noHuddleDiscard)
	{
		Log::Write("GameControl.ResolvePlay() - No Huddle Discard Flag turned off");
		noHuddleDiscard = false;
	}

	co_await AfterThePlay(offensiveCardId, bestPlayResult);
}

// The two unnamed parameters are ignored: play and result are worked out afresh from the direction
// chosen in the resolve dialog, this time with the clutch bonus. The order of steps matters, since
// each one tests flags and positions that earlier ones may have changed: penalty, gain, bonus
// draw, discards, defensive scores, then resets.
engine::Task<> GameControl::DisplayPlayResult(
	PlayResult, OffensivePlay, int offensiveCardId, int defensiveCardId)
{
	const Players offence = GetOffensiveTeam();
	const Players defence = activeTeam;
	const ResolvePlayNotify &dialog = MatchTable::Require(resolvePlayNotify, "resolvePlayNotify");
	const OffensivePlay *chosen =
		playerDictionary->GetOffensivePlay(offensiveCardId, dialog.userPlayDirectionChoice);
	// The pointer is null when the card has no play in that direction. Nothing has been counted or
	// moved yet, so the throw leaves the drive and the field as they were.
	if(!chosen)
		throw std::logic_error("GameControl.DisplayPlayResult() - card " + std::to_string(offensiveCardId)
							   + " has no play in the chosen direction");
	const OffensivePlay play = *chosen;
	const PlayResult result =
		GetPlayResult(play, defensiveCardId, offensiveCardId, false, currCardClutchBonus);

	if(DriveSummaryEntry *drive = GetCurrentDriveSummaryEntry(offence))
	{
		++drive->numPlays;
		if(result.offensivePlay == PlayerCard::PlayType::Run)
			++drive->runPlayCnt;
		else if(result.offensivePlay == PlayerCard::PlayType::Pass)
			++drive->passPlayCnt;
		else if(result.offensivePlay == PlayerCard::PlayType::Maul)
			++drive->maulPlayCnt;
	}

	// An offensive or defensive penalty moves the ball itself and sets penaltyOnPlay, which
	// suppresses the normal gain below. A draw of no penalty leaves the flag alone, and the play
	// then gains its yards as usual.
	if(result.possiblePenalty)
		co_await ResolvePenalty(offensiveCardId, defensiveCardId, result, play);

	if(!penaltyOnPlay)
	{
		SoundAudio &sound = MatchTable::Require(soundAudio, "soundAudio");
		// A gain of 11 or more earns the offence's sound, and 0 or less may earn the defence's.
		// Gains from 1 to 10 play neither.
		if(result.totalGain >= 11)
			sound.Play(SoundAudio::Sounds::GoodOffense);
		else if(result.totalGain <= 0 && result.playMatch != PlayResult::PlayMatch::Mismatch
				&& !result.passTooLong && !result.offReset)
			sound.Play(SoundAudio::Sounds::GoodDefense);
		co_await AdjustFieldPosition(offence, result.totalGain, result.offensivePlay, true);
	}

	// In StandardSolo, a human offence facing a card with any helmet yardage gets no bonus draw,
	// even on a mismatch.
	const bool helmetsStopSoloBonus =
		gameType == GameType::StandardSolo && offence == Players::Player1
		&& GetHelmetDefenseYardage(offensiveCardId, play, defensiveCardId, result.offensiveYards) != 0;
	// Tested after the gain has been applied, so a play that has already scored draws no bonus.
	if(result.playMatch == PlayResult::PlayMatch::Mismatch && !playScored && !result.passTooLong
		&& !helmetsStopSoloBonus)
	{
		const int actionCardId = co_await DrawActionCard();
		// Neither a pass nor a run, a maul for example, still uses up an action card and counts as
		// a draw, but its bonus stays 0.
		int bonus = 0;
		if(play.offensivePlayType == PlayerCard::PlayType::Pass)
			bonus = actionCardDictionary->GetPassYards(actionCardId);
		else if(play.offensivePlayType == PlayerCard::PlayType::Run)
			bonus = actionCardDictionary->GetRunYards(actionCardId);
		// Field position counts down towards the goal, so the credited yards are capped at what
		// was left: a bonus of 12 from the 8 counts as 8. This must be read before
		// AdjustFieldPosition, which receives the full 12.
		TeamStats &stats = GetTeamStats(offence);
		++stats.bonusDraws;
		stats.bonusYards += std::min(bonus, GetFieldPosition(offence));
		co_await MatchTable::Require(bonusYardageNotify, "bonusYardageNotify")
			.ShowDialog(actionCardId, GetFieldPosition(offence), play.offensivePlayType, offensiveCardId);
		co_await AdjustFieldPosition(offence, bonus, PlayerCard::PlayType::None, false);
	}

	// A full match cancels the knee. Otherwise the routine waits here until both teams' discard
	// counts are non-zero; the flag is cleared in either case, so it cannot carry over to the next
	// card.
	if(takeAKnee && result.playMatch != PlayResult::PlayMatch::FullMatch)
	{
		co_await SetupForTakeAKneeDiscards(activeTeam);
		co_await engine::Until([this] { return player1DiscardCnt != 0 && player2DiscardCnt != 0; });
	}
	takeAKnee = false;

	if(result.defTD)
		co_await AddToScore(defence, ScoreType::DefensiveTD);
	if(result.defFgAttempt && !result.defFgAttemptCancelledOvertime && !result.defFgAttemptCancelledDistance)
		co_await AttemptFieldGoal(defence, true);
	// A blocked defensive kick can give the offence a touchdown, which has reset it already.
	const bool offenceResetted = offence == Players::Player1 ? player1Resetted : player2Resetted;
	if(result.offReset && result.defTurnoverYards == 0 && !offenceResetted)
		co_await Reset(offence, false);
	// A turnover with return yards ends the offence's drive first, then moves the defence on its
	// own field position. With 0 yards the branch above does the reset alone, so the two never
	// both run.
	if(result.defTurnoverYards > 0)
	{
		co_await Reset(offence, false);
		co_await AdjustFieldPosition(defence, result.defTurnoverYards, PlayerCard::PlayType::None, false);
	}

	if(MatchTable::InPlay(*this, offence).GetCardCount() > 0)
		SetPrevOffensivePlay(offence, play.offensivePlayType);

	co_await MatchTutorial::Of(this).ShowLessonWhenDue(TutorialStates::Section9_1, TutorialLesson::Lesson9);
}

// Runs after every card, discards included. The field goal comes before the four-card reset
// because the fourth play may still bring a kick, and activeTeam must stay the defence until the
// switch of the move.
engine::Task<> GameControl::AfterThePlay(int offensiveCardId, PlayResult bestPlayResult)
{
	const Players offence = GetOffensiveTeam();

	++numCardsSinceOffTD;
	// Undoes the lock set in ResolvePlay. It has to come before the switch, while activeTeam still
	// names the same hand.
	MatchTable::Hand(*this, activeTeam).EnableMovement();

	co_await FieldGoalChance(offensiveCardId);

	// An injury no longer matters once the match is decided. A level score in the second half does
	// not count as decided, because overtime follows.
	const bool lastPlayOfDecidedMatch =
		gameState == GameStates::LastPlayOfHalf && half >= 2 && player1Score != player2Score;
	const bool injuries = useInjuries || MatchTutorial::Of(this).KeepsInjuriesOn();
	if(injuries && !penaltyOnPlay && offensiveCardId != -1 && playerDictionary->GetInjury(offensiveCardId)
		&& gameState != GameStates::Overtime && !lastPlayOfDecidedMatch)
	{
		// The check is made on the best play's result, without clutch bonus: a gain or a mismatch
		// leads to the injury. When it is skipped, the tutorial may still have one card taken off
		// the action deck.
		if(bestPlayResult.totalGain > 0 || bestPlayResult.playMatch == PlayResult::PlayMatch::Mismatch)
		{
			co_await ResolveInjury(offensiveCardId);
			co_await engine::Until([this] { return gameState != GameStates::Injury; });
		}
		else if(MatchTutorial::Of(this).DrawsForSkippedInjuryCheck())
			co_await MatchTable::Require(actionDeck, "actionDeck").DealToChildDeck(1, true, false, false);
	}

	// Three cards leave the drive alive; the fourth ends it, whatever it gained.
	if(MatchTable::InPlay(*this, offence).GetCardCount() >= 4)
	{
		Log::Write("GameControl.ResolvePlay() - " + GetTeamName(offence) + " Drive Ended - RESET");
		co_await Reset(offence, false);
	}

	// The switch of the move.
	Scoreboard &board = MatchTable::Require(scoreboard, "scoreboard");
	board.UpdateTimeRemaining(
		MatchTable::Hand(*this, Players::Player1), MatchTable::Hand(*this, Players::Player2), half);
	OpponentOffensiveThreat &threat = MatchTable::Require(opponentOffensiveThreat, "opponentOffensiveThreat");
	if(noHuddleDiscard)
	{
		Log::Write("GameControl.ResolvePlay() - skipping active player change due to NoHuddle offense");
		threat.SetCard(-1);
	}
	else
	{
		activeTeam = OtherTeam(activeTeam);
		// After the last play of a half the half's end follows at once and saves (or ends the
		// match) itself; a save here would resume into that last play set up again. Overtime
		// saves once its pair of plays is settled: here the pair may still end the match.
		if(activeTeam == Players::Player1 && gameState != GameStates::LastPlayOfHalf
			&& gameState != GameStates::Overtime)
			MatchSaver::SaveGame(*this);
		// Read after the switch, so this is the team that has just defended. Its top card becomes
		// the threat the other side must now answer, or -1 when it has no drive cards down.
		const Players newOffence = GetOffensiveTeam();
		threat.SetCard(MatchTable::InPlay(*this, newOffence).GetCardCount() > 0
						   ? MatchTable::TopInPlayCardId(*this, newOffence)
						   : -1);
	}
	SetActiveTableObjects(activeTeam);

	co_await BreaksAndEndOfHalf();
	co_await BeforeTheNextMove();
}

// Offers or forces a kick once the offence stands at 40 or nearer; 41 is too far. A play that
// scored or was reset, or one in overtime, gets no chance.
engine::Task<> GameControl::FieldGoalChance(int offensiveCardId)
{
	const Players offence = GetOffensiveTeam();
	if(gameState == GameStates::Overtime || offensiveCardId == -1 || playScored || PlayResetted()
		|| GetFieldPosition(offence) > 40)
		co_return;

	fieldGoalChoice = FieldGoalChoice::None;
	// Shows the table from the offence's side while activeTeam remains the defence. AfterThePlay
	// sets the table objects again once the move is settled.
	SetActiveTableObjects(offence);
	int cardDrawTarget = 10;
	const float chance = GetFGChanceOfSuccess(offence, false, cardDrawTarget);
	co_await MatchTutorial::Of(this).ShowLessonWhenDue(
		TutorialStates::Section21B_1, TutorialLesson::Lesson21B, TutorialLesson::Lesson21);

	FieldGoalNotify &notice = MatchTable::Require(fieldGoalNotify, "fieldGoalNotify");
	// An automatic try leaves fieldGoalChoice at None, which is why the final test also accepts
	// automatic with a chance above 0. With no chance a notice is shown and nothing is kicked.
	const bool automatic = isAutomaticFGTry();
	if(automatic)
	{
		if(chance > 0)
		{
			co_await MatchTutorial::Of(this).ShowLessonWhenDue(
				TutorialStates::Section20_1, TutorialLesson::Lesson20, TutorialLesson::Lesson19);
			Log::Write("Automatically attempting FG after 4th play OR last play in half.");
			co_await notice.ShowDialog(offence, FieldGoalNotify::DialogMode::Attempt);
		}
		else
		{
			Log::Write("FG attempt cancelled due to no chance.");
			const FieldGoalNotify::DialogMode mode =
				cardDrawTarget > 7 ? FieldGoalNotify::DialogMode::NoAttemptMoreThan7
								   : FieldGoalNotify::DialogMode::NoAttemptActionCardsDepleted;
			co_await notice.ShowDialog(offence, mode);
		}
	}
	else if(gameType == GameType::StandardSolo && offence == Players::Player2)
		co_return;
	else if(IsSoloAIOffensive())
	{
		fieldGoalChoice = ComputerFieldGoalChoice();
		if(fieldGoalChoice == FieldGoalChoice::Yes)
			co_await notice.ShowDialog(offence, FieldGoalNotify::DialogMode::Attempt);
	}
	else
		fieldGoalChoice = co_await AskFieldGoal(offence, offensiveCardId);

	if(fieldGoalChoice == FieldGoalChoice::Yes || (automatic && chance > 0))
		co_await AttemptFieldGoal(offence, false);
}

// Works from the cards left after the switch of the move. Both hands are empty twice per half: the
// first time the state becomes LastPlayOfHalf and one more play is set up, the second time that
// state is already there and the half ends.
engine::Task<> GameControl::BreaksAndEndOfHalf()
{
	if(gameState == GameStates::Overtime)
		co_return;
	const int player1Cards = MatchTable::Hand(*this, Players::Player1).GetCardCount();
	const int player2Cards = MatchTable::Hand(*this, Players::Player2).GetCardCount();
	if(player1Cards == 5 && player2Cards == 5)
	{
		co_await CommercialBreak(CommercialBreakMode::StartOfQuarter);
		co_return;
	}
	if(player1Cards == 2 && player2Cards == 2)
	{
		MatchTable::Require(soundAudio, "soundAudio").Play(SoundAudio::Sounds::Horn);
		co_await CommercialBreak(CommercialBreakMode::TwoMinWarning);
		co_return;
	}

	// The final play: the team that just played has no card left.
	if(MatchTable::Hand(*this, GetOffensiveTeam()).GetCardCount() > 0)
		co_return;
	if(gameState != GameStates::LastPlayOfHalf)
		co_await CommercialBreak(CommercialBreakMode::FinalPlay);
	if(player1Cards != 0 || player2Cards != 0)
		co_return;

	if(gameState != GameStates::LastPlayOfHalf)
	{
		SetGameState(GameStates::LastPlayOfHalf);
		if(activeTeam == Players::Player1)
			MatchSaver::SaveGame(*this);
		// The state is already LastPlayOfHalf, but a pending no-huddle goes first:
		// BeforeTheNextMove makes the same test and processes it.
		if(!noHuddleDiscard && IsNoHuddleOffense())
			co_return;
		Log::Write("GameControl.PlayCard() - Setting up for last play of the half");
		co_await SetupForLastPlayOfHalf();
	}
	else if(half == 1)
	{
		SetGameState(GameStates::HalfOver);
		if(activeTeam == Players::Player1)
			MatchSaver::SaveGame(*this);
		co_await GoToHalftime();
	}
	else
	{
		MatchTutorial &tutorial = MatchTutorial::Of(this);
		if(player1Score > player2Score)
		{
			co_await tutorial.ShowLessonWhenDue(Step::DoSectionGameOverWin_1, Lesson::LessonGameOverWin);
			co_await tutorial.ShowLessonWhenDue(Step::CardTour_1, Lesson::LessonCardTour);
			co_await tutorial.ShowLessonWhenDue(Step::Overtime1_1, Lesson::LessonOvertime1);
		}
		else if(player2Score > player1Score)
			co_await tutorial.ShowScriptedAdvice(Step::DoSectionGameOverLoss_1);
		else
			co_await tutorial.ShowLessonWhenDue(Step::Overtime1_1, Lesson::LessonOvertime1);

		// Level scores lead into overtime, which sets its own state and shows its own pre-play
		// information.
		if(player1Score == player2Score)
			co_await SetupForStartOfOvertime();
		else
		{
			SetGameState(GameStates::GameOver);
			co_await CommercialBreak(CommercialBreakMode::EndGame);
			// Written again after the break, so that BeforeTheNextMove stops at its first test
			// whatever state the break left behind.
			gameState = GameStates::GameOver;
		}
	}
}

engine::Task<> GameControl::BeforeTheNextMove()
{
	if(gameState == GameStates::GameOver)
		co_return;
	// Overtime shows the pre-play information from its own routines. ResolvePlay clears
	// audibleOnPlay at its start, so finding it set here means an audible has been played since.
	const bool roadPaused =
		gameState == GameStates::Overtime || gameState == GameStates::HalftimeDraft || audibleOnPlay;
	if(!roadPaused)
		co_await ShowPrePlayInfo();
	if(!noHuddleDiscard && IsNoHuddleOffense())
		co_await ProcessNoHuddleOffense();
	// The state is tested again because the awaited steps above may have changed it. Lessons and
	// card advice are for a human about to move, so the computer's turn ends here too.
	if(gameState == GameStates::GameOver || gameState == GameStates::HalftimeDraft
		|| gameState == GameStates::Overtime || audibleOnPlay || IsSoloAIActive())
		co_return;

	MatchTutorial &tutorial = MatchTutorial::Of(this);
	if(const std::optional<TutorialStates> lesson = tutorial.FirstDueLesson(kNextMoveLessons))
		co_await tutorial.ShowScriptedAdvice(*lesson);
	co_await tutorial.GetTutorialCardPlayRecommendation();
}

// The crowd fades while the music starts, since the fade is not awaited. The half is counted up
// after the break, which therefore still sees the first half, and before the draft.
engine::Task<> GameControl::GoToHalftime()
{
	if(crowdAudio)
		StartRoutine(crowdAudio->FadeOut(1.f), "CrowdAudio.FadeOut");
	if(musicAudio)
		musicAudio->Play(MusicAudio::Sounds::ThemeSong);
	co_await CommercialBreak(CommercialBreakMode::EndHalf);
	++half;
	co_await MatchTutorial::Of(this).ShowLessonWhenDue(
		TutorialStates::Section35_1, TutorialLesson::Lesson35, TutorialLesson::Lesson34);
	activeTeam = Players::Player1;
	co_await SetupForHalftimeDraft();
}

}  // namespace gridiron
