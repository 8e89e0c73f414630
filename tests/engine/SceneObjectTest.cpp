// SceneObjectTest.cpp
// Scene objects and their components: the lifecycle order, deferred destruction, the tree,
// transforms, component searches and the lookups an object keeps, cloning from a template,
// the versions that tell lists of the tree's parts when to look again, and updates that sleep
// until they are woken.
#include "engine/SceneObject.h"

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/WakeList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Records every hook it receives as "tag:Hook".
class Recorder : public Component {
public:
	Recorder(Trace &trace, std::string tag)
		: trace(trace)
		, tag(std::move(tag))
	{}

	std::unique_ptr<Component> Clone() const override { return std::make_unique<Recorder>(*this); }

protected:
	void Awake() override { Record("Awake"); }
	void Start() override { Record("Start"); }
	void OnShown() override { Record("OnShown"); }
	void OnHidden() override { Record("OnHidden"); }
	void Update(float) override { Record("Update"); }
	void OnDestroyed() override { Record("OnDestroyed"); }

private:
	void Record(const char *hook) { trace.push_back(tag + ":" + hook); }

	Trace &trace;
	std::string tag;
};

class Marker : public Component {
public:
	explicit Marker(int value = 0)
		: value(value)
	{}
	std::unique_ptr<Component> Clone() const override { return std::make_unique<Marker>(*this); }
	int value;
};

class OtherMarker : public Marker {
public:
	using Marker::Marker;
};

class NotCloneable : public Component {};

// A change and the objects whose stamp it moves on.
struct StampCase {
	const char *name;
	std::function<void()> change;
	std::vector<const SceneObject *> stamped;
};

// The objects whose stamp the change moves on.
std::vector<const SceneObject *> Stamped(const std::vector<const SceneObject *> &objects,
	std::uint64_t (SceneObject::*stamp)() const, const std::function<void()> &change)
{
	std::vector<std::uint64_t> before;
	for(const SceneObject *object : objects)
		before.push_back((object->*stamp)());
	change();
	std::vector<const SceneObject *> stamped;
	for(std::size_t i = 0; i < objects.size(); ++i)
		if((objects[i]->*stamp)() != before[i])
			stamped.push_back(objects[i]);
	return stamped;
}

// A change and the updates of the frame after it, by tag.
struct UpdateCase {
	const char *name;
	std::function<void()> change;
	Trace updates;
};

class SceneObjectTest : public testing::Test {
protected:
	// Makes each change in turn and runs a frame after it.
	void ExpectUpdates(const std::vector<UpdateCase> &cases)
	{
		for(const UpdateCase &step : cases)
		{
			step.change();
			trace.clear();
			engine.Step(0.1);
			Trace updates;
			for(const std::string &entry : trace)
				if(const std::size_t at = entry.find(":Update"); at != std::string::npos)
					updates.push_back(entry.substr(0, at));
			EXPECT_EQ(updates, step.updates) << step.name;
		}
	}

	Trace trace;
	Engine engine;
	Scene &scene = engine.Scenes().ActiveScene();
};

TEST_F(SceneObjectTest, LifecycleRunsInOrderAcrossShowHideAndDestroy)
{
	SceneObject &object = scene.CreateObject("Panel");
	object.AddComponent<Recorder>(trace, "p");
	EXPECT_EQ(trace, (Trace{"p:Awake", "p:OnShown"}));
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"p:Awake", "p:OnShown", "p:Start", "p:Update", "p:Update"}));

	trace.clear();
	object.SetActive(false);
	engine.Step(0.1);
	object.SetActive(true);
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"p:OnHidden", "p:OnShown", "p:Update"}));

	trace.clear();
	object.Destroy();
	EXPECT_TRUE(object.IsDestroyed());
	EXPECT_EQ(trace, Trace{});
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"p:Update", "p:OnHidden", "p:OnDestroyed"}));
	EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(SceneObjectTest, HiddenObjectsWakeOnFirstShowAndStartBeforeTheirFirstUpdate)
{
	SceneObject &parent = scene.CreateObject("Dialog");
	parent.SetActive(false);
	SceneObject &child = parent.CreateChild("Button");
	child.AddComponent<Recorder>(trace, "c");
	SceneObject &never = parent.CreateChild("NeverShown");
	never.SetActive(false);
	never.AddComponent<Recorder>(trace, "n");
	engine.Step(0.1);
	EXPECT_EQ(trace, Trace{});

	parent.SetActive(true);
	EXPECT_EQ(trace, (Trace{"c:Awake", "c:OnShown"}));
	// Hidden again before the start phase: the start waits for the next showing.
	parent.SetActive(false);
	engine.Step(0.1);
	parent.SetActive(true);
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"c:Awake", "c:OnShown", "c:OnHidden", "c:OnShown", "c:Start", "c:Update"}));

	// Never shown: no Awake, so no OnDestroyed either.
	trace.clear();
	parent.Destroy();
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"c:Update", "c:OnHidden", "c:OnDestroyed"}));
}

TEST_F(SceneObjectTest, EnabledFlagGatesStartAndUpdateOnly)
{
	SceneObject &object = scene.CreateObject("Deck");
	object.SetActive(false);
	Recorder &recorder = object.AddComponent<Recorder>(trace, "d");
	recorder.SetEnabled(false);
	object.SetActive(true);
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"d:Awake", "d:OnShown"}));
	recorder.SetEnabled(true);
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"d:Awake", "d:OnShown", "d:Start", "d:Update"}));
}

TEST_F(SceneObjectTest, ComponentsAddedDuringUpdateStartInTheNextFrameBeforeTheirUpdate)
{
	class Spawner : public Component {
	public:
		explicit Spawner(Trace &trace)
			: trace(trace)
		{}

	protected:
		void Update(float) override
		{
			if(!spawned)
				GetObject().CreateChild("Spawned").AddComponent<Recorder>(trace, "s");
			spawned = true;
		}

	private:
		Trace &trace;
		bool spawned = false;
	};
	scene.CreateObject("Spawner").AddComponent<Spawner>(trace);
	engine.Step(0.1);
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"s:Awake", "s:OnShown", "s:Start", "s:Update"}));
}

TEST_F(SceneObjectTest, HookThatHidesItsOwnObjectLeavesTheHooksPaired)
{
	class HideOnShow : public Component {
	protected:
		void OnShown() override { GetObject().SetActive(false); }
	};
	SceneObject &object = scene.CreateObject("Flicker");
	object.SetActive(false);
	object.AddComponent<HideOnShow>();
	object.AddComponent<Recorder>(trace, "r");
	object.SetActive(true);
	EXPECT_FALSE(object.IsActiveInHierarchy());
	// The object was hidden again before the second component's turn: it got no hooks at all.
	EXPECT_EQ(trace, Trace{});
}

TEST_F(SceneObjectTest, TreeKeepsOrderPathsAndTheShownStateOfTheHierarchy)
{
	SceneObject &root = scene.CreateObject("Table");
	SceneObject &hand = root.CreateChild("Hand");
	SceneObject &a = hand.CreateChild("A");
	SceneObject &b = hand.CreateChild("B");
	SceneObject &c = hand.CreateChild("C");
	EXPECT_EQ(root.Find("Hand/B"), &b);
	EXPECT_EQ(root.Find("Hand/Z"), nullptr);
	EXPECT_EQ(root.Find(""), nullptr);

	c.SetSiblingIndex(0);
	EXPECT_EQ(&hand.GetChild(0), &c);
	EXPECT_EQ(a.GetSiblingIndex(), 1);
	b.SetSiblingIndex(-5);
	EXPECT_EQ(b.GetSiblingIndex(), 0);
	a.SetSiblingIndex(99);
	EXPECT_EQ(a.GetSiblingIndex(), 2);

	root.SetActive(false);
	EXPECT_TRUE(a.IsActiveSelf());
	EXPECT_FALSE(a.IsActiveInHierarchy());
	root.SetActive(true);
	EXPECT_TRUE(a.IsActiveInHierarchy());

	EXPECT_THROW(root.SetParent(&a), std::logic_error);
	a.SetParent(nullptr);
	EXPECT_EQ(a.GetParent(), nullptr);
	EXPECT_EQ(a.GetScene(), &scene);
	EXPECT_EQ(scene.RootCount(), 2);
}

TEST_F(SceneObjectTest, WorldTransformComposesParentPositionAndScale)
{
	SceneObject &parent = scene.CreateObject("Parent");
	parent.SetLocalPosition({10.f, 20.f, 0.f});
	parent.SetLocalScale(Vec3{2.f, 4.f, 1.f});
	SceneObject &child = parent.CreateChild("Child");
	child.SetLocalPosition({1.f, 1.f, 5.f});
	child.SetLocalScale(0.5f);
	EXPECT_EQ(child.WorldPosition(), (Vec3{12.f, 24.f, 5.f}));
	EXPECT_EQ(child.WorldScale(), (Vec3{1.f, 2.f, 0.5f}));

	child.SetWorldPosition({0.f, 0.f, 0.f});
	EXPECT_EQ(child.LocalPosition(), (Vec3{-5.f, -5.f, 0.f}));

	// Reparenting keeps the world position and scale unless told otherwise.
	SceneObject &other = scene.CreateObject("Other");
	other.SetLocalPosition({-10.f, 0.f, 0.f});
	child.SetParent(&other);
	EXPECT_EQ(child.WorldPosition(), (Vec3{0.f, 0.f, 0.f}));
	EXPECT_EQ(child.WorldScale(), (Vec3{1.f, 2.f, 0.5f}));
	child.SetParent(&parent, false);
	EXPECT_EQ(child.LocalPosition(), (Vec3{10.f, 0.f, 0.f}));

	child.SetLocalEuler({30.f, 0.f, 0.f});
	EXPECT_EQ(child.LocalEuler(), (Vec3{30.f, 0.f, 0.f}));
	EXPECT_EQ(child.GetLayer(), "Default");
	child.SetLayer("Cards");
	EXPECT_EQ(child.GetLayer(), "Cards");
	EXPECT_EQ(Lerp(Vec3{0.f, 0.f, 0.f}, Vec3{10.f, -10.f, 2.f}, 0.25f), (Vec3{2.5f, -2.5f, 0.5f}));
}

TEST_F(SceneObjectTest, ComponentSearchesLookAtSelfFirstThenDepthFirstAndSkipHiddenObjects)
{
	SceneObject &root = scene.CreateObject("Root");
	SceneObject &first = root.CreateChild("First");
	SceneObject &deep = first.CreateChild("Deep");
	SceneObject &second = root.CreateChild("Second");
	Marker &deepMarker = deep.AddComponent<Marker>(1);
	Marker &secondMarker = second.AddComponent<Marker>(2);
	OtherMarker &other = second.AddComponent<OtherMarker>(3);

	EXPECT_EQ(root.GetComponentInChildren<Marker>(), &deepMarker);
	first.SetActive(false);
	EXPECT_EQ(root.GetComponentInChildren<Marker>(), &secondMarker);
	EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &deepMarker);
	EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker *>{&secondMarker, &other}));
	EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 3u);
	EXPECT_EQ(second.GetComponents<Marker>(), (std::vector<Marker *>{&secondMarker, &other}));
	EXPECT_EQ(second.GetComponent<OtherMarker>(), &other);
	EXPECT_EQ(root.GetComponent<Marker>(), nullptr);

	Marker &rootMarker = root.AddComponent<Marker>(0);
	// Deep is hidden with its parent: the walk skips it and finds the shown root.
	EXPECT_EQ(deep.GetComponentInParent<Marker>(), &rootMarker);
	EXPECT_EQ(deep.GetComponentInParent<Marker>(true), &deepMarker);
	first.SetActive(true);
	EXPECT_EQ(deep.GetComponentInParent<Marker>(), &deepMarker);
	EXPECT_EQ(first.GetComponentInParent<Marker>(), &rootMarker);
}

// Final types are looked up by their exact type; one with a base before Component sits at
// an offset from its Component part.
class FinalMarker final : public Marker {};
class Interface {
public:
	virtual ~Interface() = default;
	int tag = 7;
};
class Tagged final : public Interface, public Component {};

TEST_F(SceneObjectTest, FinalTypesAreFoundLikeAnyOtherAndAtTheirOwnAddress)
{
	SceneObject &root = scene.CreateObject("Root");
	SceneObject &child = root.CreateChild("Child");
	Marker &plain = root.AddComponent<Marker>(1);
	FinalMarker &sealed = child.AddComponent<FinalMarker>();
	Tagged &tagged = child.AddComponent<Tagged>();

	EXPECT_EQ(root.GetComponent<FinalMarker>(), nullptr);
	EXPECT_EQ(child.GetComponent<FinalMarker>(), &sealed);
	EXPECT_EQ(child.GetComponent<const FinalMarker>(), &sealed);
	EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker *>{&plain, &sealed}));
	EXPECT_EQ(root.GetComponentsInChildren<FinalMarker>(), (std::vector<FinalMarker *>{&sealed}));
	EXPECT_EQ(root.GetComponentInChildren<Tagged>(), &tagged);
	EXPECT_EQ(child.GetComponent<Tagged>()->tag, 7);
	EXPECT_EQ(child.GetComponent<Interface>(), &tagged);
	EXPECT_EQ(child.GetComponentInParent<Tagged>(), &tagged);
	child.SetActive(false);
	EXPECT_EQ(root.GetComponentInChildren<Tagged>(), nullptr);
	EXPECT_EQ(root.GetComponentInChildren<Tagged>(true), &tagged);
}

TEST_F(SceneObjectTest, KeptComponentsFollowTheObjectsComponentList)
{
	SceneObject &object = scene.CreateObject("Controller");
	Marker &plain = object.AddComponent<Marker>();
	Tagged &first = object.AddComponent<Tagged>();
	const auto &interfaces = object.KeptComponents<Interface>();
	ASSERT_EQ(interfaces.size(), 1u);
	EXPECT_EQ(interfaces[0].typed, &first);
	EXPECT_EQ(interfaces[0].component, &first);
	EXPECT_TRUE(object.KeptComponents<FinalMarker>().empty());
	ASSERT_EQ(object.KeptComponents<Marker>().size(), 1u);
	EXPECT_EQ(object.KeptComponents<Marker>()[0].typed, &plain);

	// A component attached after a lookup is found by the next one, in its place in the list.
	FinalMarker &sealed = object.AddComponent<FinalMarker>();
	Tagged &second = object.AddComponent<Tagged>();
	const auto &again = object.KeptComponents<Interface>();
	ASSERT_EQ(again.size(), 2u);
	EXPECT_EQ(again[0].typed, &first);
	EXPECT_EQ(again[1].component, &second);
	ASSERT_EQ(object.KeptComponents<Marker>().size(), 2u);
	EXPECT_EQ(object.KeptComponents<Marker>()[1].typed, &sealed);
	EXPECT_EQ(object.KeptComponents<FinalMarker>().size(), 1u);
}

// A component that refers to a child of its own object and to something outside the tree.
class Linked : public Component {
public:
	std::unique_ptr<Component> Clone() const override { return std::make_unique<Linked>(*this); }
	void RemapReferences(const CloneMap &map) override
	{
		label = map.Remap(label);
		outside = map.Remap(outside);
	}
	Ref<Marker> label;
	Ref<SceneObject> outside;
	int childrenAtAwake = -1;

protected:
	void Awake() override { childrenAtAwake = GetObject().ChildCount(); }
};

TEST_F(SceneObjectTest, CloneCopiesTheTreeAndPointsInnerReferencesAtTheCopies)
{
	SceneObject &elsewhere = scene.CreateObject("Scoreboard");
	SceneObject &templ = scene.CreateObject("CardTemplate");
	templ.SetActive(false);
	templ.SetLocalPosition({1.f, 2.f, 3.f});
	templ.SetLayer("Cards");
	SceneObject &face = templ.CreateChild("Face");
	face.SetLocalScale(2.f);
	Marker &faceMarker = face.AddComponent<Marker>(42);
	SceneObject &hiddenChild = templ.CreateChild("Back");
	hiddenChild.SetActive(false);
	Linked &linked = templ.AddComponent<Linked>();
	linked.label = faceMarker;
	linked.outside = elsewhere;
	linked.SetEnabled(false);

	SceneObject &hand = scene.CreateObject("Hand");
	SceneObject &copy = templ.Clone(&hand);
	copy.SetActive(true);
	EXPECT_EQ(copy.GetParent(), &hand);
	EXPECT_EQ(copy.GetName(), "CardTemplate");
	EXPECT_EQ(copy.GetLayer(), "Cards");
	EXPECT_EQ(copy.LocalPosition(), (Vec3{1.f, 2.f, 3.f}));
	ASSERT_NE(copy.Find("Face"), nullptr);
	EXPECT_EQ(copy.Find("Face")->LocalScale(), (Vec3{2.f, 2.f, 2.f}));
	EXPECT_FALSE(copy.Find("Back")->IsActiveSelf());

	Linked *copyLinked = copy.GetComponent<Linked>();
	ASSERT_NE(copyLinked, nullptr);
	EXPECT_NE(copyLinked, &linked);
	EXPECT_FALSE(copyLinked->IsEnabled());
	EXPECT_EQ(copyLinked->label.Get(), copy.Find("Face")->GetComponent<Marker>());
	EXPECT_EQ(copyLinked->label->value, 42);
	EXPECT_EQ(copyLinked->outside.Get(), &elsewhere);
	// The copy wakes with its whole tree in place; the template never woke.
	EXPECT_EQ(copyLinked->childrenAtAwake, 2);
	EXPECT_EQ(linked.childrenAtAwake, -1);

	// Without a parent the copy is a root of the active scene.
	SceneObject &rootCopy = face.Clone();
	EXPECT_EQ(rootCopy.GetParent(), nullptr);
	EXPECT_EQ(rootCopy.GetScene(), &scene);
}

TEST_F(SceneObjectTest, CloneOfAComponentWithoutCloneSupportFailsAndCreatesNothing)
{
	SceneObject &templ = scene.CreateObject("Template");
	templ.CreateChild("Child").AddComponent<NotCloneable>();
	int roots = scene.RootCount();
	EXPECT_THROW(templ.Clone(), std::logic_error);
	EXPECT_EQ(scene.RootCount(), roots);
}

TEST_F(SceneObjectTest, DestroyTakesEffectAtTheEndOfTheFrameForTheWholeSubtree)
{
	SceneObject &parent = scene.CreateObject("Pile");
	SceneObject &child = parent.CreateChild("Card");
	child.AddComponent<Recorder>(trace, "card");
	Ref<SceneObject> childRef(child);
	engine.Step(0.1);
	trace.clear();

	parent.Destroy();
	parent.Destroy();
	EXPECT_TRUE(child.IsDestroyed());
	EXPECT_EQ(scene.Find("Card"), &child);
	engine.Step(0.1);
	EXPECT_EQ(trace, (Trace{"card:Update", "card:OnHidden", "card:OnDestroyed"}));
	EXPECT_FALSE(childRef);
	EXPECT_EQ(scene.Find("Card", true), nullptr);
}

// A list of a subtree's parts, hidden ones included, is kept while the structure version
// stays: every change of the make-up moves it on, showing, hiding and enabling do not (they
// move the tree version, which lists of the shown parts follow).
TEST_F(SceneObjectTest, StructureVersionMovesOnlyWhenTheMakeUpChanges)
{
	SceneObject &root = scene.CreateObject("Table");
	SceneObject &hand = root.CreateChild("Hand");
	SceneObject &card = hand.CreateChild("Card");
	Marker &marker = card.AddComponent<Marker>();
	SceneObject &other = root.CreateChild("Other");
	struct Case {
		const char *name;
		std::function<void()> change;
		bool structural;
		bool tree;
	};
	const std::vector<Case> cases = {
		{"hide", [&] { hand.SetActive(false); }, false, true},
		{"show", [&] { hand.SetActive(true); }, false, true},
		{"disable", [&] { marker.SetEnabled(false); }, false, true},
		{"move in place",
			[&] {
				card.SetLocalPosition({1.f, 2.f, 0.f});
			},
			false, false},
		{"make a child", [&] { hand.CreateChild("Second"); }, true, true},
		{"make a root", [&] { scene.CreateObject("Loose"); }, true, true},
		{"attach", [&] { other.AddComponent<Marker>(); }, true, true},
		{"reorder", [&] { other.SetSiblingIndex(0); }, true, true},
		{"reparent", [&] { card.SetParent(&other); }, true, true},
		{"clone", [&] { card.Clone(&hand); }, true, true},
		{"destroy, at the frame's end",
			[&] {
				other.Destroy();
				engine.Step(0.1);
			},
			true, true},
	};
	engine.Step(0.1);
	for(const Case &c : cases)
	{
		const std::uint64_t structure = engine.StructureVersion();
		const std::uint64_t tree = engine.TreeVersion();
		c.change();
		EXPECT_EQ(engine.StructureVersion() != structure, c.structural) << c.name;
		EXPECT_EQ(engine.TreeVersion() != tree, c.tree) << c.name;
	}
}

// The stamp of a subtree moves on with a change of its own make-up, a sibling's does not.
TEST_F(SceneObjectTest, StructureStampsMarkTheSubtreesWhoseMakeUpChanged)
{
	SceneObject &root = scene.CreateObject("Root");
	SceneObject &a = root.CreateChild("A");
	SceneObject &b = root.CreateChild("B");
	SceneObject &leaf = a.CreateChild("Leaf");
	const std::vector<StampCase> cases = {
		{"attach below a", [&] { leaf.AddComponent<Marker>(); }, {&root, &a}},
		{"make a child of b", [&] { b.CreateChild("New"); }, {&root, &b}},
		{"move the leaf from a to b", [&] { leaf.SetParent(&b); }, {&root, &a, &b}},
		{"reorder root's children", [&] { b.SetSiblingIndex(0); }, {&root}},
		{"hide a", [&] { a.SetActive(false); }, {}},
		{"clone the leaf into a", [&] { leaf.Clone(&a); }, {&root, &a}},
		{"destroy the leaf",
			[&] {
				leaf.Destroy();
				engine.Step(0.1);
			},
			{&root, &b}},
	};
	for(const StampCase &c : cases)
		EXPECT_EQ(Stamped({&root, &a, &b}, &SceneObject::StructureStamp, c.change), c.stamped) << c.name;
}

// The flag stamp of an object moves on with a change of its own shown flag or a child's, shown
// or not at the time; a grandchild's, a sibling's, a flag set to what it was and a change of
// make-up do not.
TEST_F(SceneObjectTest, FlagStampsMarkTheObjectsWhoseOwnOrChildrensFlagsChanged)
{
	SceneObject &root = scene.CreateObject("Root");
	SceneObject &a = root.CreateChild("A");
	SceneObject &b = root.CreateChild("B");
	SceneObject &leaf = a.CreateChild("Leaf");
	const std::vector<StampCase> cases = {
		{"hide the leaf", [&] { leaf.SetActive(false); }, {&a, &leaf}},
		{"hide a", [&] { a.SetActive(false); }, {&root, &a}},
		{"show the leaf below hidden a", [&] { leaf.SetActive(true); }, {&a, &leaf}},
		{"show b, shown already", [&] { b.SetActive(true); }, {}},
		{"hide b", [&] { b.SetActive(false); }, {&root, &b}},
		{"make a child of b", [&] { b.CreateChild("New"); }, {}},
		{"attach below a", [&] { leaf.AddComponent<Marker>(); }, {}},
	};
	for(const StampCase &c : cases)
		EXPECT_EQ(Stamped({&root, &a, &b, &leaf}, &SceneObject::FlagStamp, c.change), c.stamped) << c.name;
}

// The update list is put together from what each subtree kept: every change below, however
// deep and whether or not it was shown at the time, reaches the next frame's updates, in the
// tree's order.
TEST_F(SceneObjectTest, UpdatesFollowEveryChangeBelowInTheTreeOrder)
{
	SceneObject &root = scene.CreateObject("Root");
	SceneObject &a = root.CreateChild("A");
	a.AddComponent<Recorder>(trace, "a");
	SceneObject &a1 = a.CreateChild("A1");
	a1.AddComponent<Recorder>(trace, "a1");
	SceneObject &b = root.CreateChild("B");
	b.SetActive(false);
	SceneObject &b1 = b.CreateChild("B1");
	b1.AddComponent<Recorder>(trace, "b1");
	Recorder &c = root.CreateChild("C").AddComponent<Recorder>(trace, "c");
	SceneObject *a2 = nullptr;
	const std::vector<UpdateCase> cases = {
		{"as made", [] {}, {"a", "a1", "c"}},
		{"show b", [&] { b.SetActive(true); }, {"a", "a1", "b1", "c"}},
		{"hide a", [&] { a.SetActive(false); }, {"b1", "c"}},
		{"disable c", [&] { c.SetEnabled(false); }, {"b1"}},
		{"make a child below the hidden a, enable c",
			[&] {
				a2 = &a1.CreateChild("A2");
				a2->AddComponent<Recorder>(trace, "a2");
				c.SetEnabled(true);
			},
			{"b1", "c"}},
		{"show a", [&] { a.SetActive(true); }, {"a", "a1", "a2", "b1", "c"}},
		{"move b1 below a", [&] { b1.SetParent(&a); }, {"a", "a1", "a2", "b1", "c"}},
		{"move b1 first below a", [&] { b1.SetSiblingIndex(0); }, {"a", "b1", "a1", "a2", "c"}},
		{"hide a2 alone", [&] { a2->SetActive(false); }, {"a", "b1", "a1", "c"}},
		{"destroy a1", [&] { a1.Destroy(); }, {"a", "b1", "a1", "c"}},
		{"after the destroy", [] {}, {"a", "b1", "c"}},
	};
	ExpectUpdates(cases);
}

// Records its one update, which is the base one: it leaves the updates after it.
class UpdatesOnce : public Component {
public:
	explicit UpdatesOnce(Trace &trace)
		: trace(trace)
	{}

protected:
	void Update(float dt) override
	{
		trace.push_back("n:Update");
		Component::Update(dt);
	}

private:
	Trace &trace;
};

TEST_F(SceneObjectTest, UpdatesThatEndAndHiddenSubtreesThatUpdateNothingLeaveTheOthersInOrder)
{
	SceneObject &root = scene.CreateObject("Root");
	SceneObject &x = root.CreateChild("X");
	x.AddComponent<Recorder>(trace, "x");
	x.AddComponent<UpdatesOnce>(trace);
	SceneObject &h = root.CreateChild("H");
	Recorder &k = h.CreateChild("K").AddComponent<Recorder>(trace, "k");
	k.SetEnabled(false);
	root.CreateChild("Y").AddComponent<Recorder>(trace, "y");
	const std::vector<UpdateCase> cases = {
		{"as made", [] {}, {"x", "n", "y"}},
		{"after its one update", [] {}, {"x", "y"}},
		{"hide h, which updates nothing", [&] { h.SetActive(false); }, {"x", "y"}},
		{"enable k below the hidden h", [&] { k.SetEnabled(true); }, {"x", "y"}},
		{"show h", [&] { h.SetActive(true); }, {"x", "k", "y"}},
		{"hide and show x",
			[&] {
				x.SetActive(false);
				x.SetActive(true);
			},
			{"x", "k", "y"}},
		{"a change elsewhere", [&] { root.CreateChild("Z"); }, {"x", "k", "y"}},
	};
	ExpectUpdates(cases);
}

// Records its updates, and sleeps on the list in each while it is told to.
class Sleeper : public Component {
public:
	Sleeper(Trace &trace, WakeList &list)
		: trace(trace)
		, list(list)
	{}

	bool sleepy = true;

protected:
	void Update(float) override
	{
		trace.push_back("s");
		if(sleepy)
			SleepUntil(list);
	}

private:
	Trace &trace;
	WakeList &list;
};

TEST_F(SceneObjectTest, ASleepingUpdateLeavesTheFramesUntilItsListWakesItInItsPlace)
{
	auto list = std::make_unique<WakeList>();
	SceneObject &root = scene.CreateObject("Root");
	root.CreateChild("A").AddComponent<Recorder>(trace, "a");
	SceneObject &sleeping = root.CreateChild("S");
	Sleeper &sleeper = sleeping.AddComponent<Sleeper>(trace, *list);
	root.CreateChild("C").AddComponent<Recorder>(trace, "c");
	const auto frame = [&] {
		trace.clear();
		engine.Step(0.1);
		Trace updates;
		for(const std::string &entry : trace)
			if(entry == "s" || entry.ends_with(":Update"))
				updates.push_back(entry.substr(0, entry.find(':')));
		return updates;
	};
	EXPECT_EQ(frame(), (Trace{"a", "s", "c"}));
	EXPECT_TRUE(sleeper.IsAsleep());
	EXPECT_EQ(frame(), (Trace{"a", "c"}));
	// Shown again it still sleeps.
	sleeping.SetActive(false);
	EXPECT_EQ(frame(), (Trace{"a", "c"}));
	sleeping.SetActive(true);
	EXPECT_EQ(frame(), (Trace{"a", "c"}));
	EXPECT_EQ(frame(), (Trace{"a", "c"}));
	ASSERT_TRUE(engine.LastFrameQuiet());
	// Neither waking nor sleeping is a change: woken, it updates where it stood, and the frame
	// in which it goes to sleep again is quiet.
	const std::uint64_t activity = engine.Activity();
	const std::uint64_t tree = engine.TreeVersion();
	list->WakeAll();
	EXPECT_EQ(engine.Activity(), activity);
	EXPECT_EQ(engine.TreeVersion(), tree);
	EXPECT_EQ(frame(), (Trace{"a", "s", "c"}));
	EXPECT_TRUE(engine.LastFrameQuiet());
	EXPECT_EQ(frame(), (Trace{"a", "c"}));
	sleeper.sleepy = false;
	list->WakeAll();
	EXPECT_EQ(frame(), (Trace{"a", "s", "c"}));
	EXPECT_EQ(frame(), (Trace{"a", "s", "c"}));

	// A list that goes wakes what still sleeps on it: nobody else could.
	sleeper.sleepy = true;
	EXPECT_EQ(frame(), (Trace{"a", "s", "c"}));
	EXPECT_EQ(frame(), (Trace{"a", "c"}));
	sleeper.sleepy = false;
	list.reset();
	EXPECT_FALSE(sleeper.IsAsleep());
	EXPECT_EQ(frame(), (Trace{"a", "s", "c"}));

	// A sleeper destroyed before the wake is passed over.
	WakeList second;
	Sleeper &doomed = root.CreateChild("D").AddComponent<Sleeper>(trace, second);
	EXPECT_EQ(frame(), (Trace{"a", "s", "c", "s"}));
	EXPECT_TRUE(doomed.IsAsleep());
	doomed.GetObject().Destroy();
	EXPECT_EQ(frame(), (Trace{"a", "s", "c"}));
	second.WakeAll();
	EXPECT_EQ(frame(), (Trace{"a", "s", "c"}));
}

}  // namespace
}  // namespace engine
