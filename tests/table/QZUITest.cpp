// QZUITest.cpp
// The UI root's blocking test: only shown direct children count, and the exempt panels
// never block.
#include "table/QZUI.h"

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

// The tests put named panels under one UI root, show or hide them, and ask whether any of them
// blocks play. IsUIDialogActive gives the answer and logs it, while IsUIDialogShown is asked
// repeatedly to see that it keeps up with changes. Since the answer depends on all the children of
// the root, what an earlier step left there counts in the next one.
class QZUITest : public testing::Test {
protected:
	QZUITest()
		: root(engine.Scenes().ActiveScene().CreateObject("QZUI"))
		, ui(root.AddComponent<QZUI>())
	{}

	engine::SceneObject &Child(const std::string &name, bool shown)
	{
		engine::SceneObject &child = root.CreateChild(name);
		child.SetActive(shown);
		return child;
	}

	engine::LogCapture log;
	engine::Engine engine;
	// Members are initialised in declaration order, and both references come from the engine's
	// scene, so they must stay below the engine.
	engine::SceneObject &root;
	QZUI &ui;
};

TEST_F(QZUITest, EachExemptPanelLeavesCardsInPlay)
{
	for(std::string_view name : QZUI::kExemptNames)
		Child(std::string(name), true);
	// A hidden panel that is not exempt must not tip the answer while the exempt ones are shown.
	Child("ResolvePlayNotify", false);
	EXPECT_FALSE(ui.IsUIDialogActive());
	EXPECT_EQ(log.Lines().back(), "RWUI.IsUIDialogActive returns False");
}

TEST_F(QZUITest, AnyOtherShownChildBlocks)
{
	struct Case {
		const char *name;
		bool shown;
		bool blocks;
	};
	const Case cases[] = {
		{"ResolvePlayNotify", true, true},
		{"InvisibleBG", true, true},
		{"ZoomDialog", true, true},
		{"teamToPlayNotify", true, true},  // the names are compared exactly
		{"ZoomDialog", false, false},
	};
	for(const Case &c : cases)
	{
		// A shown exempt panel stands before the child in each case, so a search that stopped at
		// the first shown child would fail.
		engine::SceneObject &exempt = Child("TeamToPlayNotify", true);
		engine::SceneObject &child = Child(c.name, c.shown);
		EXPECT_EQ(ui.IsUIDialogActive(), c.blocks) << c.name << (c.shown ? " shown" : " hidden");
		EXPECT_EQ(log.Lines().back(),
			std::string("RWUI.IsUIDialogActive returns ") + (c.blocks ? "True" : "False"));
		// Both go before the next case, or the ZoomDialog shown earlier would block in the last
		// case, which expects False.
		child.Destroy();
		exempt.Destroy();
		engine.Step(0.);
	}
}

TEST_F(QZUITest, OnlyDirectChildrenCount)
{
	engine::SceneObject &exempt = Child("DraftDiscardsDialog", true);
	// This name is not exempt, so counting grandchildren would make it block.
	exempt.CreateChild("ConfirmPanel");
	engine::SceneObject &hiddenParent = Child("StandingsDialog", false);
	hiddenParent.CreateChild("Header");
	EXPECT_FALSE(ui.IsUIDialogActive());
}

// Asked again and again, the answer follows each show and hide in between, also of the
// root itself.
TEST_F(QZUITest, TheAnswerFollowsEveryShowAndHide)
{
	engine::SceneObject &dialog = Child("ScoreNotify", false);
	struct Case {
		const char *name;
		std::function<void()> change;
		bool shown;
	};
	// The changes build on one another, so their order matters: showing the root again gives true
	// only because the dialog beneath it was left on.
	const Case cases[] = {
		{"nothing shown", [] {}, false},
		{"show a dialog", [&] { dialog.SetActive(true); }, true},
		{"hide the root", [&] { root.SetActive(false); }, false},
		{"show the root", [&] { root.SetActive(true); }, true},
		{"hide the dialog", [&] { dialog.SetActive(false); }, false},
		{"make a shown dialog", [&] { Child("FieldGoalPrompt", true); }, true},
	};
	for(const Case &c : cases)
	{
		c.change();
		EXPECT_EQ(ui.IsUIDialogShown(), c.shown) << c.name;
		// The second question has no change before it, so a remembered answer must agree with a
		// fresh one.
		EXPECT_EQ(ui.IsUIDialogShown(), c.shown) << c.name << ", asked again";
	}
}

}  // namespace
}  // namespace gridiron::test
