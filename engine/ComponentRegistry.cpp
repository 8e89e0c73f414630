// ComponentRegistry.cpp
#include "engine/ComponentRegistry.h"

#include "engine/CloneMap.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"

#include <stdexcept>

namespace engine {

namespace {

// Finds component types by registered name or C++ type, and walks scenes to reach the fields those
// types have registered. The scene walks go through VisitTree, which hands over an object's own
// components before its children's, with a null entry for an unregistered type. Reference visits
// and remapping then run over the entry's field bindings and pass over components without an
// entry. Add() fills both indexes, which the lookups only read.
void VisitTree(const SceneObject &object, const ComponentRegistry &registry,
	const ComponentRegistry::ComponentVisitor &visit)
{
	for(int i = 0; i < object.ComponentCount(); ++i)
	{
		Component &component = object.GetComponentAt(i);
		visit(component, registry.FindFor(component));
	}
	for(int i = 0; i < object.ChildCount(); ++i)
		VisitTree(object.GetChild(i), registry, visit);
}

}  // namespace

ComponentRegistry &ComponentRegistry::Global()
{
	// Built on the first call, so it is ready even for code that runs during another file's static
	// initialisation.
	static ComponentRegistry registry;
	return registry;
}

const ComponentRegistryEntry *ComponentRegistry::Find(std::string_view name) const
{
	auto found = byName.find(name);
	return found == byName.end() ? nullptr : found->second.get();
}

const ComponentRegistryEntry *ComponentRegistry::Find(std::type_index type) const
{
	auto found = byType.find(type);
	return found == byType.end() ? nullptr : found->second;
}

const ComponentRegistryEntry *ComponentRegistry::FindFor(const Component &component) const
{
	// typeid on a reference to a polymorphic object gives its dynamic type, so a component held as
	// its base still finds its own entry.
	return Find(std::type_index(typeid(component)));
}

std::string ComponentRegistry::NameOf(std::type_index type) const
{
	if(const ComponentRegistryEntry *entry = Find(type))
		return entry->Name();
	return DemangledName(type.name());
}

void ComponentRegistry::ForEachComponent(const Scene &scene, const ComponentVisitor &visit) const
{
	for(int i = 0; i < scene.RootCount(); ++i)
		VisitTree(scene.GetRoot(i), *this, visit);
}

void ComponentRegistry::ForEachReference(const Scene &scene, const FieldReferenceSink &sink) const
{
	ForEachComponent(scene, [&](Component &component, const ComponentRegistryEntry *entry) {
		if(entry)
			ForEachReference(component, sink);
	});
}

void ComponentRegistry::ForEachReference(const Component &component, const FieldReferenceSink &sink) const
{
	if(const ComponentRegistryEntry *entry = FindFor(component))
		for(const FieldBinding &field : entry->Fields())
			field.VisitReferences(component, sink);
}

void ComponentRegistry::RemapReferences(Component &component, const CloneMap &map) const
{
	if(const ComponentRegistryEntry *entry = FindFor(component))
		for(const FieldBinding &field : entry->Fields())
			field.Remap(component, map);
}

const ComponentRegistryEntry &ComponentRegistry::Add(std::unique_ptr<ComponentRegistryEntry> entry)
{
	// Both checks come before either insertion, so a rejected entry leaves the registry as it was.
	if(byName.contains(entry->Name()))
		throw std::logic_error(
			"ComponentRegistry.Register() - the name \"" + entry->Name() + "\" is registered twice");
	if(byType.contains(entry->Type()))
		throw std::logic_error("ComponentRegistry.Register() - " + NameOf(entry->Type())
							   + " is registered again as \"" + entry->Name() + "\"");
	// byName owns the entry and byType only points at it. Moving the unique_ptr leaves the entry
	// at its address, so this reference stays valid.
	const ComponentRegistryEntry &added = *entry;
	byType.emplace(added.Type(), &added);
	byName.emplace(added.Name(), std::move(entry));
	return added;
}

}  // namespace engine
