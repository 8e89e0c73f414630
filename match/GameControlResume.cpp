// GameControlResume.cpp
// Going on from a loaded game: each phase the game can be saved in goes on the way it would
// have gone on had the match not been interrupted. Every save point leaves the human to move,
// so nothing here starts a turn of the computer.
#include "core/GameControl.h"
#include "engine/Log.h"
#include "match/MatchTable.h"
#include "table/CrowdAudio.h"
#include "table/PlayerHand.h"

namespace gridiron {

using engine::Log;
using GameStates = GameControl::GameStates;

engine::Task<> GameControl::ContinueLoadedPhase()
{
	Log::Write("GameControl.ContinueLoadedPhase() - going on in phase "
			   + std::to_string(static_cast<int>(gameState)));
	switch(gameState)
	{
	case GameStates::LastPlayOfHalf:
		if(crowdAudio)
			StartRoutine(crowdAudio->FadeIn(CrowdAudio::Sounds::CrowdLoop, 1.f), "CrowdAudio.FadeIn");
		co_await SetupForLastPlayOfHalf();
		break;
	case GameStates::HalfOver:
		co_await GoToHalftime();
		break;
	case GameStates::HalftimeDraft:
		co_await SetupForHalftimeDraft();
		break;
	case GameStates::HalftimeDraftDiscard:
		co_await SetupForHalftimeDraftDiscards(activeTeam);
		break;
	case GameStates::PregameDraftStage1:
	case GameStates::PregameDraftStage2:
	case GameStates::PregameDraftStage3:
	case GameStates::PregameSoloDraft:
		co_await ResumePregameDraft();
		break;
	default:
		if(crowdAudio)
			StartRoutine(crowdAudio->FadeIn(CrowdAudio::Sounds::CrowdLoop, 1.f), "CrowdAudio.FadeIn");
		// Saved as the half's final card was played: no one has a card to play, and the road
		// goes on to the last play of the half as it would have.
		if(gameState == GameStates::NormalPlay
			&& MatchTable::Hand(*this, GetOffensiveTeam()).GetCardCount() == 0)
		{
			co_await BreaksAndEndOfHalf();
			co_await BeforeTheNextMove();
			break;
		}
		if(!noHuddleDiscard && IsNoHuddleOffense())
			co_await ProcessNoHuddleOffense();
		else
			co_await ShowPrePlayInfo();
		break;
	}
}

}  // namespace gridiron
