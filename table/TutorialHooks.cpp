// TutorialHooks.cpp
#include "table/TutorialHooks.h"

#include "table/MatchPorts.h"

namespace gridiron {

// Supplies the answers of a match without a tutorial, and the lesson guards built on top of them.
// IsDue, FirstDueLesson and ShowLessonWhenDue call the virtual methods, so an implementation that
// overrides those changes the guards as well.
bool TutorialHooks::IsTutorialEnabled() const
{
	return false;
}

std::optional<TutorialStates> TutorialHooks::CurrentStep() const
{
	return std::nullopt;
}

bool TutorialHooks::IsLessonCompleted(TutorialLesson) const
{
	return false;
}

void TutorialHooks::BadPlayDetected(BadPlay) {}

engine::Task<> TutorialHooks::BadPlayDetectedRoutine(BadPlay)
{
	co_return;
}

engine::Task<> TutorialHooks::ShowScriptedAdvice(TutorialStates)
{
	co_return;
}

void TutorialHooks::CloseCardPlayAdvice() {}

void TutorialHooks::CardPutBack() {}

bool TutorialHooks::IsTutorialScriptedDialogShown() const
{
	return false;
}

bool TutorialHooks::IsControllerSwitchedOn() const
{
	return false;
}

bool TutorialHooks::IsDue(const LessonHook &hook, int offensiveCardId) const
{
	// A hook for card 12 is not due for card 9, nor when the caller leaves the id at its default
	// of -1.
	if(hook.offensiveCardId != -1 && hook.offensiveCardId != offensiveCardId)
		return false;
	return !IsLessonCompleted(hook.lesson) && (!hook.after || IsLessonCompleted(*hook.after));
}

std::optional<TutorialStates> TutorialHooks::FirstDueLesson(
	std::span<const LessonHook> chain, int offensiveCardId) const
{
	// Order decides: when two hooks are due, the earlier one wins.
	for(const LessonHook &hook : chain)
		if(IsDue(hook, offensiveCardId))
			return hook.firstStep;
	return std::nullopt;
}

engine::Task<> TutorialHooks::ShowLessonWhenDue(
	TutorialStates firstStep, TutorialLesson lesson, std::optional<TutorialLesson> after)
{
	// In the base class a hook can be due, yet ShowScriptedAdvice still ends at once.
	if(IsDue({firstStep, lesson, after}))
		co_await ShowScriptedAdvice(firstStep);
}

TutorialHooks &TutorialHooks::Of(const GameControl *control)
{
	return PortOn<TutorialHooks>(control);
}

TutorialHooks &TutorialHooks::None()
{
	// Created on the first call and shared by all later callers, so the returned reference stays
	// valid.
	static TutorialHooks none;
	return none;
}

}  // namespace gridiron
