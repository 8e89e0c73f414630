// GameControlStandIns.cpp
// Routines of the match that are not built yet. Each does nothing and says so in one line;
// it leaves this file when the routine itself is written.
#include "core/GameControl.h"
#include "engine/Log.h"

#include <string>

namespace gridiron {

namespace {

void NotBuilt(const std::string &routine)
{
	engine::Log::Write("GameControl." + routine + "() - not built yet; nothing happens");
}

}  // namespace

int GameControl::GetFGTargetNum(Players) const
{
	NotBuilt("GetFGTargetNum");
	return 0;
}

float GameControl::GetFGChanceOfSuccess(Players, bool, int &cardDrawTarget) const
{
	NotBuilt("GetFGChanceOfSuccess");
	cardDrawTarget = 0;
	return 0;
}

float GameControl::GetFGChanceOfSuccess(Players, bool) const
{
	NotBuilt("GetFGChanceOfSuccess");
	return 0;
}

bool GameControl::isAutomaticFGTry() const
{
	NotBuilt("isAutomaticFGTry");
	return false;
}

engine::Task<> GameControl::AttemptFieldGoal(Players, bool)
{
	NotBuilt("AttemptFieldGoal");
	co_return;
}

engine::Task<> GameControl::ResolvePenalty(int, int, PlayResult, OffensivePlay)
{
	NotBuilt("ResolvePenalty");
	co_return;
}

engine::Task<> GameControl::ResolveInjury(int)
{
	NotBuilt("ResolveInjury");
	co_return;
}

engine::Task<> GameControl::ResolveTwoPointConversion(Players, int)
{
	NotBuilt("ResolveTwoPointConversion");
	co_return;
}

engine::Task<> GameControl::SetupForTakeAKneeDiscards(Players)
{
	NotBuilt("SetupForTakeAKneeDiscards");
	co_return;
}

bool GameControl::IsOffensiveAudiblePossible() const
{
	NotBuilt("IsOffensiveAudiblePossible");
	return false;
}

engine::Task<> GameControl::PrepareForOffensiveAudible(int)
{
	NotBuilt("PrepareForOffensiveAudible");
	co_return;
}

engine::Task<> GameControl::SetupForLastPlayOfHalf()
{
	NotBuilt("SetupForLastPlayOfHalf");
	co_return;
}

engine::Task<> GameControl::SetupForHalftimeDraft()
{
	NotBuilt("SetupForHalftimeDraft");
	co_return;
}

engine::Task<> GameControl::SetupForStartOfOvertime()
{
	NotBuilt("SetupForStartOfOvertime");
	co_return;
}

engine::Task<> GameControl::PlayCardInOvertime(int)
{
	NotBuilt("PlayCardInOvertime");
	co_return;
}

engine::Task<> GameControl::DoEndOfGameProcessing()
{
	NotBuilt("DoEndOfGameProcessing");
	co_return;
}

engine::Task<> GameControl::PlayCardFromHand(DeckCard &)
{
	NotBuilt("PlayCardFromHand");
	co_return;
}

engine::Task<> GameControl::PlayCard(int)
{
	NotBuilt("PlayCard");
	co_return;
}

engine::Task<> GameControl::AIPlayCard(Players)
{
	NotBuilt("AIPlayCard");
	co_return;
}

}  // namespace gridiron
