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

// The road's calls of dialogs and services that are not on the table yet.

void GameControl::SaveGame()
{
	NotBuilt("SaveGame");
}

}  // namespace gridiron
