// TutorialScript.cpp
#include "tutorial/TutorialScript.h"

#include "tutorial/EndOfGameLessons.h"
#include "tutorial/EndOfHalfLessons.h"
#include "tutorial/FirstHalfLessons.h"
#include "tutorial/LateFirstHalfLessons.h"
#include "tutorial/SecondHalfLessons.h"
#include "tutorial/TutorialEnds.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace gridiron {

// Keeps lesson steps in an array indexed by the state's number and builds the game's shared
// script. Add refuses a state that is not a step before it uses the number as an index, and
// refuses a second row for the same state. Lessons fills one script on its first call, and Find
// returns pointers into it.
TutorialScript &TutorialScript::Add(TutorialStates state, TutorialStep step)
{
	if(!TutorialEnds::IsStep(state))
		throw std::invalid_argument("TutorialScript.Add() - state " + std::to_string(static_cast<int>(state))
									+ " is not a lesson step");
	std::optional<TutorialStep> &slot = steps[static_cast<std::size_t>(state)];
	if(slot)
		throw std::invalid_argument(
			"TutorialScript.Add() - " + std::string(TutorialStateName(state)) + " has its row already");
	slot = std::move(step);
	return *this;
}

const TutorialStep *TutorialScript::Find(TutorialStates state) const
{
	// A negative state converts to a huge index, so the single comparison rejects values on both
	// sides of the range.
	auto index = static_cast<std::size_t>(state);
	if(index >= steps.size() || !steps[index])
		return nullptr;
	return &*steps[index];
}

const TutorialScript &TutorialScript::Lessons()
{
	// The lesson files add their rows here as they are written.
	static const TutorialScript script = [] {
		// Rows land in the slot of their state, so the order of these calls does not matter.
		TutorialScript lessons;
		FirstHalfLessons::AddOpening(lessons);
		FirstHalfLessons::AddFirstPlays(lessons);
		FirstHalfLessons::AddInjuriesPenaltiesAndAudibles(lessons);
		FirstHalfLessons::AddFieldGoalsAndSpecialPlays(lessons);
		LateFirstHalfLessons::Add(lessons);
		EndOfHalfLessons::Add(lessons);
		SecondHalfLessons::Add(lessons);
		EndOfGameLessons::Add(lessons);
		return lessons;
	}();
	return script;
}

}  // namespace gridiron
