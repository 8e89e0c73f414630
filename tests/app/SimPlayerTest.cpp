// SimPlayerTest.cpp
// The scripted player's walk over the dialogs, on the match table: a press that shows or hides
// a dialog further on in the UI root's order is seen by the rest of the same walk, as a player
// who looks again after each press sees it.
#include "tests/match/MatchTestTable.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

namespace gridiron {
namespace {

TEST(SimPlayerTest, APressThatShowsOrHidesALaterDialogIsSeenInTheSameFrame)
{
	MatchTestTable table;
	engine::SceneObject &root = table.Object("/QZUI");
	// Notices of their own at the end of the root's children, each with one button of a kind
	// the player closes a notice with.
	const auto notice = [&root](const std::string &name) -> engine::SceneObject & {
		engine::SceneObject &object = root.CreateChild(name);
		object.SetActive(false);
		object.CreateChild("OKButton").AddComponent<engine::Button>();
		return object;
	};
	engine::SceneObject &first = notice("FirstTestNotice");
	engine::SceneObject &shownByFirst = notice("SecondTestNotice");
	engine::SceneObject &hiddenByFirst = notice("ThirdTestNotice");
	int firstPresses = 0, shownPresses = 0, hiddenPresses = 0;
	const auto onPress = [](engine::SceneObject &object, auto handler) {
		object.GetComponentInChildren<engine::Button>(true)->AddClickHandler(handler);
	};
	onPress(first, [&] {
		++firstPresses;
		first.SetActive(false);
		shownByFirst.SetActive(true);
		hiddenByFirst.SetActive(false);
	});
	onPress(shownByFirst, [&] { ++shownPresses; });
	onPress(hiddenByFirst, [&] { ++hiddenPresses; });
	first.SetActive(true);
	hiddenByFirst.SetActive(true);

	table.runner.RunFrames(1);
	EXPECT_EQ(firstPresses, 1);
	EXPECT_EQ(shownPresses, 1);
	EXPECT_EQ(hiddenPresses, 0);
}

}  // namespace
}  // namespace gridiron
