// ComponentRegistryTest.cpp
// Registration (names, types, fields and handlers once each), the field kinds taken from
// member types, and the reference walker over a scene built by hand.
#include "engine/ComponentRegistry.h"

#include "engine/DeadReference.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include "SceneLoaderTestComponents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Tests a registry that ties component types to names, fields and handlers, and the walks over a
// scene that rely on it. The first test fills a registry of its own, so its deliberate failures
// leave the global one alone; the others read the global registry, where KindsProbe and
// HookCounter are already entered. This class is left out of both, to show what happens to a
// component the registry does not know.
class Unregistered : public Component {};

TEST(ComponentRegistryTest, EachNameTypeFieldAndHandlerRegistersOnce)
{
	ComponentRegistry registry;
	// The registered name differs from the class name on purpose, so a lookup that went by the C++
	// name would be noticed.
	const ComponentRegistryEntry &entry = registry.Register<HookCounter>("Counter", [](auto &type) {
		type.Field("weight", &HookCounter::weight)
			.Handler("PressButtonPressed", &HookCounter::PressButtonPressed);
	});
	EXPECT_EQ(registry.Find("Counter"), &entry);
	EXPECT_EQ(registry.Find(typeid(HookCounter)), &entry);
	EXPECT_EQ(registry.Find("HookCounter"), nullptr);
	EXPECT_EQ(registry.NameOf(typeid(HookCounter)), "Counter");
	// A type without an entry is named by its full C++ name, namespaces included.
	EXPECT_EQ(registry.NameOf(typeid(Unregistered)), "engine::test::(anonymous namespace)::Unregistered");
	EXPECT_NE(entry.FindField("weight"), nullptr);
	// The member exists in the class but was not registered, so it cannot be found.
	EXPECT_EQ(entry.FindField("presses"), nullptr);
	EXPECT_NE(entry.FindHandler("PressButtonPressed"), nullptr);
	EXPECT_EQ(entry.FindHandler("Press"), nullptr);

	// A name already taken by another type is refused, and so is a second name for a type already
	// entered.
	EXPECT_THROW(registry.Register<KindsProbe>("Counter"), std::logic_error);
	EXPECT_THROW(registry.Register<HookCounter>("OtherCounter"), std::logic_error);
	// The repeated field throws from inside the callback, when the registration is already under
	// way; the handler case below does the same.
	EXPECT_THROW(registry.Register<BaseRow>("Row",
					 [](auto &type) {
						 type.Field("capacity", &BaseRow::capacity).Field("capacity", &BaseRow::capacity);
					 }),
		std::logic_error);
	EXPECT_THROW(registry.Register<DraftRow>("Pool",
					 [](auto &type) {
						 type.Handler("ResetButtonPressed", &BaseRow::ResetButtonPressed)
							 .Handler("ResetButtonPressed", &BaseRow::ResetButtonPressed);
					 }),
		std::logic_error);
	// A registration that failed leaves nothing behind.
	EXPECT_EQ(registry.Find("Row"), nullptr);
	// One failed entry is looked up by name and the other by type, so both ways of finding an
	// entry are covered.
	EXPECT_EQ(registry.Find(typeid(DraftRow)), nullptr);
}

TEST(ComponentRegistryTest, FieldKindsFollowTheMemberTypesInRegistrationOrder)
{
	// For a plain field the element kind equals the kind; for a list it is the kind of what the
	// list holds.
	struct Expected {
		const char *name;
		FieldKind kind;
		FieldKind element;
	};
	// Rows are compared by index, so they must stay in the order in which KindsProbe registers its
	// fields; a new field there needs a row here at the same place.
	const std::vector<Expected> expected = {
		{"flag", FieldKind::Bool, FieldKind::Bool},
		{"count", FieldKind::Int, FieldKind::Int},
		{"small", FieldKind::Int, FieldKind::Int},
		{"speed", FieldKind::Float, FieldKind::Float},
		{"ratio", FieldKind::Float, FieldKind::Float},
		{"label", FieldKind::String, FieldKind::String},
		{"offset", FieldKind::Vec3, FieldKind::Vec3},
		{"tint", FieldKind::Color, FieldKind::Color},
		{"mode", FieldKind::Enum, FieldKind::Enum},
		{"target", FieldKind::ObjectRef, FieldKind::ObjectRef},
		{"counter", FieldKind::ComponentRef, FieldKind::ComponentRef},
		{"onPress", FieldKind::Handler, FieldKind::Handler},
		{"numbers", FieldKind::List, FieldKind::Int},
		{"slots", FieldKind::List, FieldKind::ObjectRef},
		{"counters", FieldKind::List, FieldKind::ComponentRef},
		{"modes", FieldKind::List, FieldKind::Enum},
		{"palette", FieldKind::List, FieldKind::Color},
		{"actions", FieldKind::List, FieldKind::Handler},
	};
	const ComponentRegistryEntry *entry = ComponentRegistry::Global().Find("KindsProbe");
	ASSERT_NE(entry, nullptr);
	// Both this and the null check must end the test, because the loop reads the entry's fields by
	// the expected index.
	ASSERT_EQ(entry->Fields().size(), expected.size());
	for(std::size_t i = 0; i < expected.size(); ++i)
	{
		const FieldBinding &field = entry->Fields()[i];
		EXPECT_EQ(field.Name(), expected[i].name);
		EXPECT_EQ(field.Kind(), expected[i].kind) << field.Name();
		EXPECT_EQ(field.ElementKind(), expected[i].element) << field.Name();
		// A list counts as holding references when its elements do: "slots" does, "numbers" does
		// not.
		EXPECT_EQ(field.HoldsReferences(), IsReferenceKind(expected[i].element)) << field.Name();
	}
}

// The walker over a scene made in code: every component, hidden and unregistered ones too,
// and every reference with its list index, set or not, alive or not.
class ComponentRegistryWalkerTest : public testing::Test {
protected:
	// One visited reference as plain values, so a whole walk can be compared at once. The index is
	// -1 outside a list, and the object is "-" when the reference has no living target.
	struct Seen {
		std::string field;
		int index;
		std::string object;
		std::string handler;

		bool operator==(const Seen &) const = default;
	};

	// Walks the whole scene and notes the references in the order visited.
	std::vector<Seen> References() const
	{
		std::vector<Seen> seen;
		ComponentRegistry::Global().ForEachReference(scene, [&](const FieldReference &reference) {
			// The probe is the one component here with reference fields, so a reference reported
			// for another component is an error.
			EXPECT_EQ(reference.component, &probe);
			seen.push_back({reference.field->Name(), reference.index,
				reference.IsSet() ? reference.object->GetName() : "-", std::string(reference.handler)});
		});
		return seen;
	}

	Engine engine;
	// Each initialiser uses members declared above it, so these lines cannot be reordered freely.
	Scene &scene = engine.Scenes().ActiveScene();
	SceneObject &table = scene.CreateObject("Table");
	KindsProbe &probe = table.AddComponent<KindsProbe>();
	SceneObject &deck = table.CreateChild("Deck");
	HookCounter &counter = deck.AddComponent<HookCounter>();
};

TEST_F(ComponentRegistryWalkerTest, ListsEveryComponentAndEveryReference)
{
	SceneObject &hidden = scene.CreateObject("Hidden");
	hidden.SetActive(false);
	hidden.AddComponent<HookCounter>();
	hidden.AddComponent<Unregistered>();
	std::vector<std::string> components;
	ComponentRegistry::Global().ForEachComponent(
		scene, [&](Component &component, const ComponentRegistryEntry *entry) {
			// The walk passes a null entry for an unregistered component instead of leaving it
			// out.
			components.push_back(component.GetObject().GetName() + ":" + (entry ? entry->Name() : "?"));
		});
	EXPECT_EQ(components,
		(std::vector<std::string>{"Table:KindsProbe", "Deck:HookCounter", "Hidden:HookCounter", "Hidden:?"}));

	probe.target = deck;
	probe.counter = counter;
	probe.slots = {Ref<SceneObject>(deck), nullptr};
	// The cast holds because the binding hands its function the same counter it was made with.
	probe.onPress = HandlerBinding(counter, "PressButtonPressed",
		[](Component &target) { static_cast<HookCounter &>(target).PressButtonPressed(); });
	probe.actions = {HandlerBinding()};
	// The order follows the registered fields, not the assignments above. An empty slot and an
	// unbound action are still listed, while the lists left empty, such as "counters", give
	// nothing.
	EXPECT_EQ(References(), (std::vector<Seen>{{"target", -1, "Deck", ""}, {"counter", -1, "Deck", ""},
								{"onPress", -1, "Deck", "PressButtonPressed"}, {"slots", 0, "Deck", ""},
								{"slots", 1, "-", ""}, {"actions", 0, "-", ""}}));
	EXPECT_TRUE(probe.onPress.Invoke());
	EXPECT_EQ(counter.presses, 1);
	// Invoking a binding that was never set reports false and does not throw.
	EXPECT_FALSE(probe.actions[0].Invoke());

	// A destroyed target counts as missing, and its binding fails loudly.
	deck.Destroy();
	// The step lets the destruction take effect before the references are read again.
	engine.Step(0.1);
	// The list keeps its length and indexes. The dead binding still tells its handler's name,
	// which sets it apart from the action that was never bound.
	EXPECT_EQ(References(), (std::vector<Seen>{{"target", -1, "-", ""}, {"counter", -1, "-", ""},
								{"onPress", -1, "-", "PressButtonPressed"}, {"slots", 0, "-", ""},
								{"slots", 1, "-", ""}, {"actions", 0, "-", ""}}));
	EXPECT_FALSE(probe.onPress.IsBound());
	// Unlike the unbound action above, a binding whose target has died throws.
	EXPECT_THROW(probe.onPress.Invoke(), DeadReference);
}

}  // namespace
}  // namespace engine::test
