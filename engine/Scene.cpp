// Scene.cpp
#include "engine/Scene.h"

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Owns a scene's root objects and passes changes of its state down to them. CreateObject,
// SetActive and EndObjects first bring the root list or the active flag up to date and then call
// UpdateShown on the roots, so the objects react to the new state. Lookups by plain name use
// FindByName, which tests a parent before its children and skips the whole branch below a hidden
// object unless hidden ones are wanted.
SceneObject *FindByName(const SceneObject &object, std::string_view name, bool includeHidden)
{
	if(!includeHidden && !object.IsActiveInHierarchy())
		return nullptr;
	if(object.GetName() == name)
		return const_cast<SceneObject *>(&object);
	for(int i = 0; i < object.ChildCount(); ++i)
		if(SceneObject *found = FindByName(object.GetChild(i), name, includeHidden))
			return found;
	return nullptr;
}

}  // namespace

Scene::Scene(Engine &engine, std::string name)
	: engine(engine)
	, name(std::move(name))
{}

Scene::~Scene()
{
	// Frees the roots from last to first; the vector's own destructor promises no order.
	while(!roots.empty())
		roots.pop_back();
}

SceneObject &Scene::CreateObject(std::string objectName)
{
	auto object = std::make_unique<SceneObject>(engine, std::move(objectName));
	SceneObject &created = *object;
	object->scene = this;
	roots.push_back(std::move(object));
	engine.InvalidateStructure();
	// Comes last, so hooks that run from here find the object already in its scene.
	created.UpdateShown();
	return created;
}

void Scene::CollectUpdates(std::vector<Component *> &list) const
{
	for(const auto &root : roots)
		if(const std::vector<Component *> &updates = root->KeptUpdates(); !updates.empty())
			list.insert(list.end(), updates.begin(), updates.end());
}

SceneObject &Scene::GetRoot(int index) const
{
	if(index < 0 || index >= RootCount())
		throw std::out_of_range(
			"Scene.GetRoot() - scene \"" + name + "\" has no root " + std::to_string(index));
	return *roots[static_cast<std::size_t>(index)];
}

SceneObject *Scene::Find(std::string_view nameOrPath, bool includeHidden) const
{
	std::size_t slash = nameOrPath.find('/');
	if(slash == std::string_view::npos)
	{
		for(const auto &root : roots)
			if(SceneObject *found = FindByName(*root, nameOrPath, includeHidden))
				return found;
		return nullptr;
	}
	// "Table/Deck/Card" is split into the root name "Table" and the rest "Deck/Card", which that
	// root resolves itself.
	std::string_view rootName = nameOrPath.substr(0, slash);
	for(const auto &root : roots)
	{
		if(root->GetName() != rootName)
			continue;
		SceneObject *found = root->Find(nameOrPath.substr(slash + 1));
		// Roots may share a name, so a miss or an unwanted hidden match moves on to the next one.
		if(found && (includeHidden || found->IsActiveInHierarchy()))
			return found;
	}
	return nullptr;
}

void Scene::SetActive(bool activate)
{
	if(active == activate)
		return;
	active = activate;
	// A root's hooks may move it out of the scene (one kept across loads, from its Awake),
	// which closes the gap in the list; a snapshot of the roots skips none of the others.
	std::vector<Ref<SceneObject>> activating;
	activating.reserve(roots.size());
	for(const auto &root : roots)
		activating.emplace_back(*root);
	for(const Ref<SceneObject> &root : activating)
		if(SceneObject *object = root.Get())
			object->UpdateShown();
}

void Scene::Teardown()
{
	EndObjects();
	while(!roots.empty())
		roots.pop_back();
}

void Scene::EndObjects()
{
	// Objects made by the hooks below stay hidden and are freed with the rest.
	active = false;
	// Three separate passes: all roots are marked before any is hidden, and all are hidden before
	// the first OnDestroyed. Indexes are used because a hook may add a root, which can reallocate
	// the vector and would invalidate iterators.
	for(std::size_t i = 0; i < roots.size(); ++i)
		roots[i]->MarkTearingDown();
	for(std::size_t i = 0; i < roots.size(); ++i)
		roots[i]->UpdateShown();
	for(std::size_t i = 0; i < roots.size(); ++i)
		roots[i]->NotifyDestroyed();
}

void Scene::AbandonRoutines()
{
	for(auto &root : roots)
		root->AbandonRoutines();
}

}  // namespace engine
