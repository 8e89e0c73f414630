// DeveloperScreens.cpp
#include "table/DeveloperScreens.h"

#include "engine/Engine.h"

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

void DeveloperScreens::SetOn(engine::Engine &engine, bool on)
{
	engine.Service<DeveloperFlag>().on = on;
}

}  // namespace gridiron
