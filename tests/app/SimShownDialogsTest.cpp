// SimShownDialogsTest.cpp
// The shown children of a dialog root, as the spectator and the player read them: every way a
// child comes to be shown or hidden is seen at the next look, past the first word of bits too,
// and a look after nothing changed walks nothing again.
#include "app/SimShownDialogs.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gridiron {
namespace {

std::vector<int> ShownIndices(SimShownDialogs &dialogs)
{
	std::vector<int> shown;
	for(int i = dialogs.NextShown(-1); i >= 0; i = dialogs.NextShown(i))
		shown.push_back(i);
	return shown;
}

TEST(SimShownDialogsTest, EveryShowOrHideIsSeenAtTheNextLook)
{
	engine::Engine engine;
	engine::SceneObject &root = engine.Scenes().ActiveScene().CreateObject("Canvas");
	std::vector<engine::SceneObject *> children;
	for(int i = 0; i < 70; ++i)
	{
		children.push_back(&root.CreateChild("Dialog" + std::to_string(i)));
		children.back()->SetActive(i == 2 || i == 66);
	}
	engine::SceneObject &last = *children.back();
	SimShownDialogs dialogs(root);
	ASSERT_EQ(ShownIndices(dialogs), (std::vector<int>{2, 66}));

	struct Case {
		const char *name;
		std::function<void()> change;
		std::vector<int> shown;
		bool walked;
	};
	const std::vector<Case> cases = {
		{"nothing", [] {}, {2, 66}, false},
		{"show one past the first word", [&] { children[64]->SetActive(true); }, {2, 64, 66}, true},
		{"hide one", [&] { children[2]->SetActive(false); }, {64, 66}, true},
		{"show one shown already", [&] { children[64]->SetActive(true); }, {64, 66}, false},
		{"a grandchild hidden", [&] { children[64]->CreateChild("Button").SetActive(false); }, {64, 66},
			true},
		{"hide the root", [&] { root.SetActive(false); }, {}, true},
		{"show the root", [&] { root.SetActive(true); }, {64, 66}, true},
		{"move the last one first", [&] { last.SetSiblingIndex(0); }, {65, 67}, true},
		{"make a shown one", [&] { root.CreateChild("New"); }, {65, 67, 70}, true},
		{"destroy one",
			[&] {
				children[66]->Destroy();
				engine.Step(0.1);
			},
			{65, 69}, true},
	};
	for(const Case &c : cases)
	{
		const auto walks = dialogs.Walks();
		c.change();
		EXPECT_EQ(ShownIndices(dialogs), c.shown) << c.name;
		EXPECT_EQ(dialogs.Walks() != walks, c.walked) << c.name;
	}
}

}  // namespace
}  // namespace gridiron
