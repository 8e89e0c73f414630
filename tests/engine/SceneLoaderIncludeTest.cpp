// SceneLoaderIncludeTest.cpp
// Scene includes: objects of another file placed where the entry stands, with the file's
// templates; their paths following them to their new place or resolving in the including
// scene; and every problem of an include named with the file it lies in.
#include "engine/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/FieldJson.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneObject.h"

#include "SceneLoaderTestComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {
namespace {

const std::filesystem::path kIncludeContent =
	std::filesystem::path(GRIDIRON_SOURCE_DIR) / "tests/engine/fixtures";

class SceneLoaderIncludeTest : public testing::Test {
protected:
	void SetUp() override { HookCounter::Reset(); }

	std::vector<SceneError::Problem> ProblemsOf(const std::string &text)
	{
		try
		{
			loader.LoadText(engine, "Inline", text, "Inline.json");
		}
		catch(const SceneError &error)
		{
			return error.Problems();
		}
		return {};
	}

	Engine engine;
	SceneLoader loader{kIncludeContent};
};

TEST_F(SceneLoaderIncludeTest, IncludedObjectsStandInTheEntrysPlaceAndTheirPathsFollowThem)
{
	std::unique_ptr<Scene> scene = loader.LoadText(engine, "Inline", R"({"objects": [
		{"name": "Table", "children": [
			{"name": "First"},
			{"include": "includes/Panel", "objects": ["PanelCanvas/Panel", "/PanelCanvas/Badge"]},
			{"name": "Last"}]},
		{"name": "Scoreboard", "components": [{"type": "HookCounter"}]}]})",
		"Inline.json");

	// In the entry's place and order; the rest of the included file stays out.
	SceneObject &table = *scene->Find("Table", true);
	ASSERT_EQ(table.ChildCount(), 4);
	EXPECT_EQ(table.GetChild(0).GetName(), "First");
	EXPECT_EQ(table.GetChild(1).GetName(), "Panel");
	EXPECT_EQ(table.GetChild(2).GetName(), "Badge");
	EXPECT_EQ(table.GetChild(3).GetName(), "Last");
	EXPECT_EQ(scene->Find("PanelCanvas", true), nullptr);
	ASSERT_EQ(scene->RootCount(), 3);  // Table, Scoreboard, Templates
	SceneObject &panel = table.GetChild(1);
	EXPECT_FLOAT_EQ(panel.LocalPosition().y, 2.f);

	// Paths into included objects follow them; "/Scoreboard" is this scene's, not the file's.
	const KindsProbe &probe = *panel.GetComponent<KindsProbe>();
	ASSERT_TRUE(probe.target);
	EXPECT_EQ(FieldJson::PathOf(*probe.target), "/Table/Panel/Button");
	EXPECT_EQ(probe.counter.Get(), scene->Find("Scoreboard", true)->GetComponent<HookCounter>());
	ASSERT_EQ(probe.slots.size(), 3u);
	EXPECT_EQ(FieldJson::PathOf(*probe.slots[0]), "/Table/Panel/Button");
	EXPECT_EQ(FieldJson::PathOf(*probe.slots[1]), "/Table/Badge");
	EXPECT_EQ(probe.slots[2].Get(), &panel);
	EXPECT_TRUE(probe.onPress.Invoke());
	EXPECT_EQ(panel.Find("Button")->GetComponent<HookCounter>()->presses, 1);

	// The file's templates come along, and their paths follow the included objects too.
	SceneObject *row = SceneLoader::FindTemplate(*scene, "Row");
	ASSERT_NE(row, nullptr);
	EXPECT_FALSE(row->IsActiveInHierarchy());
	EXPECT_EQ(row->GetComponent<TemplateCard>()->table.Get(), &panel);
	EXPECT_EQ(row->GetComponent<TemplateCard>()->face.Get(), row->Find("Face"));
	EXPECT_EQ(HookCounter::awakes, 0);
}

TEST_F(SceneLoaderIncludeTest, OneFileIncludedTwiceBringsItsTemplatesOnce)
{
	std::unique_ptr<Scene> scene = loader.LoadText(engine, "Inline", R"({"objects": [
		{"include": "includes/Panel", "objects": ["PanelCanvas"]},
		{"name": "Holder", "children": [{"include": "includes/Panel", "objects": ["Scoreboard"]}]}],
		"templates": [{"name": "Own"}]})",
		"Inline.json");
	// A whole included root keeps its tree and stays a root.
	EXPECT_EQ(scene->GetRoot(0).GetName(), "PanelCanvas");
	// The scene's own templates first.
	SceneObject *templates = SceneLoader::FindTemplate(*scene, "Row")->GetParent();
	ASSERT_EQ(templates->ChildCount(), 2);
	EXPECT_EQ(templates->GetChild(0).GetName(), "Own");
	// The file's "/Scoreboard", included by the second entry, is found where that one put it.
	const KindsProbe &probe = *scene->Find("PanelCanvas/Panel", true)->GetComponent<KindsProbe>();
	ASSERT_TRUE(probe.counter);
	EXPECT_EQ(probe.counter->weight, 7);
	EXPECT_EQ(FieldJson::PathOf(probe.counter->GetObject()), "/Holder/Scoreboard");
	EXPECT_EQ(FieldJson::PathOf(*probe.slots[1]), "/PanelCanvas/Badge");
}

TEST_F(SceneLoaderIncludeTest, TheEntrysFieldsAndShownFlagOverrideWhatTheIncludedFileLeavesOut)
{
	std::unique_ptr<Scene> scene = loader.LoadText(engine, "Inline", R"({"objects": [
		{"name": "Scoreboard", "components": [{"type": "HookCounter"}]},
		{"name": "Other", "components": [{"type": "HookCounter"}]},
		{"include": "includes/Panel", "objects": ["PanelCanvas"],
			"fields": {"counter": "/Other", "target": "/Other", "count": 9, "weight": 4}}]})",
		"Inline.json");
	const KindsProbe &probe = *scene->Find("PanelCanvas/Panel", true)->GetComponent<KindsProbe>();
	// The probe's own values stand; what it leaves out comes from the entry, read here.
	EXPECT_EQ(probe.counter.Get(), scene->Find("Scoreboard", true)->GetComponent<HookCounter>());
	EXPECT_EQ(FieldJson::PathOf(*probe.target), "/PanelCanvas/Panel/Button");
	EXPECT_EQ(probe.count, 9);
	EXPECT_EQ(scene->Find("PanelCanvas/Panel/Button", true)->GetComponent<HookCounter>()->weight, 4);
	// Nothing outside the included objects takes them.
	EXPECT_EQ(scene->Find("Other", true)->GetComponent<HookCounter>()->weight, 1);

	// "shown" sets each included object's own flag, not its children's.
	scene = loader.LoadText(engine, "Inline", R"({"objects": [
		{"name": "Scoreboard", "components": [{"type": "HookCounter"}]},
		{"include": "includes/Panel", "objects": ["PanelCanvas/Panel", "PanelCanvas/Badge"], "shown": false}]})",
		"Inline.json");
	EXPECT_FALSE(scene->Find("Panel", true)->IsActiveSelf());
	EXPECT_FALSE(scene->Find("Badge", true)->IsActiveSelf());
	EXPECT_TRUE(scene->Find("Panel/Button", true)->IsActiveSelf());
}

TEST_F(SceneLoaderIncludeTest, ProblemsNameTheFileTheyLieIn)
{
	const std::string inline_ = "Inline.json";
	const std::string includes = (kIncludeContent / "scenes/includes").string() + "/";
	struct Case {
		std::string entry;
		std::string file;
		int line;
		std::string problem;  // the start of the one problem's message
	};
	const std::vector<Case> cases = {
		{R"({"include": "includes/Nope", "objects": ["X"]})", inline_, 1,
			"the included scene \"includes/Nope\" cannot be read"},
		{R"({"include": "includes/Panel", "objects": ["PanelCanvas", "PanelCanvas/Nope"]})", inline_, 1,
			"the scene \"includes/Panel\" has no object \"PanelCanvas/Nope\""},
		{R"({"include": "includes/Panel", "objects": ["PanelCanvas", "Scoreboard/Panel"]})", inline_, 1,
			"the scene \"includes/Panel\" has no object \"Scoreboard/Panel\""},
		{R"({"include": "includes/Panel"})", inline_, 1,
			"an include needs \"objects\", a list of the included file's object paths"},
		{R"({"include": "includes/Panel", "objects": []})", inline_, 1,
			"an include needs \"objects\", a list of the included file's object paths"},
		{R"({"include": 3, "objects": ["PanelCanvas"]})", inline_, 1, "include: expected a text, got 3"},
		{R"({"include": "includes/Panel", "objects": ["PanelCanvas"], "as": "X"})", inline_, 1,
			"unknown key \"as\" in an include"},
		{R"({"include": "includes/Panel", "objects": ["PanelCanvas"], "fields": {"weigth": 2}})", inline_, 1,
			"no included component has a field \"weigth\""},
		{R"({"include": "includes/Panel", "objects": ["PanelCanvas"], "fields": {"count": "three"}})",
			inline_, 1, "KindsProbe.count: expected a whole number, got \"three\""},
		{R"({"include": "includes/Faulty", "objects": ["Faulty"]})", includes + "Faulty.json", 5,
			"KindsProbe: unknown field \"nope\""},
		{R"({"include": "includes/Loop", "objects": ["Loop"]})", includes + "Loop.json", 3,
			"the scene \"includes/Loop\" includes itself"},
		{R"({"include": "includes/BadJson", "objects": ["Broken"]})", includes + "BadJson.json", 2,
			"not valid JSON"},
	};
	// Each entry stands beside a scoreboard, which the panel file's objects refer to.
	for(const Case &test : cases)
	{
		std::vector<SceneError::Problem> problems =
			ProblemsOf(R"({"objects": [{"name": "Scoreboard", "components": [{"type": "HookCounter"}]}, )"
					   + test.entry + "]}");
		ASSERT_EQ(problems.size(), 1u) << test.entry;
		EXPECT_EQ(problems[0].file, test.file) << test.entry;
		EXPECT_EQ(problems[0].line, test.line) << test.entry;
		EXPECT_TRUE(problems[0].message.starts_with(test.problem))
			<< test.entry << ": " << problems[0].message;
	}

	// A template name taken twice, one of them included, would leave one out of reach.
	std::vector<SceneError::Problem> problems = ProblemsOf(
		R"({"objects": [{"name": "Scoreboard", "components": [{"type": "HookCounter"}]},
		{"include": "includes/Panel", "objects": ["PanelCanvas"]}], "templates": [{"name": "Row"}]})");
	ASSERT_EQ(problems.size(), 1u);
	EXPECT_EQ(problems[0].file, includes + "Panel.json");
	EXPECT_EQ(problems[0].message, "the scene has a template \"Row\" already");
}

}  // namespace
}  // namespace engine::test
