// DevButtonsTest.cpp
// The scripted developer buttons: presses in script order, the headless default and its
// replacement.
#include "engine/ScriptedDevButtons.h"

#include "engine/DevButtons.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

TEST(ScriptedDevButtonsTest, PressesTheScriptInOrderOncePerLabel)
{
	ScriptedDevButtons buttons{"Deal", "Delete"};
	buttons.BeginWindow("Hands");
	// "Delete" is held back until "Deal" has been offered and pressed.
	EXPECT_FALSE(buttons.Button("Delete"));
	EXPECT_TRUE(buttons.Button("Deal"));
	EXPECT_FALSE(buttons.Button("Deal"));
	EXPECT_EQ(buttons.Pending(), 1);
	EXPECT_TRUE(buttons.Button("Delete"));
	EXPECT_FALSE(buttons.Button("Delete"));
	buttons.EndWindow();
	EXPECT_EQ(buttons.Pending(), 0);

	buttons.Press("Deal");
	EXPECT_TRUE(buttons.Button("Deal"));
	EXPECT_THROW(buttons.EndWindow(), std::logic_error);
}

TEST(ScriptedDevButtonsTest, AnEngineWithoutABackendGetsScriptedButtonsUntilOneIsInstalled)
{
	Engine engine;
	DevButtons &fallback = DevButtons::Of(engine);
	EXPECT_NE(dynamic_cast<ScriptedDevButtons *>(&fallback), nullptr);
	EXPECT_FALSE(fallback.Button("Deal"));
	EXPECT_EQ(&DevButtons::Of(engine), &fallback);

	auto installed = std::make_unique<ScriptedDevButtons>(std::initializer_list<std::string>{"Deal"});
	ScriptedDevButtons *raw = installed.get();
	DevButtons::Install(engine, std::move(installed));
	EXPECT_EQ(&DevButtons::Of(engine), raw);
	EXPECT_TRUE(DevButtons::Of(engine).Button("Deal"));
}

}  // namespace
}  // namespace engine
