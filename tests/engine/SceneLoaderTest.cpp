// SceneLoaderTest.cpp
// Scene files read into inactive scenes: transforms, nesting and every field kind, templates
// and their clones, handler bindings, paths, and the one error that lists every problem.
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

// The content root given to the loader, which reads a scene named X from scenes/X.json below it.
// The tests of Broken and NoSuchScene build their expected file names from the same root, so both
// must keep matching.
const std::filesystem::path kContent = std::filesystem::path(GRIDIRON_SOURCE_DIR) / "tests/engine/fixtures";

// Gives every test its own engine and loader. The hook counts are static and outlive a fixture, so
// SetUp() clears them; otherwise the exact counts expected below would include those of earlier
// tests. ProblemsOf() turns the thrown SceneError into a list that can be compared, and
// FieldProblem() narrows that to the message of a single field.
class SceneLoaderTest : public testing::Test {
protected:
	void SetUp() override { HookCounter::Reset(); }

	// The problems of a scene given as text; none when it loads.
	std::vector<SceneError::Problem> ProblemsOf(const std::string &text)
	{
		try
		{
			// The returned scene is dropped at once, since only the errors matter here.
			// "Inline.json" is just the name the problems carry; the content comes from the text.
			loader.LoadText(engine, "Inline", text, "Inline.json");
		}
		catch(const SceneError &error)
		{
			return error.Problems();
		}
		return {};
	}
	// The one problem of a KindsProbe on a root "Table" with the given field values.
	std::string FieldProblem(const std::string &fields)
	{
		// The argument is the inside of the "fields" object, without its braces: "flag": 1 becomes
		// "fields": {"flag": 1}. The tail closes the fields, the component, its list, the object,
		// its list and the file, in that order.
		std::vector<SceneError::Problem> problems =
			ProblemsOf(R"({"objects": [{"name": "Table", "components": [{"type": "KindsProbe", "fields": {)"
					   + fields + "}}]}]}");
		// Any other count is returned as text, so a caller's comparison fails with "0 problems"
		// when the scene loaded, and a case may also expect "2 problems" on purpose.
		if(problems.size() != 1)
			return std::to_string(problems.size()) + " problems";
		return problems[0].message;
	}

	Engine engine;
	SceneLoader loader{kContent};
};

TEST_F(SceneLoaderTest, BuildsTheTreeWithTransformsAndEveryFieldKindWithoutWakingIt)
{
	// Loaded straight from the loader and not through the SceneManager, so nothing activates the
	// scene and the awake count must stay at zero.
	std::unique_ptr<Scene> scene = loader.Load(engine, "Table");
	EXPECT_FALSE(scene->IsActive());
	EXPECT_EQ(HookCounter::awakes, 0);
	// Table and Scoreboard, and after them the root that holds the templates.
	ASSERT_EQ(scene->RootCount(), 3);

	SceneObject &table = scene->GetRoot(0);
	SceneObject &scoreboard = scene->GetRoot(1);
	EXPECT_EQ(table.GetName(), "Table");
	EXPECT_EQ(table.LocalPosition(), (Vec3{1.f, 2.f, 3.f}));
	EXPECT_EQ(table.LocalScale(), (Vec3{2.f, 2.f, 2.f}));
	EXPECT_EQ(table.LocalEuler(), (Vec3{0.f, 0.f, 90.f}));
	EXPECT_EQ(table.GetLayer(), "Cards");
	SceneObject *deck = table.Find("Deck");
	SceneObject *slot0 = table.Find("Deck/Slot0");
	SceneObject *slot1 = table.Find("Deck/Slot1");
	// Stops the test here if a path finds nothing, as the lines below dereference these pointers.
	ASSERT_TRUE(deck && slot0 && slot1);
	EXPECT_EQ(deck->LocalScale(), (Vec3{1.f, .5f, 1.f}));
	// The parent's layer is "Cards", so a child does not take over its parent's layer.
	EXPECT_EQ(deck->GetLayer(), "Default");
	EXPECT_TRUE(deck->IsActiveSelf());
	EXPECT_FALSE(slot0->IsActiveSelf());
	EXPECT_EQ(slot1->LocalPosition(), (Vec3{0.f, 1.f, 0.f}));
	EXPECT_EQ(deck->GetComponent<HookCounter>()->weight, 3);
	EXPECT_EQ(deck->GetComponent<DraftRow>()->capacity, 20);
	EXPECT_TRUE(deck->GetComponent<DraftRow>()->drafted);
	EXPECT_FALSE(scoreboard.GetComponent<HookCounter>()->IsEnabled());

	const KindsProbe &probe = *table.GetComponent<KindsProbe>();
	EXPECT_TRUE(probe.flag);
	EXPECT_EQ(probe.count, -42);
	// The largest value the field takes; the range test below refuses -1 with the bounds [0, 255].
	EXPECT_EQ(probe.small, 255);
	EXPECT_EQ(probe.speed, 1.5f);
	EXPECT_EQ(probe.ratio, 3.);
	EXPECT_EQ(probe.label, "Main table");
	EXPECT_EQ(probe.offset, (Vec3{.5f, -1.f, 2.f}));
	EXPECT_EQ(probe.tint, (Color{10, 20, 30, 255}));
	EXPECT_EQ(probe.mode, KindsProbe::Mode::Busy);
	EXPECT_EQ(probe.target.Get(), slot1);
	// The target stands under another root, so references are not limited to the object's own
	// subtree.
	EXPECT_EQ(probe.counter.Get(), scoreboard.GetComponent<HookCounter>());
	EXPECT_EQ(probe.numbers, (std::vector<int>{1, 2, 3}));
	// A list keeps the file's order, its repeated targets and its nulls: slot0 appears twice and
	// the empty reference still takes the fourth place.
	EXPECT_EQ(probe.slots, (std::vector<Ref<SceneObject>>{Ref<SceneObject>(slot0), Ref<SceneObject>(slot1),
							   Ref<SceneObject>(slot0), nullptr}));
	EXPECT_EQ(probe.counters,
		(std::vector<Ref<HookCounter>>{Ref<HookCounter>(scoreboard.GetComponent<HookCounter>()),
			Ref<HookCounter>(deck->GetComponent<HookCounter>())}));
	EXPECT_EQ(probe.modes, (std::vector<KindsProbe::Mode>{KindsProbe::Mode::Idle, KindsProbe::Mode::Busy}));
	EXPECT_EQ(probe.palette, (std::vector<Color>{{255, 128, 0, 64}, {1, 2, 3, 4}}));
}

TEST_F(SceneLoaderTest, HandlerBindingsCallTheNamedHandlerOfTheTargetComponent)
{
	// The scene is never activated, and the scoreboard's counter is disabled in this fixture, yet
	// the bindings below still reach their handlers: Invoke() depends on neither.
	std::unique_ptr<Scene> scene = loader.Load(engine, "Table");
	const KindsProbe &probe = *scene->GetRoot(0).GetComponent<KindsProbe>();
	const HookCounter &scoreboard = *scene->GetRoot(1).GetComponent<HookCounter>();
	const DraftRow &row = *scene->GetRoot(0).Find("Deck")->GetComponent<DraftRow>();

	ASSERT_TRUE(probe.onPress.IsBound());
	// Compares addresses, so the binding must lead to the component of this very scene.
	EXPECT_EQ(probe.onPress.Target(), &scoreboard);
	EXPECT_TRUE(probe.onPress.Invoke());
	EXPECT_TRUE(probe.onPress.Invoke());
	EXPECT_EQ(scoreboard.presses, 2);
	// A handler of a base type binds on a derived component; null leaves a binding unbound.
	ASSERT_EQ(probe.actions.size(), 2u);
	// The unbound entry keeps its index, so the bound one stays at 1. Invoking it does nothing but
	// return false.
	EXPECT_FALSE(probe.actions[0].IsBound());
	EXPECT_FALSE(probe.actions[0].Invoke());
	EXPECT_TRUE(probe.actions[1].Invoke());
	EXPECT_EQ(row.resets, 1);
}

TEST_F(SceneLoaderTest, TemplatesStayHiddenAndClonesPointIntoThemselves)
{
	// Unlike the tests that call Load() themselves, this one goes through the SceneManager,
	// because the scene has to be active for hooks to run. The switch takes place during Step(),
	// so the active scene may only be fetched after it.
	loader.Install(engine);
	engine.Scenes().LoadScene("Table");
	engine.Step(0.1);
	Scene &scene = engine.Scenes().ActiveScene();
	ASSERT_EQ(scene.GetName(), "Table");
	// The deck's and the scoreboard's counters woke; the template's did not.
	EXPECT_EQ(HookCounter::awakes, 2);
	SceneObject *card = SceneLoader::FindTemplate(scene, "Card");
	ASSERT_NE(card, nullptr);
	EXPECT_EQ(card->GetParent()->GetName(), SceneLoader::kTemplatesName);
	EXPECT_FALSE(card->IsActiveInHierarchy());
	EXPECT_EQ(SceneLoader::FindTemplate(scene, "Card/Face"), card->Find("Face"));
	// FindTemplate() looks among the templates alone, so the root "Table" is not found, and the
	// plain Find() on the next line does not reach the template in turn.
	EXPECT_EQ(SceneLoader::FindTemplate(scene, "Table"), nullptr);
	EXPECT_EQ(scene.Find("Card"), nullptr);

	const TemplateCard &original = *card->GetComponent<TemplateCard>();
	EXPECT_EQ(original.face.Get(), card->Find("Face"));
	EXPECT_EQ(original.table.Get(), &scene.GetRoot(0));
	EXPECT_EQ(original.counter.Get(), scene.GetRoot(1).GetComponent<HookCounter>());

	SceneObject &table = scene.GetRoot(0);
	// The clone stands under an active parent instead of the hidden templates root, so it is
	// active at once and the counter on its Face wakes within the call: 2 awakes become 3.
	SceneObject &copy = card->Clone(&table);
	EXPECT_TRUE(copy.IsActiveInHierarchy());
	EXPECT_EQ(HookCounter::awakes, 3);
	const TemplateCard &cloned = *copy.GetComponent<TemplateCard>();
	HookCounter *copyFace = copy.Find("Face")->GetComponent<HookCounter>();
	// References into the cloned subtree are moved to the copy's own objects, while those leading
	// out of it, such as table and counter, keep the target of the original. The handler binding
	// follows the same rule: onTap leads to the Face inside the copy.
	EXPECT_EQ(cloned.face.Get(), copy.Find("Face"));
	EXPECT_EQ(cloned.table.Get(), &table);
	EXPECT_EQ(cloned.counter.Get(), original.counter.Get());
	EXPECT_EQ(cloned.onTap.Target(), copyFace);
	EXPECT_TRUE(cloned.onTap.Invoke());
	EXPECT_EQ(copyFace->presses, 1);
	// The template's own counter stays at zero, which shows that the press did not go to the
	// original.
	EXPECT_EQ(card->Find("Face")->GetComponent<HookCounter>()->presses, 0);
}

TEST_F(SceneLoaderTest, PathsResolveFromTheRootsOrFromTheObject)
{
	// The probe sits on /Table/Deck; each case gives its target path.
	struct Case {
		std::string path;
		std::string found;  // the target's path, or a part of the problem
	};
	// A path starting with "." or ".." is walked from the probe's object; any other starts at the
	// roots, so a bare "Slot" fails although Deck has a child of that name. "./Slot/../../Other"
	// goes to Slot, back to Deck, up to Table and down to Other. "../../Scoreboard" may pass
	// through the level of the roots, but "../../.." goes one step beyond it. A trailing slash
	// counts as an empty name.
	const std::vector<Case> cases = {
		{"/Scoreboard", "/Scoreboard"},
		{"Scoreboard", "/Scoreboard"},
		{"/Table/Deck/Slot", "/Table/Deck/Slot"},
		{".", "/Table/Deck"},
		{"./Slot", "/Table/Deck/Slot"},
		{"..", "/Table"},
		{"../Other", "/Table/Other"},
		{"../../Scoreboard", "/Scoreboard"},
		{"./Slot/../../Other", "/Table/Other"},
		{"/Templates/Card", "/Templates/Card"},
		{"../../..", "the path leads above the scene's roots"},
		{"/", "the path names the scene, not an object"},
		{"", "the path is empty"},
		{"/Table//Deck", "the path has an empty name"},
		{"../", "the path has an empty name"},
		{"./Nope", "\"/Table/Deck\" has no child \"Nope\""},
		{"/Nope", "the scene has no root \"Nope\""},
		{"Slot", "the scene has no root \"Slot\""},
	};
	for(const Case &test : cases)
	{
		// Deck has both a child and a sibling, and there is a second root and a template, so that
		// each form of path has something to lead to.
		std::string text = R"({"objects": [
			{"name": "Table", "children": [
				{"name": "Deck", "components": [{"type": "KindsProbe", "fields": {"target": ")"
						   + test.path + R"("}}], "children": [{"name": "Slot"}]},
				{"name": "Other"}]},
			{"name": "Scoreboard"}],
			"templates": [{"name": "Card"}]})";
		// A case does not say whether it should load. If it ends in the wrong branch, the
		// comparison there fails, because a found path never equals the text of a problem.
		try
		{
			std::unique_ptr<Scene> scene = loader.LoadText(engine, "Paths", text, "Paths.json");
			const KindsProbe &probe = *scene->Find("Deck", true)->GetComponent<KindsProbe>();
			// An unset target must end the test here, before PathOf() dereferences it.
			ASSERT_TRUE(probe.target) << test.path;
			EXPECT_EQ(FieldJson::PathOf(*probe.target), test.found) << test.path;
		}
		catch(const SceneError &error)
		{
			ASSERT_EQ(error.Problems().size(), 1u) << error.what();
			EXPECT_EQ(error.Problems()[0].message,
				"KindsProbe.target: unresolved path \"" + test.path + "\": " + test.found);
		}
	}
}

TEST_F(SceneLoaderTest, ValuesOfTheWrongKindAreNamedWithTheirField)
{
	struct Case {
		std::string fields;
		std::string problem;
	};
	// Each value breaks one rule: its kind, its range (3000000000 is above 2147483647), the length
	// of a list, or a name that must exist. Problems inside a list carry the zero-based index, as
	// in numbers[1]. The binding with the extra key "when" gives two problems, one for that key
	// and one for the missing handler "X", so FieldProblem() returns the count.
	const std::vector<Case> cases = {
		{R"("flag": 1)", "KindsProbe.flag: expected true or false, got 1"},
		{R"("count": 1.5)", "KindsProbe.count: expected a whole number, got 1.5"},
		{R"("count": 3000000000)",
			"KindsProbe.count: value 3000000000 is out of range [-2147483648, 2147483647]"},
		{R"("small": -1)", "KindsProbe.small: value -1 is out of range [0, 255]"},
		{R"("speed": "fast")", "KindsProbe.speed: expected a number, got \"fast\""},
		{R"("label": 7)", "KindsProbe.label: expected a text, got 7"},
		{R"("offset": [1, 2])", "KindsProbe.offset: expected [x, y, z], got a list"},
		{R"("tint": [1, 2, 3])",
			"KindsProbe.tint: expected [r, g, b, a] of 0 to 255 or \"#rrggbbaa\", got a list"},
		{R"("tint": [0, 0, 0, 256])",
			"KindsProbe.tint: expected [r, g, b, a] of 0 to 255 or \"#rrggbbaa\", got a list"},
		{R"("tint": "#12345g78")",
			"KindsProbe.tint: expected [r, g, b, a] of 0 to 255 or \"#rrggbbaa\", got \"#12345g78\""},
		{R"("mode": "Sleeping")",
			"KindsProbe.mode: expected one of Idle, Busy (or its number), got \"Sleeping\""},
		{R"("mode": 3)", "KindsProbe.mode: expected one of Idle, Busy (or its number), got 3"},
		{R"("target": 4)", "KindsProbe.target: expected a path to an object, got 4"},
		{R"("counter": "/Table")", "KindsProbe.counter: object \"/Table\" has no HookCounter"},
		{R"("numbers": 5)", "KindsProbe.numbers: expected a list, got 5"},
		{R"("numbers": [1, "two"])", "KindsProbe.numbers[1]: expected a whole number, got \"two\""},
		{R"("modes": ["Idle", "Off"])",
			"KindsProbe.modes[1]: expected one of Idle, Busy (or its number), got \"Off\""},
		{R"("onPress": "/Table")", "KindsProbe.onPress: expected {\"object\": path, \"component\": type, "
								   "\"handler\": name}, got \"/Table\""},
		{R"("onPress": {"object": "/Table", "handler": "X"})",
			"KindsProbe.onPress: expected {\"object\": path, \"component\": type, \"handler\": name}, got an "
			"object"},
		{R"("onPress": {"object": "/Table", "component": "Nope", "handler": "X"})",
			"KindsProbe.onPress: unknown component type \"Nope\""},
		{R"("onPress": {"object": "/Table", "component": "KindsProbe", "handler": "X"})",
			"KindsProbe.onPress: KindsProbe has no handler \"X\""},
		{R"("actions": [{"object": "/Table", "component": "HookCounter", "handler": "PressButtonPressed"}])",
			"KindsProbe.actions[0]: object \"/Table\" has no HookCounter"},
		{R"("onPress": {"object": "/Table", "component": "KindsProbe", "handler": "X", "when": 1})",
			"2 problems"},
		{R"("cuont": 1)", "KindsProbe: unknown field \"cuont\""},
	};
	// The messages are compared whole, so any change to the loader's wording has to be made in
	// this table too.
	for(const Case &test : cases)
		EXPECT_EQ(FieldProblem(test.fields), test.problem) << test.fields;
}

TEST_F(SceneLoaderTest, MalformedObjectsAndComponentsAreReported)
{
	struct Case {
		std::string text;
		std::string problem;
	};
	// Every text has a single mistake and must give a single problem, so one error may not bring
	// others with it. The file with just the misspelt "object" shows that leaving out "objects" is
	// not reported as a problem of its own.
	const std::vector<Case> cases = {
		{R"([])", "expected an object with \"objects\" and \"templates\", got a list"},
		{R"({"object": []})", "unknown key \"object\""},
		{R"({"objects": {}})", "expected a list of objects, got an object"},
		{R"({"objects": [3]})", "expected an object, got 3"},
		{R"({"objects": [{"shown": false}]})", "an object needs a \"name\""},
		{R"({"objects": [{"name": 5}]})", "name: expected a text, got 5"},
		{R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})", "unknown key \"postion\""},
		{R"({"objects": [{"name": "A", "scale": "big"}]})", "scale: expected [x, y, z], got \"big\""},
		{R"({"objects": [{"name": "A", "shown": "yes"}]})", "shown: expected true or false, got \"yes\""},
		{R"({"objects": [{"name": "A", "layer": 1}]})", "layer: expected a text, got 1"},
		{R"({"objects": [{"name": "A", "children": {}}]})", "expected a list of objects, got an object"},
		{R"({"objects": [{"name": "Templates"}]})",
			"the root name \"Templates\" is kept for the templates; the templates go under \"templates\""},
		{R"({"objects": [{"name": "A", "components": {}}]})", "expected a list of components, got an object"},
		{R"({"objects": [{"name": "A", "components": [{"fields": {}}]}]})", "a component needs a \"type\""},
		{R"({"objects": [{"name": "A", "components": [{"type": "Shuffler"}]}]})",
			"unknown component type \"Shuffler\""},
		{R"({"objects": [{"name": "A", "components": [{"type": "HookCounter", "enabled": 0}]}]})",
			"HookCounter.enabled: expected true or false, got 0"},
		{R"({"objects": [{"name": "A", "components": [{"type": "HookCounter", "field": {}}]}]})",
			"unknown key \"field\" in a component"},
		{R"({"objects": [{"name": "A", "components": [{"type": "HookCounter", "fields": []}]}]})",
			"HookCounter: expected an object of field values, got a list"},
		{R"({"objects": [{"name": "A", "name": "B"}]})", "the key \"name\" is given twice in one object"},
	};
	for(const Case &test : cases)
	{
		std::vector<SceneError::Problem> problems = ProblemsOf(test.text);
		// The size is checked first because problems[0] does not exist when the text loads.
		ASSERT_EQ(problems.size(), 1u) << test.text;
		EXPECT_EQ(problems[0].message, test.problem) << test.text;
		EXPECT_EQ(problems[0].line, 1) << test.text;
	}
	EXPECT_EQ(HookCounter::awakes, 0);
}

TEST_F(SceneLoaderTest, OneErrorListsEveryProblemWithFileLineAndObject)
{
	std::string file = (kContent / "scenes/Broken.json").string();
	struct Expected {
		int line;
		std::string object;
		std::string message;
	};
	const std::vector<Expected> expected = {
		{10, "/Table",
			"KindsProbe.target: unresolved path \"./Missing\": \"/Table\" has no child \"Missing\""},
		{11, "/Table",
			"KindsProbe.counter: unresolved path \"/Nowhere/Deck\": the scene has no root \"Nowhere\""},
		{12, "/Table", "KindsProbe.slots[1]: unresolved path \"./Gone\": \"/Table\" has no child \"Gone\""},
		{13, "/Table", "KindsProbe.count: expected a whole number, got \"three\""},
		{14, "/Table", "KindsProbe.onPress: HookCounter has no handler \"Press\""},
		{14, "/Table", "KindsProbe.onPress: object \"/Table/Hand\" has no HookCounter"},
		// A number that ends its line is still placed on that line.
		{15, "/Table", "KindsProbe: unknown field \"cuont\""},
		{18, "/Table", "unknown component type \"Shuffler\""},
		{23, "/Table/Hand",
			"TemplateCard.face: unresolved path \"../../..\": the path leads above the scene's roots"},
		{23, "/Table/Hand",
			"TemplateCard.table: unresolved path \"/Table/Hand/\": the path has an empty name"},
	};
	try
	{
		loader.Load(engine, "Broken");
		FAIL() << "the broken scene loaded";
	}
	catch(const SceneError &error)
	{
		EXPECT_EQ(error.SceneName(), "Broken");
		// Ends the test on a different count, since the loop uses the same index for both lists.
		ASSERT_EQ(error.Problems().size(), expected.size()) << error.what();
		std::string what = error.what();
		EXPECT_TRUE(what.starts_with("scene \"Broken\" has 10 problems:\n")) << what;
		for(std::size_t i = 0; i < expected.size(); ++i)
		{
			const SceneError::Problem &problem = error.Problems()[i];
			EXPECT_EQ(problem.file, file);
			EXPECT_EQ(problem.line, expected[i].line) << problem.message;
			EXPECT_EQ(problem.objectPath, expected[i].object) << problem.message;
			EXPECT_EQ(problem.message, expected[i].message);
			// The full form of a problem is file:line: object "path": message. Text() must give
			// exactly this, and what() must hold the same text on a line of its own, indented by
			// two spaces.
			std::string line = file + ":" + std::to_string(expected[i].line) + ": object \""
							   + expected[i].object + "\": " + expected[i].message;
			EXPECT_EQ(problem.Text(), line);
			EXPECT_NE(what.find("\n  " + line), std::string::npos) << line;
		}
	}
	EXPECT_EQ(HookCounter::awakes, 0);
}

TEST_F(SceneLoaderTest, UnreadableFilesAndBadJsonAreOneProblemEach)
{
	// The doubled comma stands on the third line of the text, which the problem must name.
	std::vector<SceneError::Problem> problems =
		ProblemsOf("{\n  \"objects\": [\n    {\"name\": \"A\",,}\n  ]\n}");
	ASSERT_EQ(problems.size(), 1u);
	EXPECT_EQ(problems[0].line, 3);
	// Just the beginning is compared, as the rest of the message is the JSON parser's own wording.
	EXPECT_TRUE(problems[0].message.starts_with("not valid JSON: parse error at line 3"))
		<< problems[0].message;
	// An empty text is an error, not a scene without objects.
	EXPECT_EQ(ProblemsOf("").size(), 1u);

	try
	{
		loader.Load(engine, "NoSuchScene");
		FAIL() << "a missing scene loaded";
	}
	catch(const SceneError &error)
	{
		ASSERT_EQ(error.Problems().size(), 1u);
		// No line and no object belong to a file that could not be read, so Text() leaves both out
		// and goes from the file name straight to the message.
		EXPECT_EQ(error.Problems()[0].Text(),
			(kContent / "scenes/NoSuchScene.json").string() + ": the scene file cannot be read");
	}
}

}  // namespace
}  // namespace engine::test
