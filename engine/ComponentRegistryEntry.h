// ComponentRegistryEntry.h
// What the registry knows of one component type: the name scene files use, how to add one
// to an object, how to tell an instance (subclasses included), its fields in registration
// order and its bindable handlers. Filled once by the type's registration.
#pragma once

#include "engine/FieldBinding.h"
#include "engine/HandlerBinding.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class ComponentRegistryEntry {
public:
	using Factory = std::function<Component &(SceneObject &)>;
	using InstanceTest = std::function<bool(const Component &)>;

	ComponentRegistryEntry(std::string name, std::type_index type, Factory factory, InstanceTest isInstance);

	// Identity.
	const std::string &Name() const { return name; }
	std::type_index Type() const { return type; }
	// Adds a new default-made component of this type to the object.
	Component &AddTo(SceneObject &object) const;
	// Whether the component is of this type or derives from it.
	bool IsInstance(const Component &component) const;

	// Fields. Adding a name twice throws std::logic_error.
	void AddField(FieldBinding field);
	const FieldBinding *FindField(std::string_view fieldName) const;
	const std::vector<FieldBinding> &Fields() const { return fields; }

	// Handlers: void member functions that buttons bind by name. Adding a name twice throws
	// std::logic_error.
	void AddHandler(std::string handlerName, HandlerBinding::Call call);
	const HandlerBinding::Call *FindHandler(std::string_view handlerName) const;

private:
	std::string name;
	std::type_index type;
	Factory factory;
	InstanceTest isInstance;
	std::vector<FieldBinding> fields;
	std::map<std::string, HandlerBinding::Call, std::less<>> handlers;
};

}  // namespace engine
