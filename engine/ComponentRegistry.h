// ComponentRegistry.h
// The component types a scene file may name. Each type registers once, next to its class,
// with the name scene files use, its fields and its bindable handlers:
//
//   const engine::ComponentRegistry::Registration<Deck> kDeckType("Deck", [](auto &type) {
//       type.Field("cards", &Deck::cards).Field("childDeck", &Deck::childDeck); });
//
// The scene loader creates components through it and reads their fields; the reference
// walker lists what every component of a scene points at, so that content checks can find
// missing references and unbound buttons; clones of templates point their references into
// the copy through RemapReferences().
//
// Registrations run during static initialisation, so a registered type must be linked into
// the program: an object file that nothing else references is dropped from a static library
// unless that library is linked whole.
#pragma once

#include "engine/Component.h"
#include "engine/ComponentRegistryBuilder.h"
#include "engine/ComponentRegistryEntry.h"
#include "engine/FieldReference.h"
#include "engine/SceneObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace engine {

class CloneMap;
class Scene;

class ComponentRegistry {
public:
	// The static registration helper, into the global registry.
	template <class T>
	class Registration;

	using ComponentVisitor = std::function<void(Component &, const ComponentRegistryEntry *)>;

	// The registry that registrations fill and the loader uses unless given another.
	static ComponentRegistry &Global();

	ComponentRegistry() = default;
	ComponentRegistry(const ComponentRegistry &) = delete;
	ComponentRegistry &operator=(const ComponentRegistry &) = delete;

	// Registration: describe(ComponentRegistryBuilder<T> &) adds the fields and handlers.
	// Throws std::logic_error when the name or the type is registered already.
	template <class T, class Describe>
	const ComponentRegistryEntry &Register(std::string name, Describe &&describe)
	{
		static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
		static_assert(std::is_default_constructible_v<T>, "the loader makes components without arguments");
		auto entry = std::make_unique<ComponentRegistryEntry>(
			std::move(name), std::type_index(typeid(T)),
			[](SceneObject &object) -> Component & { return object.AddComponent<T>(); },
			[](const Component &component) { return dynamic_cast<const T *>(&component) != nullptr; },
			[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
		ComponentRegistryBuilder<T> builder(*entry);
		describe(builder);
		return Add(std::move(entry));
	}
	template <class T>
	const ComponentRegistryEntry &Register(std::string name)
	{
		return Register<T>(std::move(name), [](ComponentRegistryBuilder<T> &) {});
	}

	// Lookups: by scene name, by exact C++ type, and the name for messages (the registered
	// name, else the C++ name).
	const ComponentRegistryEntry *Find(std::string_view name) const;
	const ComponentRegistryEntry *Find(std::type_index type) const;
	const ComponentRegistryEntry *FindFor(const Component &component) const;
	std::string NameOf(std::type_index type) const;

	// The walker: every component of the scene (hidden objects and templates included),
	// depth-first in child order, with its entry or nullptr when its type is unregistered;
	// and every reference their registered fields hold.
	void ForEachComponent(const Scene &scene, const ComponentVisitor &visit) const;
	void ForEachReference(const Scene &scene, const FieldReferenceSink &sink) const;
	void ForEachReference(const Component &component, const FieldReferenceSink &sink) const;

	// Templates: points the registered reference fields of a cloned component into the
	// cloned tree. A cloneable component calls it from its RemapReferences() override.
	void RemapReferences(Component &component, const CloneMap &map) const;

private:
	const ComponentRegistryEntry &Add(std::unique_ptr<ComponentRegistryEntry> entry);

	std::map<std::string, std::unique_ptr<ComponentRegistryEntry>, std::less<>> byName;
	std::unordered_map<std::type_index, const ComponentRegistryEntry *> byType;
};

template <class T>
class ComponentRegistry::Registration {
public:
	template <class Describe>
	Registration(std::string name, Describe &&describe)
	{
		Global().Register<T>(std::move(name), std::forward<Describe>(describe));
	}
	explicit Registration(std::string name) { Global().Register<T>(std::move(name)); }
};

}  // namespace engine
