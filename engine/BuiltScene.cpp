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

// One copy's walk: the originals' types in walk order, and what it has made.
struct Copying {
	Copying(const std::vector<const ComponentRegistryEntry *> &types, std::size_t objectCount)
		: types(types)
	{
		map.Reserve(objectCount, types.size());
		made.reserve(types.size());
	}

	const std::vector<const ComponentRegistryEntry *> &types;
	std::size_t next = 0;
	CloneMap map;
	std::vector<std::pair<Component *, const ComponentRegistryEntry *>> made;

	void Object(const SceneObject &from, SceneObject &to)
	{
		to.SetLayer(from.GetLayer());
		to.SetLocalPosition(from.LocalPosition());
		to.SetLocalScale(from.LocalScale());
		to.SetLocalEuler(from.LocalEuler());
		if(!from.IsActiveSelf())
			to.SetActive(false);
		map.Add(from, to);
		to.Reserve(from.ChildCount(), from.ComponentCount());
		for(int i = 0; i < from.ComponentCount(); ++i)
		{
			const Component &original = from.GetComponentAt(i);
			const ComponentRegistryEntry *type = types[next++];
			Component &copy = type->AddTo(to);
			if(!original.IsEnabled())
				copy.SetEnabled(false);
			for(const FieldBinding &field : type->Fields())
				field.Copy(copy, original);
			map.Add(original, copy);
			made.emplace_back(&copy, type);
		}
		for(int i = 0; i < from.ChildCount(); ++i)
		{
			const SceneObject &child = from.GetChild(i);
			Object(child, to.CreateChild(child.GetName()));
		}
	}
};

}  // namespace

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
	++objectCount;
	for(int i = 0; i < object.ComponentCount(); ++i)
	{
		const Component &component = object.GetComponentAt(i);
		const ComponentRegistryEntry *type = registry.Find(std::type_index(typeid(component)));
		if(!type)
			throw std::logic_error("BuiltScene - " + component.TypeName() + " is not a registered type");
		types.push_back(type);
	}
	for(int i = 0; i < object.ChildCount(); ++i)
		NoteTypes(object.GetChild(i), registry);
}

std::unique_ptr<Scene> BuiltScene::Copy(Engine &target) const
{
	auto copy = std::make_unique<Scene>(target, scene->GetName());
	Copying copying(types, objectCount);
	for(int i = 0; i < scene->RootCount(); ++i)
	{
		const SceneObject &root = scene->GetRoot(i);
		copying.Object(root, copy->CreateObject(root.GetName()));
	}
	// Every reference was resolved within the scene: all of them lead into the copy now.
	for(const auto &[component, type] : copying.made)
		for(const FieldBinding &field : type->Fields())
			if(field.HoldsReferences())
				field.Remap(*component, copying.map);
	return copy;
}

}  // namespace engine
