// AI.cpp
#include "ai/AI.h"

#include "core/DeckCard.h"
#include "core/HandRows.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "table/PlayerHand.h"

#include <stdexcept>
#include <utility>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<AI> kAIType(
	"AI", [](auto &type) { type.Field("gameControl", &AI::gameControl); });

}  // namespace

engine::Task<> AI::GetCardToPlay(GameControl::Players team, std::function<void(AIPlay)> callback)
{
	co_await engine::NextFrame();
	AIPlay play;
	PlayerHand *hand = Control().GetHand(team);
	if(!hand || hand->GetCardCount() == 0)
		engine::Log::Write("AI.GetCardToPlay() - no card in the computer's hand");
	else
	{
		play.cardToPlay = cardPolicy ? &cardPolicy(*hand) : &hand->GetLeftmostCard();
		play.normalPlayReason = AIPlay::AINormalPlayReason::Fallback;
	}
	callback(play);
}

int AI::ShouldPlayOffensiveAudible(GameControl::Players, int, int)
{
	// The coach's audible judgement is not written yet: it always runs the play.
	engine::Log::Write("AI.ShouldPlayOffensiveAudible() - not built yet; running the play");
	return static_cast<int>(AIPlay::AIPlayTypes::NormalPlay);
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

FieldGoalPrompt::UserChoices AI::ShouldTryFieldGoal(GameControl::Players team)
{
	using Players = GameControl::Players;
	const GameControl &control = Control();
	const int computerLead = control.player2Score - control.player1Score;
	const HandRows *hand = control.GetHandManager(team);
	const int handCards = hand ? hand->GetHandCardCount() : 0;
	const CardPile *inPlay = control.GetInPlayDiscards(team);
	const int inPlayCards = inPlay ? inPlay->GetCardCount() : 0;
	const float chance = control.GetFGChanceOfSuccess(team, false);
	if(computerLead >= -3 && handCards >= 4
		&& ((chance > 75.f && inPlayCards == 1) || (chance > 95.f && inPlayCards == 2)))
		return FieldGoalPrompt::UserChoices::Yes;
	const HandRows *computerHand = control.GetHandManager(Players::Player2);
	const int humanLead = -computerLead;
	if(control.half >= 2 && humanLead >= 9 && humanLead <= 11 && computerHand
		&& computerHand->GetHandCardCount() == 1)
		return FieldGoalPrompt::UserChoices::Yes;
	return FieldGoalPrompt::UserChoices::No;
}

PenaltyOffenseDialog::UserChoices AI::OffensivePenaltyChoice(GameControl::Players team)
{
	using Choices = PenaltyOffenseDialog::UserChoices;
	const GameControl &control = Control();
	const GameControl::Players other = GameControl::OtherTeam(team);
	if(control.half >= 2 && control.GetScore(team) > control.GetScore(other))
		return Choices::ResetOffense;
	if(control.GetFieldPosition(control.GetOffensiveTeam()) <= 30)
		return Choices::ResetOffense;
	if(control.gameState != GameControl::GameStates::LastPlayOfHalf)
		return Choices::DefenseYards;
	return control.GetFieldPosition(control.activeTeam) <= 10 ? Choices::DefenseYards : Choices::ResetOffense;
}

PenaltyDefenseDialog::UserChoices AI::DefensivePenaltyChoice(int offensivePlayYardage)
{
	return offensivePlayYardage <= 10 ? PenaltyDefenseDialog::UserChoices::OffenseYards
									  : PenaltyDefenseDialog::UserChoices::RunPlay;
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

}  // namespace gridiron
