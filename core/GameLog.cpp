// GameLog.cpp
#include "core/GameLog.h"

namespace gridiron {

// Nothing here has state, so calls may come in any order.
void GameLog::Write(const std::string &) {}

void GameLog::OpenLogFile(bool) {}

void GameLog::CloseLogFile() {}

}  // namespace gridiron
