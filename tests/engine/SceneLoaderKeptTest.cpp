// SceneLoaderKeptTest.cpp
// A loader that keeps what it builds: every load after the first is a copy of the kept build
// that stands exactly as a build would (tree, transforms, flags, every field kind), refers
// only into itself and wakes nothing; and a scene whose file or included file changed, or
// broke, is read again instead of copied. A copy set up again in place stands and wakes as a
// new copy, whatever was done to it; one that no longer pairs with its build, or a loader that
// keeps none, gives the reason instead. The engine restarted with it begins as a new engine,
// and loads held stay pending.
#include "engine/SceneLoader.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldJson.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"

#include "SceneLoaderTestComponents.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace engine::test {
namespace {

const std::filesystem::path kContent = std::filesystem::path(GRIDIRON_SOURCE_DIR) / "tests/engine/fixtures";

template <class T>
std::string Vector(const T &v)
{
	std::ostringstream out;
	out << v.x << "," << v.y << "," << v.z;
	return out.str();
}

void DescribeObject(const SceneObject &object, std::ostringstream &out)
{
	out << FieldJson::PathOf(object) << " layer=" << object.GetLayer() << " shown=" << object.IsActiveSelf()
		<< " in hierarchy=" << object.IsActiveInHierarchy() << " at=" << Vector(object.LocalPosition())
		<< " scale=" << Vector(object.LocalScale()) << " euler=" << Vector(object.LocalEuler()) << "\n";
	for(int i = 0; i < object.ComponentCount(); ++i)
	{
		const Component &component = object.GetComponentAt(i);
		out << "  " << ComponentRegistry::Global().FindFor(component)->Name()
			<< " enabled=" << component.IsEnabled() << " started=" << component.HasStarted();
		if(const auto *probe = dynamic_cast<const KindsProbe *>(&component))
		{
			out << " " << probe->flag << probe->count << "/" << int(probe->small) << "/" << probe->speed
				<< "/" << probe->ratio << "/" << probe->label << "/" << Vector(probe->offset) << "/"
				<< int(probe->tint.r) << "/" << int(probe->mode) << "/" << probe->numbers.size() << "/"
				<< probe->modes.size() << "/" << probe->palette.size();
			for(int number : probe->numbers)
				out << " " << number;
		}
		if(const auto *counter = dynamic_cast<const HookCounter *>(&component))
			out << " weight=" << counter->weight << " presses=" << counter->presses;
		if(const auto *row = dynamic_cast<const DraftRow *>(&component))
			out << " capacity=" << row->capacity << " drafted=" << row->drafted;
		out << "\n";
	}
	for(int i = 0; i < object.ChildCount(); ++i)
		DescribeObject(object.GetChild(i), out);
}

// Everything the scene file set, and every reference by the path of its target.
std::string Describe(const Scene &scene)
{
	std::ostringstream out;
	for(int i = 0; i < scene.RootCount(); ++i)
		DescribeObject(scene.GetRoot(i), out);
	ComponentRegistry::Global().ForEachReference(scene, [&out](const FieldReference &reference) {
		out << FieldJson::PathOf(reference.component->GetObject()) << "." << reference.field->Name() << "["
			<< reference.index << "] -> "
			<< (reference.object ? FieldJson::PathOf(*reference.object) : "none") << " " << reference.handler
			<< "\n";
	});
	return out.str();
}

// Whether every reference the scene holds leads to an object of the scene itself.
bool RefersOnlyIntoItself(const Scene &scene)
{
	bool inside = true;
	ComponentRegistry::Global().ForEachReference(scene, [&](const FieldReference &reference) {
		if(reference.object && reference.object->GetScene() != &scene)
			inside = false;
	});
	return inside;
}

void Write(const std::filesystem::path &path, const std::string &text)
{
	std::filesystem::create_directories(path.parent_path());
	std::ofstream(path) << text;
}

TEST(SceneLoaderKeptTest, CopiesStandAsTheBuildAndReferOnlyIntoThemselves)
{
	HookCounter::Reset();
	Engine engine;
	const SceneLoader building(kContent);
	SceneLoader keeping(kContent);
	keeping.KeepBuiltScenes();
	for(const std::string name : {"Table", "GamePlay"})
	{
		const std::unique_ptr<Scene> built = building.Load(engine, name);
		const std::unique_ptr<Scene> first = keeping.Load(engine, name);
		const std::unique_ptr<Scene> second = keeping.Load(engine, name);
		EXPECT_EQ(Describe(*first), Describe(*built)) << name;
		EXPECT_EQ(Describe(*second), Describe(*built)) << name;
		EXPECT_TRUE(RefersOnlyIntoItself(*first)) << name;
		EXPECT_TRUE(RefersOnlyIntoItself(*second)) << name;
		EXPECT_FALSE(second->IsActive());
	}
	EXPECT_EQ(HookCounter::awakes, 0);

	// A copy's handler binding calls the copy's own component.
	const std::unique_ptr<Scene> first = keeping.Load(engine, "Table");
	const std::unique_ptr<Scene> second = keeping.Load(engine, "Table");
	ASSERT_TRUE(second->GetRoot(0).GetComponent<KindsProbe>()->onPress.Invoke());
	EXPECT_EQ(second->GetRoot(1).GetComponent<HookCounter>()->presses, 1);
	EXPECT_EQ(first->GetRoot(1).GetComponent<HookCounter>()->presses, 0);
}

// Active, a copy runs as the build does, and its template's clones point into themselves.
TEST(SceneLoaderKeptTest, AnActiveCopyWakesAsTheBuildAndClonesItsTemplates)
{
	auto hooksOfTwoTables = [](bool keep) {
		HookCounter::Reset();
		Engine engine;
		SceneLoader(kContent).KeepBuiltScenes(keep).Install(engine);
		for(int table = 0; table < 2; ++table)
		{
			engine.Scenes().LoadScene("Table");
			engine.Step(0.1);
		}
		engine.Step(0.1);
		Scene &scene = engine.Scenes().ActiveScene();
		SceneObject &copy = SceneLoader::FindTemplate(scene, "Card")->Clone(&scene.GetRoot(0));
		const TemplateCard &card = *copy.GetComponent<TemplateCard>();
		EXPECT_EQ(card.face.Get(), copy.Find("Face"));
		EXPECT_EQ(card.table.Get(), &scene.GetRoot(0));
		EXPECT_EQ(card.counter.Get(), scene.GetRoot(1).GetComponent<HookCounter>());
		return std::to_string(HookCounter::awakes) + " " + std::to_string(HookCounter::starts);
	};
	const std::string built = hooksOfTwoTables(false);
	EXPECT_EQ(built, "5 2");
	EXPECT_EQ(hooksOfTwoTables(true), built);
}

TEST(SceneLoaderKeptTest, AChangedOrBrokenFileIsReadAgain)
{
	TempDirectory content("gridiron-kept");
	const std::filesystem::path scene = content.Path() / "scenes/Room.json";
	const std::filesystem::path panel = content.Path() / "scenes/Panel.json";
	auto room = [](int count) {
		return R"({"objects": [{"name": "Room", "components": [{"type": "KindsProbe", "fields": {"count": )"
			   + std::to_string(count) + R"(}}]}, {"include": "Panel", "objects": ["Panel"]}]})";
	};
	auto weighted = [](const std::string &weight) {
		return R"({"objects": [{"name": "Panel", "components": [{"type": "HookCounter", "fields": {"weight": )"
			   + weight + "}}]}]}";
	};
	Write(scene, room(1));
	Write(panel, weighted("2"));
	Engine engine;
	SceneLoader loader(content.Path());
	loader.KeepBuiltScenes();
	auto count = [&] { return loader.Load(engine, "Room")->GetRoot(0).GetComponent<KindsProbe>()->count; };
	auto weight = [&] { return loader.Load(engine, "Room")->GetRoot(1).GetComponent<HookCounter>()->weight; };
	EXPECT_EQ(count(), 1);
	EXPECT_EQ(weight(), 2);

	// Texts of other lengths, so that the files differ whatever the clock's grain.
	Write(scene, room(100));
	EXPECT_EQ(count(), 100);
	Write(panel, weighted("300"));
	EXPECT_EQ(weight(), 300);
	Write(panel, weighted("\"heavy\""));
	EXPECT_THROW(loader.Load(engine, "Room"), SceneError);
	Write(panel, weighted("4"));
	EXPECT_EQ(weight(), 4);
	std::filesystem::remove(panel);
	EXPECT_THROW(loader.Load(engine, "Room"), SceneError);
}

// The Table fixture loaded and started, as a driver's first table.
struct LoadedTable {
	explicit LoadedTable(bool keep = true)
		: loader(SceneLoader(kContent).KeepBuiltScenes(keep))
	{
		loader.Install(engine);
		Load();
	}
	void Load()
	{
		engine.Scenes().LoadScene("Table");
		engine.Step(0.1);
		engine.Step(0.1);
	}
	Scene &Active() { return engine.Scenes().ActiveScene(); }

	Engine engine;
	SceneLoader loader;
};

TEST(SceneLoaderKeptTest, TheSceneStandsAndWakesAsANewCopy)
{
	HookCounter::Reset();
	LoadedTable fresh;
	const std::string asLoaded = Describe(fresh.Active());
	const int awakesOfALoad = HookCounter::awakes;
	const int startsOfALoad = HookCounter::starts;

	LoadedTable table;
	Scene &scene = table.Active();
	SceneObject &root = scene.GetRoot(0);
	KindsProbe &probe = *root.GetComponent<KindsProbe>();
	probe.count = 7;
	probe.label = "played";
	probe.numbers.clear();
	probe.target = Ref<SceneObject>(&scene.GetRoot(1));
	root.SetLocalPosition({9, 9, 9});
	root.SetLayer("Moved");
	SceneObject &deck = *root.Find("Deck");
	deck.GetComponent<HookCounter>()->presses = 5;
	deck.GetComponent<HookCounter>()->SetEnabled(false);
	deck.Find("Slot0")->SetActive(true);
	scene.GetRoot(1).SetActive(false);
	SceneLoader::FindTemplate(scene, "Card")->Clone(&deck);
	deck.AddComponent<HookCounter>();
	scene.CreateObject("Made at run time");
	root.GetComponent<KindsProbe>()->StartRoutine(
		[]() -> Task<> { co_await Seconds(100.); }(), "a routine that outlives the match");
	table.engine.Step(0.1);
	ASSERT_NE(Describe(scene), asLoaded);

	ASSERT_EQ(deck.KeptComponents<HookCounter>().size(), 2u);

	HookCounter::Reset();
	ASSERT_EQ(table.loader.SetUpAgain(table.engine), "");
	EXPECT_FALSE(scene.IsActive());
	EXPECT_EQ(HookCounter::awakes, 0);
	table.engine.Restart();
	table.loader.Install(table.engine);
	EXPECT_EQ(table.engine.FrameCount(), 0);
	table.Load();
	EXPECT_EQ(&table.Active(), &scene);
	EXPECT_EQ(Describe(scene), asLoaded);
	EXPECT_TRUE(RefersOnlyIntoItself(scene));
	// What the object kept of its old components is found again among the new ones.
	SceneObject &deckAgain = *scene.GetRoot(0).Find("Deck");
	ASSERT_EQ(deckAgain.KeptComponents<HookCounter>().size(), 1u);
	EXPECT_EQ(deckAgain.KeptComponents<HookCounter>()[0].typed, deckAgain.GetComponent<HookCounter>());
	EXPECT_EQ(HookCounter::awakes, awakesOfALoad);
	EXPECT_EQ(HookCounter::starts, startsOfALoad);
	EXPECT_EQ(table.engine.FrameCount(), fresh.engine.FrameCount());
	EXPECT_EQ(table.engine.GetScheduler().WaitingCount(), 0u);

	// A handler binding calls the scene's own new component.
	ASSERT_TRUE(scene.GetRoot(0).GetComponent<KindsProbe>()->onPress.Invoke());
	EXPECT_EQ(scene.GetRoot(1).GetComponent<HookCounter>()->presses, 1);
}

TEST(SceneLoaderKeptTest, ASceneThatNoLongerPairsOrALoaderThatKeepsNothingGivesTheReason)
{
	struct Case {
		const char *what;
		bool keep;
		void (*change)(Scene &);
		const char *reason;
	};
	const Case cases[] = {
		{"a root renamed", true, [](Scene &scene) { scene.GetRoot(1).SetName("Renamed"); },
			"nothing takes the place of \"Scoreboard\""},
		{"a child destroyed", true,
			[](Scene &scene) {
				scene.GetRoot(0).Find("Deck/Slot1")->Destroy();
				scene.GetEngine().Step(0.1);
			},
			"nothing takes the place of \"Slot1\""},
		{"no build kept", false, [](Scene &) {}, "the loader keeps no built scenes"},
	};
	for(const Case &c : cases)
	{
		LoadedTable table(c.keep);
		c.change(table.Active());
		EXPECT_EQ(table.loader.SetUpAgain(table.engine), c.reason) << c.what;
		// Nothing waits for a load: loading the scene builds it anew.
		table.Load();
		EXPECT_TRUE(table.Active().IsActive()) << c.what;
		EXPECT_EQ(table.Active().Find("Scoreboard", true) != nullptr, true) << c.what;
	}
}

TEST(SceneLoaderKeptTest, ARestartedEngineBeginsAsANewOne)
{
	LoadedTable table;
	int quits = 0;
	int hookRuns = 0;
	table.engine.AddQuitListener([&quits] { ++quits; });
	table.engine.AddFrameHook(FramePhase::Input, [&hookRuns](double) { ++hookRuns; });
	KindsProbe &probe = *table.Active().GetRoot(0).GetComponent<KindsProbe>();
	probe.StartRoutine([]() -> Task<> { co_await Seconds(1.); }(), "waiting");
	EXPECT_THROW(table.engine.Restart(), std::logic_error);

	// The scene's routines stop as it is set up again.
	ASSERT_EQ(table.loader.SetUpAgain(table.engine), "");
	table.engine.Restart();
	EXPECT_EQ(table.engine.Now(), 0.);
	EXPECT_EQ(table.engine.FrameCount(), 0);
	table.engine.Step(0.1);
	table.engine.Quit();
	EXPECT_EQ(hookRuns, 0);
	EXPECT_EQ(quits, 0);
	EXPECT_EQ(table.engine.FrameCount(), 1);
}

TEST(SceneLoaderKeptTest, AHeldLoadStaysPendingUntilCancelled)
{
	LoadedTable table;
	Scene &scene = table.Active();
	table.engine.Scenes().HoldLoads(true);
	table.engine.Scenes().LoadScene("Splash");
	table.engine.Step(0.1);
	EXPECT_EQ(&table.Active(), &scene);
	EXPECT_EQ(table.engine.Scenes().PendingLoad(), "Splash");
	table.engine.Scenes().CancelPendingLoad();
	table.engine.Scenes().HoldLoads(false);
	table.engine.Step(0.1);
	EXPECT_EQ(&table.Active(), &scene);
	EXPECT_FALSE(table.engine.Scenes().HasPendingLoad());
}

}  // namespace
}  // namespace engine::test
