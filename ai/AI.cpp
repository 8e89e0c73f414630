// AI.cpp
#include "ai/AI.h"

#include "core/DeckCard.h"
#include "core/HandRows.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "match/MatchTutorial.h"
#include "table/PlayerHand.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<AI> kAIType(
	"AI", [](auto &type) { type.Field("gameControl", &AI::gameControl); });

}  // namespace

engine::Task<> AI::GetCardToPlay(Players team, std::function<void(AIPlay)> callback)
{
	co_await engine::NextFrame();
	// The tutorial's first half plays the computer's cards from its script.
	const GameControl &control = Control();
	MatchTutorial &tutorial = MatchTutorial::Of(&control);
	if(tutorial.IsTutorialEnabled() && control.half < 2)
		if(const std::optional<AIPlay> scripted = tutorial.ScriptedComputerPlay(team))
		{
			callback(*scripted);
			co_return;
		}
	AIPlay play;
	play.cardToPlay = PolicyCard(team);
	if(play.cardToPlay)
		play.normalPlayReason = AIPlay::AINormalPlayReason::Fallback;
	callback(play);
}

engine::Task<> AI::GetCardToPlayInOvertime(Players team, std::function<void(AIPlay)> callback)
{
	AIPlay play;
	PlayerHand *hand = Control().GetHand(team);
	if(hand && hand->GetCardCount() > 0)
		play.cardToPlay = &hand->GetLeftmostCard();
	callback(play);
	co_return;
}

bool AI::IsPlayerThreateningTD()
{
	return false;
}

bool AI::CheckIfSavedAudiblePreventsTD()
{
	return false;
}

bool AI::CheckIfSavedAudibleIsDefensiveMismatch(Players)
{
	return false;
}

AIPlay::AIPlayTypes AI::ShouldPlayOffensiveAudible(Players, int, int)
{
	// The coach's audible judgement is not written yet: it always runs the play.
	engine::Log::Write("AI.ShouldPlayOffensiveAudible() - not built yet; running the play");
	return AIPlay::AIPlayTypes::NormalPlay;
}

PlayResult AI::TestMatchup(int offensiveCardId, int defensiveCardId)
{
	GameControl &control = Control();
	const OffensivePlay &bestPlay = control.GetBestOffensivePlay2(offensiveCardId, defensiveCardId);
	PlayResult result = control.GetPlayResult(bestPlay, defensiveCardId, offensiveCardId, true, 0);
	const bool runOrPass = bestPlay.offensivePlayType == PlayerCard::PlayType::Run
						   || bestPlay.offensivePlayType == PlayerCard::PlayType::Pass;
	if(result.playMatch == PlayResult::PlayMatch::Mismatch && runOrPass && !result.passTooLong)
		result.totalGain += AI_K_ACTION_CARD_YARDAGE;
	CardPile *offencePile = control.GetInPlayDiscards(control.GetOffensiveTeam());
	if(bestPlay.offensivePlaySubType == OffensivePlay::OffensivePlaySubType::Clutch && offencePile
		&& offencePile->GetCardCount() >= 3)
		result.totalGain += AI_K_ACTION_CARD_YARDAGE;
	return result;
}

MatchCoach::FieldGoalTry AI::ShouldTryFieldGoal(Players team)
{
	const GameControl &control = Control();
	const int computerLead = control.player2Score - control.player1Score;
	const HandRows *hand = control.GetHandManager(team);
	const int handCards = hand ? hand->GetHandCardCount() : 0;
	const CardPile *inPlay = control.GetInPlayDiscards(team);
	const int inPlayCards = inPlay ? inPlay->GetCardCount() : 0;
	const float chance = control.GetFGChanceOfSuccess(team, false);
	if(computerLead >= -3 && handCards >= 4
		&& ((chance > 75.f && inPlayCards == 1) || (chance > 95.f && inPlayCards == 2)))
		return FieldGoalTry::Yes;
	const HandRows *computerHand = control.GetHandManager(Players::Player2);
	const int humanLead = -computerLead;
	if(control.half >= 2 && humanLead >= 9 && humanLead <= 11 && computerHand
		&& computerHand->GetHandCardCount() == 1)
		return FieldGoalTry::Yes;
	return FieldGoalTry::No;
}

MatchCoach::OffensivePenaltyOption AI::OffensivePenaltyChoice(Players team)
{
	using Choices = OffensivePenaltyOption;
	const GameControl &control = Control();
	const Players other = GameControl::OtherTeam(team);
	if(control.half >= 2 && control.GetScore(team) > control.GetScore(other))
		return Choices::ResetOffense;
	if(control.GetFieldPosition(control.GetOffensiveTeam()) <= 30)
		return Choices::ResetOffense;
	if(control.gameState != GameControl::GameStates::LastPlayOfHalf)
		return Choices::DefenseYards;
	return control.GetFieldPosition(control.activeTeam) <= 10 ? Choices::DefenseYards : Choices::ResetOffense;
}

MatchCoach::DefensivePenaltyOption AI::DefensivePenaltyChoice(int offensivePlayYardage)
{
	return DefensivePenaltyRule(offensivePlayYardage);
}

MatchCoach::DefensivePenaltyOption AI::DefensivePenaltyRule(int offensivePlayYardage)
{
	return offensivePlayYardage <= 10 ? DefensivePenaltyOption::OffenseYards
									  : DefensivePenaltyOption::RunPlay;
}

void AI::SetCardPolicy(CardPolicy policy)
{
	cardPolicy = std::move(policy);
}

GameControl &AI::Control() const
{
	GameControl *control = gameControl.Get();
	if(!control)
		throw std::logic_error("AI - no match controller on " + GetObject().GetName());
	return *control;
}

DeckCard *AI::PolicyCard(Players team) const
{
	PlayerHand *hand = Control().GetHand(team);
	if(!hand || hand->GetCardCount() == 0)
	{
		engine::Log::Write("AI - no card in the computer's hand");
		return nullptr;
	}
	return cardPolicy ? &cardPolicy(*hand) : &hand->GetLeftmostCard();
}

}  // namespace gridiron
