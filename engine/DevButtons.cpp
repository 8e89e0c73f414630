// DevButtons.cpp
#include "engine/DevButtons.h"

#include "engine/Engine.h"
#include "engine/ScriptedDevButtons.h"

#include <utility>

namespace engine {

namespace {

// The engine's services are made by type, so the chosen implementation lives in a holder.
struct DevButtonsHolder {
	std::unique_ptr<DevButtons> buttons;
};

}  // namespace

DevButtons &DevButtons::Of(Engine &engine)
{
	DevButtonsHolder &holder = engine.Service<DevButtonsHolder>();
	if(!holder.buttons)
		holder.buttons = std::make_unique<ScriptedDevButtons>();
	return *holder.buttons;
}

void DevButtons::Install(Engine &engine, std::unique_ptr<DevButtons> buttons)
{
	engine.Service<DevButtonsHolder>().buttons = std::move(buttons);
}

}  // namespace engine
