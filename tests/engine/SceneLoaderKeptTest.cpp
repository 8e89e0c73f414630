// SceneLoaderKeptTest.cpp
// A loader that keeps what it builds: every load after the first is a copy of the kept build
// that stands exactly as a build would (tree, transforms, flags, every field kind), refers
// only into itself and wakes nothing; and a scene whose file or included file changed, or
// broke, is read again instead of copied.
#include "engine/SceneLoader.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldJson.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneObject.h"

#include "SceneLoaderTestComponents.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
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
		<< " at=" << Vector(object.LocalPosition()) << " scale=" << Vector(object.LocalScale())
		<< " euler=" << Vector(object.LocalEuler()) << "\n";
	for(int i = 0; i < object.ComponentCount(); ++i)
	{
		const Component &component = object.GetComponentAt(i);
		out << "  " << ComponentRegistry::Global().FindFor(component)->Name()
			<< " enabled=" << component.IsEnabled();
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
			out << " weight=" << counter->weight;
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

}  // namespace
}  // namespace engine::test
