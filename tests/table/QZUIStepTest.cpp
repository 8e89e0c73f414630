// QZUIStepTest.cpp
// The UI root's developer stepping: forward through every child and staying on the last,
// backward skipping the tap-beside background, one child shown at a time, each step logged.
#include "table/QZUI.h"

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron::test {
namespace {

class QZUIStepTest : public testing::Test {
protected:
	QZUIStepTest()
		: root(engine.Scenes().ActiveScene().CreateObject("QZUI"))
		, ui(root.AddComponent<QZUI>())
	{
		for(const char *name : {"ResolvePlayNotify", "InvisibleBG", "NextPlayNotify", "ZoomDialog"})
			root.CreateChild(name).SetActive(false);
	}
	// The names of the children shown.
	std::vector<std::string> Shown() const
	{
		std::vector<std::string> names;
		for(int i = 0; i < root.ChildCount(); ++i)
			if(root.GetChild(i).IsActiveSelf())
				names.push_back(root.GetChild(i).GetName());
		return names;
	}

	engine::LogCapture log;
	engine::Engine engine;
	engine::SceneObject &root;
	QZUI &ui;
};

TEST_F(QZUIStepTest, ForwardShowsEachChildInTurnAndStaysOnTheLast)
{
	EXPECT_EQ(ui.testUIIdx, -1);
	const std::vector<std::string> expected = {
		"ResolvePlayNotify", "InvisibleBG", "NextPlayNotify", "ZoomDialog", "ZoomDialog"};
	for(const std::string &name : expected)
	{
		ui.ShowNextUI();
		EXPECT_EQ(Shown(), std::vector<std::string>{name});
	}
	EXPECT_EQ(ui.testUIIdx, 3);
	EXPECT_EQ(log.Lines(),
		(std::vector<std::string>{"Showing UI #0", "Hiding UI #0", "Showing UI #1", "Hiding UI #1",
			"Showing UI #2", "Hiding UI #2", "Showing UI #3", "Hiding UI #3", "Showing UI #3"}));
}

TEST_F(QZUIStepTest, BackwardSkipsTheTapBesideBackground)
{
	ui.testUIIdx = 3;
	root.GetChild(3).SetActive(true);
	ui.ShowPreviousUI();
	EXPECT_EQ(Shown(), std::vector<std::string>{"NextPlayNotify"});
	ui.ShowPreviousUI();
	EXPECT_EQ(ui.testUIIdx, 0);
	EXPECT_EQ(Shown(), std::vector<std::string>{"ResolvePlayNotify"});
	EXPECT_TRUE(log.Contains("Hiding UI #2"));
	// At the first child it stays there.
	ui.ShowPreviousUI();
	EXPECT_EQ(ui.testUIIdx, 0);
	EXPECT_EQ(Shown(), std::vector<std::string>{"ResolvePlayNotify"});
}

}  // namespace
}  // namespace gridiron::test
