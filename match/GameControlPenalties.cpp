// GameControlPenalties.cpp
// A penalty draw after a full match against a penalty-marked defence, and the three outcomes:
// no penalty, an offensive penalty the defence chooses for, a defensive one for the offence.
#include "core/ActionCardDictionary.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/NoPenaltyNotify.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PenaltyOffenseDialog.h"
#include "table/SoundAudio.h"

#include <algorithm>

namespace gridiron {

namespace {

// Yards an offence that is reset loses: from where it stood back to the start of a drive.
constexpr int kDriveStart = 45;
constexpr int kPenaltyYards = 10;

}  // namespace

engine::Task<> GameControl::ResolvePenalty(
	int offensiveCardId, int defensiveCardId, PlayResult playResult, OffensivePlay offensivePlay)
{
	const int actionCardId = co_await DrawActionCard();
	switch(actionCardDictionary->GetPenaltyType(actionCardId))
	{
	case ActionCard::PenaltyType::Defense:
		co_await ResolveDefensivePenalty(
			GetOffensiveTeam(), actionCardId, offensiveCardId, defensiveCardId, playResult, offensivePlay);
		break;
	case ActionCard::PenaltyType::Offense:
		co_await ResolveOffensivePenalty(activeTeam, actionCardId, offensivePlay.offensivePlayType);
		break;
	case ActionCard::PenaltyType::None:
		co_await ResolveNoPenalty(actionCardId);
		break;
	}
}

engine::Task<> GameControl::ResolveOffensivePenalty(
	Players choosingTeam, int actionCardId, PlayerCard::PlayType offensivePlayType)
{
	if(soundAudio)
		soundAudio->Play(SoundAudio::Sounds::Whistle);
	PenaltyOffenseDialog &dialog = MatchTable::Require(offensePenaltyDialog, "offensePenaltyDialog");
	co_await dialog.ShowDialog(choosingTeam, actionCardId);
	co_await MatchTable::UntilHidden(dialog);

	penaltyOnPlay = true;
	const Players offence = GetOffensiveTeam();
	TeamStats &stats = GetTeamStats(offence);
	++stats.penaltiesAgainst;
	if(dialog.userChoice == PenaltyOffenseDialog::UserChoices::DefenseYards)
	{
		stats.penaltyYards += kPenaltyYards;
		co_await AdjustFieldPosition(offence, 0, offensivePlayType, true);
		co_await AdjustFieldPosition(activeTeam, kPenaltyYards, PlayerCard::PlayType::None, false);
		co_return;
	}
	stats.penaltyYards += std::max(kDriveStart - GetFieldPosition(offence), 0);
	co_await Reset(offence, false);
}

engine::Task<> GameControl::ResolveDefensivePenalty(Players choosingTeam, int actionCardId,
	int offensiveCardId, int defensiveCardId, PlayResult playResult, OffensivePlay)
{
	const int offensiveYards = playResult.offensiveYards;
	if(soundAudio)
		soundAudio->Play(SoundAudio::Sounds::Whistle);
	PenaltyDefenseDialog &dialog = MatchTable::Require(defensePenaltyDialog, "defensePenaltyDialog");
	co_await dialog.ShowDialog(choosingTeam, actionCardId, offensiveCardId, defensiveCardId, offensiveYards);
	// The lesson talks beside the open dialog; nothing waits for it.
	MatchTutorial &tutorial = MatchTutorial::Of(this);
	const bool penaltyLesson =
		tutorial.IsDue({TutorialStates::Section24_1, TutorialLesson::Lesson24, TutorialLesson::Lesson23});
	if(penaltyLesson)
		StartRoutine(tutorial.ShowScriptedAdvice(TutorialStates::Section24_1), "Tutorial.ShowScriptedAdvice");
	co_await MatchTable::UntilHidden(dialog);

	penaltyOnPlay = true;
	const Players offence = GetOffensiveTeam();
	TeamStats &stats = GetTeamStats(activeTeam);
	++stats.penaltiesAgainst;
	if(dialog.userChoice == PenaltyDefenseDialog::UserChoices::OffenseYards)
	{
		stats.penaltyYards += kPenaltyYards;
		co_await AdjustFieldPosition(offence, kPenaltyYards, playResult.offensivePlay, true);
		co_return;
	}
	stats.penaltyYards += std::min(offensiveYards, GetFieldPosition(offence));
	co_await AdjustFieldPosition(offence, offensiveYards, playResult.offensivePlay, true);
	// Lesson 24 ends as the dialog closes; its panel has shrunk away before 24B opens it again.
	if(penaltyLesson && tutorial.IsTutorialEnabled())
		co_await engine::Until([&tutorial] { return !tutorial.IsTutorialScriptedDialogShown(); });
	co_await tutorial.ShowLessonWhenDue(
		TutorialStates::Section24B_1, TutorialLesson::Lesson24B, TutorialLesson::Lesson24);
}

engine::Task<> GameControl::ResolveNoPenalty(int actionCardId)
{
	NoPenaltyNotify &notice = MatchTable::Require(noPenaltyNotify, "noPenaltyNotify");
	co_await notice.ShowDialog(actionCardId);
	co_await MatchTable::UntilHidden(notice);
}

}  // namespace gridiron
