// ComponentRegistryEntry.h
// What the registry knows of one component type: the name scene files use, how to add one
// to an object or make one on no object yet, how to tell an instance (subclasses included), its fields in
// registration order and its bindable handlers. Filled once by the type's registration.
#pragma once

#include "engine/FieldBinding.h"
#include "engine/HandlerBinding.h"

#include <functional>
#include <map>
#include <memory>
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
	using Maker = std::function<std::unique_ptr<Component>()>;

	ComponentRegistryEntry(
		std::string name, std::type_index type, Factory factory, InstanceTest isInstance, Maker maker);

	// Identity.
	const std::string &Name() const { return name; }
	std::type_index Type() const { return type; }
	// Adds a new default-made component of this type to the object.
	Component &AddTo(SceneObject &object) const;
	// A new default-made component of this type, on no object yet.
	std::unique_ptr<Component> Make() const;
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
	Maker maker;
	std::vector<FieldBinding> fields;
	std::map<std::string, HandlerBinding::Call, std::less<>> handlers;
};

}  // namespace engine
