// MatchTutorial.h
#pragma once

#include "engine/Task.h"

#include <string_view>

namespace gridiron {

class GameControl;

// The scripted tutorial as the match's routines call it: tutorial mode, the lesson flags by
// their names ("lesson7Completed"), and the lesson hook by the name of its first step
// ("Section7_1"). Without a tutorial on the table every flag is false, tutorial mode is off and
// every hook ends at once, so a normal match passes each hook unchanged.
class MatchTutorial {
public:
	static bool Enabled(const GameControl &control);
	static bool Completed(const GameControl &control, std::string_view lessonFlag);
	static engine::Task<> ShowScriptedAdvice(GameControl &control, std::string_view startState);
};

}  // namespace gridiron
