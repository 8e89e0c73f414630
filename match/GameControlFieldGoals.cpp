// GameControlFieldGoals.cpp
// The kick of a field goal, and the road's two ways to decide on one that is not automatic:
// the computer coach's rule and the human's prompt.
#include "core/ActionCardDictionary.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "match/MatchCoach.h"
#include "match/MatchTable.h"
#include "table/FieldGoalPrompt.h"
#include "table/FieldGoalResultNotify.h"
#include "table/SoundAudio.h"

#include <algorithm>

namespace gridiron {

engine::Task<> GameControl::AttemptFieldGoal(Players team, bool defensiveFG)
{
	if(soundAudio)
		soundAudio->Play(SoundAudio::Sounds::FGAttempt);
	const int distance = GetFieldPosition(defensiveFG ? OtherTeam(team) : team);
	const int kickerId = MatchTable::TopInPlayCardId(*this, team);
	++GetTeamStats(team).fgTries;
	int cardDrawTarget = 0;
	const float chance = GetFGChanceOfSuccess(team, defensiveFG, cardDrawTarget);
	const int target = distance / 5 + 2;
	// The need of the kick itself: a kick the chance rules out (no kicker, out of range) must
	// not count as good because its shown need is 0.
	const int needed =
		kickerId > 0 ? std::max(0, target - playerDictionary->GetFieldGoalAttemptNum(kickerId)) : target;

	const int actionCardId = co_await DrawActionCard();
	const int fgCheck = actionCardDictionary->GetCard(actionCardId).fgCheck;
	const bool blocked = fgCheck == 0;
	const bool good = !blocked && fgCheck >= needed;
	const bool offence = team == GetOffensiveTeam();

	FieldGoalResultNotify &notice = MatchTable::Require(fieldGoalResultNotify, "fieldGoalResultNotify");
	co_await notice.ShowDialog(
		team, kickerId, actionCardId, good, blocked, chance, cardDrawTarget, distance, target);
	co_await MatchTable::UntilHidden(notice);
	if(blocked)
	{
		co_await AdjustFieldPosition(OtherTeam(team), 10, PlayerCard::PlayType::None, false);
		if(offence)
			if(DriveSummaryEntry *drive = GetCurrentDriveSummaryEntry(team))
				drive->driveResult = DriveSummaryEntry::DriveResult::BlockedFG;
	}
	else if(!good)
	{
		if(offence)
			if(DriveSummaryEntry *drive = GetCurrentDriveSummaryEntry(team))
				drive->driveResult = DriveSummaryEntry::DriveResult::MissedFG;
	}
	else
	{
		playScored = true;
		++GetTeamStats(team).fgMade;
	}

	if(!defensiveFG)
		co_await Reset(team, false);
}

GameControl::FieldGoalChoice GameControl::ComputerFieldGoalChoice()
{
	const auto choice = static_cast<FieldGoalPrompt::UserChoices>(
		MatchCoach::Of(this).ShouldTryFieldGoal(GetOffensiveTeam()));
	// The decision is carried by the prompt's choice, which is never shown for the computer.
	if(fieldGoalPrompt)
		fieldGoalPrompt->userChoice = choice;
	return static_cast<FieldGoalChoice>(choice);
}

engine::Task<GameControl::FieldGoalChoice> GameControl::AskFieldGoal(Players offence, int offensiveCardId)
{
	FieldGoalPrompt &prompt = MatchTable::Require(fieldGoalPrompt, "fieldGoalPrompt");
	prompt.userChoice = FieldGoalPrompt::UserChoices::None;
	co_await prompt.ShowDialog(offence, offensiveCardId, false);
	co_await MatchTable::UntilHidden(prompt);
	co_return static_cast<FieldGoalChoice>(prompt.userChoice);
}

}  // namespace gridiron
