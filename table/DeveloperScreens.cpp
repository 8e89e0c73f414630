// DeveloperScreens.cpp
#include "table/DeveloperScreens.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/WakeList.h"

namespace gridiron {

namespace {

// The engine's flag.
struct DeveloperFlag {
	bool on = false;
	engine::WakeList turnedOnWakes;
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

engine::WakeList &DeveloperScreens::TurnedOnWakes(engine::Engine &engine)
{
	return engine.Service<DeveloperFlag>().turnedOnWakes;
}

void DeveloperScreens::SetOn(engine::Engine &engine, bool on)
{
	DeveloperFlag &flag = engine.Service<DeveloperFlag>();
	flag.on = on;
	if(!on)
		return;
	flag.turnedOnWakes.WakeAll();
	// The hand rows sleep on the view's wakes while the flag is off.
	engine::Screen::Of(engine).ViewWakes().WakeAll();
}

}  // namespace gridiron
