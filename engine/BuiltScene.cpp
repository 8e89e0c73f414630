// BuiltScene.cpp
#include "engine/BuiltScene.h"

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneLoaderDocument.h"
#include "engine/SceneObject.h"

#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace engine {

namespace {

// What a copy takes from an original object besides its components and children.
void TakeOwnState(const SceneObject &from, SceneObject &to)
{
	to.SetLayer(from.GetLayer());
	to.SetLocalPosition(from.LocalPosition());
	to.SetLocalScale(from.LocalScale());
	to.SetLocalEuler(from.LocalEuler());
	to.SetActive(from.IsActiveSelf());
}

}  // namespace

// One copy's walk: the originals' types in walk order, and what it has made.
struct BuiltScene::Copying {
	Copying(const std::vector<const ComponentRegistryEntry *> &types, const CloneMap::Numbering &numbering)
		: types(types)
		, map(numbering)
	{
		map.Reserve(numbering.ObjectCount(), types.size());
		made.reserve(types.size());
	}

	const std::vector<const ComponentRegistryEntry *> &types;
	std::size_t next = 0;
	CloneMap map;
	std::vector<std::pair<Component *, const ComponentRegistryEntry *>> made;

	void Object(const SceneObject &from, SceneObject &to)
	{
		TakeOwnState(from, to);
		map.Add(from, to);
		to.Reserve(from.ChildCount(), from.ComponentCount());
		for(int i = 0; i < from.ComponentCount(); ++i)
		{
			const ComponentRegistryEntry &type = *types[next++];
			TakeFields(from.GetComponentAt(i), type.AddTo(to), type);
		}
		for(int i = 0; i < from.ChildCount(); ++i)
		{
			const SceneObject &child = from.GetChild(i);
			Object(child, to.CreateChild(child.GetName()));
		}
	}

	// A new component of the original's type given its field values.
	void TakeFields(const Component &original, Component &copy, const ComponentRegistryEntry &type)
	{
		if(!original.IsEnabled())
			copy.SetEnabled(false);
		for(const FieldBinding &field : type.Fields())
			field.Copy(copy, original);
		map.Add(original, copy);
		made.emplace_back(&copy, &type);
	}

	// Every reference was resolved within the scene: all of them lead into the copy now.
	void PointReferencesIntoCopy()
	{
		for(const auto &[component, type] : made)
			for(const FieldBinding &field : type->Fields())
				if(field.HoldsReferences())
					field.Remap(*component, map);
	}
};

BuiltScene::BuiltScene(std::unique_ptr<Engine> engine, std::unique_ptr<Scene> scene,
	const ComponentRegistry &registry, Documents documents)
	: engine(std::move(engine))
	, scene(std::move(scene))
	, documents(std::move(documents))
{
	for(int i = 0; i < this->scene->RootCount(); ++i)
		NoteTypes(this->scene->GetRoot(i), registry);
}

BuiltScene::~BuiltScene()
{
	// The objects before the engine they live in.
	scene.reset();
}

void BuiltScene::NoteTypes(const SceneObject &object, const ComponentRegistry &registry)
{
	numbering.Add(object);
	for(int i = 0; i < object.ComponentCount(); ++i)
	{
		const Component &component = object.GetComponentAt(i);
		const ComponentRegistryEntry *type = registry.Find(std::type_index(typeid(component)));
		if(!type)
			throw std::logic_error("BuiltScene - " + component.TypeName() + " is not a registered type");
		types.push_back(type);
		numbering.Add(component);
	}
	for(int i = 0; i < object.ChildCount(); ++i)
		NoteTypes(object.GetChild(i), registry);
}

std::unique_ptr<Scene> BuiltScene::Copy(Engine &target) const
{
	auto copy = std::make_unique<Scene>(target, scene->GetName());
	Copying copying(types, numbering);
	for(int i = 0; i < scene->RootCount(); ++i)
	{
		const SceneObject &root = scene->GetRoot(i);
		copying.Object(root, copy->CreateObject(root.GetName()));
	}
	copying.PointReferencesIntoCopy();
	return copy;
}

// One renewal's walk, which changes nothing: each object of the build with the scene's object
// that takes its place, in walk order, and the scene's objects that take none.
struct BuiltScene::Pairing {
	explicit Pairing(const std::vector<const ComponentRegistryEntry *> &types)
		: types(types)
	{}

	const std::vector<const ComponentRegistryEntry *> &types;
	std::size_t next = 0;
	std::vector<std::pair<const SceneObject *, SceneObject *>> pairs;
	std::vector<SceneObject *> leftOver;
	std::string why;

	// The originals, in order, each with the first object of its name after the last one taken.
	template <class Originals, class Objects>
	bool Siblings(int originalCount, Originals original, int objectCount, Objects object)
	{
		int taken = 0;
		for(int i = 0; i < originalCount; ++i)
		{
			const SceneObject &from = original(i);
			int found = taken;
			while(found < objectCount && object(found).GetName() != from.GetName())
				++found;
			if(found == objectCount)
			{
				why = "nothing takes the place of \"" + from.GetName() + "\"";
				return false;
			}
			while(taken < found)
				leftOver.push_back(&object(taken++));
			if(!Object(from, object(taken++)))
				return false;
		}
		while(taken < objectCount)
			leftOver.push_back(&object(taken++));
		return true;
	}

	bool Object(const SceneObject &from, SceneObject &to)
	{
		pairs.emplace_back(&from, &to);
		bool sameTypes = to.ComponentCount() >= from.ComponentCount();
		for(int i = 0; sameTypes && i < from.ComponentCount(); ++i)
		{
			const Component &component = to.GetComponentAt(i);
			sameTypes = std::type_index(typeid(component)) == types[next++]->Type();
		}
		if(!sameTypes)
		{
			why = "\"" + to.GetName() + "\" holds other components than the build's";
			return false;
		}
		return Siblings(
			from.ChildCount(), [&from](int i) -> const SceneObject & { return from.GetChild(i); },
			to.ChildCount(), [&to](int i) -> SceneObject & { return to.GetChild(i); });
	}
};

std::string BuiltScene::Renew(Scene &target) const
{
	if(target.IsActive())
		throw std::logic_error("BuiltScene.Renew() - the scene \"" + target.GetName() + "\" is active");
	Pairing pairing(types);
	pairing.pairs.reserve(numbering.ObjectCount());
	if(!pairing.Siblings(
		   scene->RootCount(), [this](int i) -> const SceneObject & { return scene->GetRoot(i); },
		   target.RootCount(), [&target](int i) -> SceneObject & { return target.GetRoot(i); }))
		return pairing.why;

	// Their hooks ran when they ended: the objects left over are only freed.
	for(SceneObject *object : pairing.leftOver)
		object->DetachFromSiblings();
	Copying copying(types, numbering);
	for(const auto &[from, to] : pairing.pairs)
	{
		to->tearingDown = false;
		to->destroyed = false;
		TakeOwnState(*from, *to);
		copying.map.Add(*from, *to);
		to->components.resize(static_cast<std::size_t>(from->ComponentCount()));
		to->ComponentsChanged();
		for(int i = 0; i < from->ComponentCount(); ++i)
		{
			const ComponentRegistryEntry &type = *types[copying.next++];
			copying.TakeFields(
				from->GetComponentAt(i), MakeNew(*to, static_cast<std::size_t>(i), type), type);
		}
	}
	copying.PointReferencesIntoCopy();
	// Whatever was worked out from the old make-up is stale.
	target.GetEngine().InvalidateStructure();
	for(const auto &[from, to] : pairing.pairs)
	{
		to->structureStamp = target.GetEngine().StructureVersion();
		to->keptUpdatesValid = false;
	}
	return {};
}

Component &BuiltScene::MakeNew(SceneObject &object, std::size_t index, const ComponentRegistryEntry &type)
{
	std::unique_ptr<Component> &slot = object.components[index];
	slot = type.Make();
	slot->PlaceOn(object);
	return *slot;
}

}  // namespace engine
