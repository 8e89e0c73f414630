// TutorialHooks.cpp
#include "table/TutorialHooks.h"

#include "table/MatchPorts.h"

namespace gridiron {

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

bool TutorialHooks::IsTutorialScriptedDialogShown() const
{
	return false;
}

TutorialHooks &TutorialHooks::Of(const GameControl *control)
{
	return PortOn<TutorialHooks>(control);
}

TutorialHooks &TutorialHooks::None()
{
	static TutorialHooks none;
	return none;
}

}  // namespace gridiron
