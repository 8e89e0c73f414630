// DeveloperScreens.cpp
#include "table/DeveloperScreens.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace gridiron {

namespace {

// The engine's flag.
struct DeveloperFlag {
	bool on = false;
};

}  // namespace

bool DeveloperScreens::IsOn(engine::Engine &engine)
{
	return engine.Service<DeveloperFlag>().on;
}

double DeveloperScreens::UpdateDue(engine::Engine &engine)
{
	return IsOn(engine) ? engine::Scheduler::kDueNextFrame : engine::Scheduler::kDueOnChange;
}

void DeveloperScreens::SetOn(engine::Engine &engine, bool on)
{
	engine.Service<DeveloperFlag>().on = on;
}

}  // namespace gridiron
