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

engine::Task<> GameControl::PrepareForOffensiveAudible(int)
{
	NotBuilt("PrepareForOffensiveAudible");
	co_return;
}

engine::Task<> GameControl::SetupForHalftimeDraft()
{
	NotBuilt("SetupForHalftimeDraft");
	co_return;
}

// The road's calls of dialogs and services that are not on the table yet.

engine::Task<bool> GameControl::PlayComputerOffensiveAudible(int, int)
{
	NotBuilt("PlayComputerOffensiveAudible");
	co_return false;
}

GameControl::FieldGoalChoice GameControl::ComputerFieldGoalChoice()
{
	NotBuilt("ComputerFieldGoalChoice");
	return FieldGoalChoice::No;
}

engine::Task<GameControl::FieldGoalChoice> GameControl::AskFieldGoal(Players, int)
{
	NotBuilt("AskFieldGoal");
	co_return FieldGoalChoice::None;
}

engine::Task<> GameControl::OfferPointAfter(Players)
{
	NotBuilt("OfferPointAfter");
	co_return;
}

void GameControl::SaveGame()
{
	NotBuilt("SaveGame");
}

}  // namespace gridiron
