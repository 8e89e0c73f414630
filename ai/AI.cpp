// AI.cpp
#include "ai/AI.h"

#include "core/DeckCard.h"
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

engine::Task<> AI::PlayOffensiveAudibleFromDeck(int)
{
	engine::Log::Write("AI.PlayOffensiveAudibleFromDeck() - not built yet; nothing is played");
	co_return;
}

engine::Task<> AI::PlayOffensiveAudibleFromSavedAudible(int)
{
	engine::Log::Write("AI.PlayOffensiveAudibleFromSavedAudible() - not built yet; nothing is played");
	co_return;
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
