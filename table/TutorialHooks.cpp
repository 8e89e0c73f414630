// TutorialHooks.cpp
#include "table/TutorialHooks.h"

namespace gridiron {

bool TutorialHooks::IsTutorialEnabled() const
{
	return false;
}

int TutorialHooks::CurrentStep() const
{
	return -1;
}

bool TutorialHooks::IsLessonHelmetDefenseCompleted() const
{
	return false;
}

void TutorialHooks::BadPlayDetected(BadPlay) {}

engine::Task<> TutorialHooks::BadPlayDetectedRoutine(BadPlay)
{
	co_return;
}

engine::Task<> TutorialHooks::ShowScriptedAdvice(int)
{
	co_return;
}

TutorialHooks &TutorialHooks::None()
{
	static TutorialHooks none;
	return none;
}

}  // namespace gridiron
