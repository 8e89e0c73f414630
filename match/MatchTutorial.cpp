// MatchTutorial.cpp
#include "match/MatchTutorial.h"

#include "core/GameControl.h"

namespace gridiron {

// The tutorial component is not part of the table yet: control.tutorial stays null, which is
// "no tutorial".
bool MatchTutorial::Enabled(const GameControl &)
{
	return false;
}

bool MatchTutorial::Completed(const GameControl &, std::string_view)
{
	return false;
}

engine::Task<> MatchTutorial::ShowScriptedAdvice(GameControl &, std::string_view)
{
	co_return;
}

}  // namespace gridiron
