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
		// As the half's end set it up, with the pre-play look that followed: the threat's clutch
		// bonus is drawn there, and a pending no-huddle offence plays instead of the last play.
		if(noHuddleDiscard || !IsNoHuddleOffense())
			co_await SetupForLastPlayOfHalf();
		co_await BeforeTheNextMove();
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
		// Saved as the move passed after the half's last hand card, before the final-play
		// break set up the last play: without it no card is left to play and the match stalls.
		if(gameState == GameStates::NormalPlay
			&& MatchTable::Hand(*this, Players::Player1).GetCardCount() == 0
			&& MatchTable::Hand(*this, Players::Player2).GetCardCount() == 0)
		{
			co_await BreaksAndEndOfHalf();
			co_await BeforeTheNextMove();
		}
		else if(!noHuddleDiscard && IsNoHuddleOffense())
			co_await ProcessNoHuddleOffense();
		else
			co_await ShowPrePlayInfo();
		break;
	}
}

}  // namespace gridiron
