// TutorialScript.h
// The lessons as rows: one TutorialStep for each step state that has been written. The
// lesson dialog reads the game's script unless a test gives it its own; each lesson file adds
// its rows to the game's script, so a new lesson adds rows, not control flow.
#pragma once

#include "table/TutorialStates.h"
#include "tutorial/TutorialStep.h"

#include <array>
#include <optional>

namespace gridiron {

class TutorialScript {
public:
	// Adds the row of a step state; std::invalid_argument for an End state, a placeholder, a
	// value outside the enumeration or a state that has its row already.
	TutorialScript &Add(TutorialStates state, TutorialStep step);
	// The row of a state; null when none has been written.
	const TutorialStep *Find(TutorialStates state) const;

	// The game's lessons.
	static const TutorialScript &Lessons();

private:
	std::array<std::optional<TutorialStep>, kTutorialStateCount> steps;
};

}  // namespace gridiron
