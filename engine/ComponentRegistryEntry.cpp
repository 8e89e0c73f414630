// ComponentRegistryEntry.cpp
#include "engine/ComponentRegistryEntry.h"

#include "engine/Component.h"

#include <stdexcept>
#include <utility>

namespace engine {

// Keeps a component type as stored callables, so callers can create and recognise components
// without naming their C++ class. The constructor takes over the callables; AddField() and
// AddHandler() then fill in the rest, and the two Find methods hand out pointers into this entry's
// own containers, or nullptr for an unknown name.
ComponentRegistryEntry::ComponentRegistryEntry(
	std::string name, std::type_index type, Factory factory, InstanceTest isInstance, Maker maker)
	: name(std::move(name))
	, type(type)
	, factory(std::move(factory))
	, isInstance(std::move(isInstance))
	, maker(std::move(maker))
{}

Component &ComponentRegistryEntry::AddTo(SceneObject &object) const
{
	return factory(object);
}

std::unique_ptr<Component> ComponentRegistryEntry::Make() const
{
	return maker();
}

bool ComponentRegistryEntry::IsInstance(const Component &component) const
{
	return isInstance(component);
}

void ComponentRegistryEntry::AddField(FieldBinding field)
{
	if(FindField(field.Name()))
		throw std::logic_error(
			"ComponentRegistry.Register() - " + name + " registers field \"" + field.Name() + "\" twice");
	// May reallocate the vector, so a pointer from an earlier FindField() must not be kept across
	// this call.
	fields.push_back(std::move(field));
}

const FieldBinding *ComponentRegistryEntry::FindField(std::string_view fieldName) const
{
	for(const FieldBinding &field : fields)
		if(field.Name() == fieldName)
			return &field;
	return nullptr;
}

void ComponentRegistryEntry::AddHandler(std::string handlerName, HandlerBinding::Call call)
{
	if(handlers.contains(handlerName))
		throw std::logic_error(
			"ComponentRegistry.Register() - " + name + " registers handler \"" + handlerName + "\" twice");
	handlers.emplace(std::move(handlerName), std::move(call));
}

const HandlerBinding::Call *ComponentRegistryEntry::FindHandler(std::string_view handlerName) const
{
	// The map's std::less<> lets a string_view be looked up without building a std::string.
	auto found = handlers.find(handlerName);
	return found == handlers.end() ? nullptr : &found->second;
}

}  // namespace engine
