// SceneObject.h
// A named object in a scene's tree: ordered children, a shown flag of its own and the
// derived "shown in the hierarchy" (it and every ancestor shown, in an active scene), a
// transform, a layer and its components. Each object is owned by its parent or, at the
// root, by its Scene; it is created with CreateChild(), Scene::CreateObject() or Clone()
// and freed at the end of the frame in which Destroy() was called.
//
// Transform: world position = parent's world position + parent's world scale * local
// position (component-wise); world scale = parent's world scale * local scale. Rotation is
// kept as local Euler angles in degrees and does not turn the children.
#pragma once

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "engine/Vec3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class CloneMap;
class Engine;
class Scene;

class SceneObject {
public:
	// Objects are made by CreateChild(), Scene::CreateObject() and Clone().
	SceneObject(Engine &engine, std::string name);
	~SceneObject();
	SceneObject(const SceneObject &) = delete;
	SceneObject &operator=(const SceneObject &) = delete;

	// Identity.
	const std::string &GetName() const { return name; }
	void SetName(std::string name);
	const std::string &GetLayer() const { return layer; }
	void SetLayer(std::string layer);
	Engine &GetEngine() const { return engine; }

	// The tree. The scene is the one the object's root belongs to (nullptr while detached).
	SceneObject *GetParent() const { return parent; }
	Scene *GetScene() const;
	int ChildCount() const { return static_cast<int>(children.size()); }
	SceneObject &GetChild(int index) const
	{
		if(index < 0 || index >= ChildCount())
			ThrowNoChild(index);
		return *children[static_cast<std::size_t>(index)];
	}
	int GetSiblingIndex() const;
	// Moves the object among its siblings; the index is clamped to the valid range.
	void SetSiblingIndex(int index);
	// Moves the object under another parent (nullptr: the root of its scene), keeping its
	// world position and scale unless told not to. Throws std::logic_error on a cycle.
	void SetParent(SceneObject *newParent, bool keepWorldTransform = true);
	bool IsDescendantOf(const SceneObject &ancestor) const;
	// A descendant by "a/b/c" path (first matching name at each level), or nullptr.
	SceneObject *Find(std::string_view path) const;
	SceneObject &CreateChild(std::string name);
	// Room for this many children and components, for a maker that knows how many will come.
	void Reserve(int childCount, int componentCount);

	// Showing.
	void SetActive(bool active);
	bool IsActiveSelf() const { return activeSelf; }
	bool IsActiveInHierarchy() const { return shown; }
	// The engine's structure version at the last change of this subtree's make-up (a child
	// made, cloned in, moved in or out, reordered or destroyed, a component attached below),
	// or at its making: what is found in the subtree, hidden parts included, holds while it
	// stays the same.
	std::uint64_t StructureStamp() const { return structureStamp; }
	// The engine's activity at the last change of the own shown flag of this object or of one
	// of its children: what is worked out from those flags, shown or not, holds while it and
	// StructureStamp() stay the same.
	std::uint64_t FlagStamp() const { return flagStamp; }

	// Transform.
	Vec3 LocalPosition() const { return localPosition; }
	void SetLocalPosition(Vec3 position) { localPosition = position; }
	Vec3 WorldPosition() const;
	void SetWorldPosition(Vec3 position);
	Vec3 LocalScale() const { return localScale; }
	void SetLocalScale(Vec3 scale) { localScale = scale; }
	void SetLocalScale(float scale) { localScale = {scale, scale, scale}; }
	Vec3 WorldScale() const;
	Vec3 LocalEuler() const { return localEuler; }
	void SetLocalEuler(Vec3 degrees) { localEuler = degrees; }

	// Components. The "InChildren" searches look at this object first, then depth-first in
	// child order; they and GetComponentInParent() skip hidden objects unless told otherwise.
	template <class T, class... Args>
	T &AddComponent(Args &&...args)
	{
		static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
		auto component = std::make_unique<T>(std::forward<Args>(args)...);
		T &added = *component;
		Attach(std::move(component));
		return added;
	}
	template <class T>
	T *GetComponent() const
	{
		for(const auto &component : components)
			if(T *typed = ComponentAs<T>(component.get()))
				return typed;
		return nullptr;
	}
	template <class T>
	std::vector<T *> GetComponents() const
	{
		std::vector<T *> found;
		ForEachComponent<T>([&found](T &typed) { found.push_back(&typed); });
		return found;
	}
	// Calls visit(T &) on each of this object's components of type T, in order.
	template <class T, class Visit>
	void ForEachComponent(Visit &&visit) const
	{
		for(const auto &component : components)
			if(T *typed = ComponentAs<T>(component.get()))
				visit(*typed);
	}
	template <class T>
	T *GetComponentInChildren(bool includeHidden = false) const
	{
		if(!includeHidden && !shown)
			return nullptr;
		if(T *own = GetComponent<T>())
			return own;
		for(const auto &child : children)
			if(T *found = child->GetComponentInChildren<T>(includeHidden))
				return found;
		return nullptr;
	}
	template <class T>
	std::vector<T *> GetComponentsInChildren(bool includeHidden = false) const
	{
		std::vector<T *> found;
		CollectInChildren(found, includeHidden);
		return found;
	}
	template <class T>
	T *GetComponentInParent(bool includeHidden = false) const
	{
		for(const SceneObject *object = this; object; object = object->parent)
			if(includeHidden || object->shown)
				if(T *found = object->GetComponent<T>())
					return found;
		return nullptr;
	}
	int ComponentCount() const { return static_cast<int>(components.size()); }
	Component &GetComponentAt(int index) const
	{
		if(index < 0 || index >= ComponentCount())
			ThrowNoComponent(index);
		return *components[static_cast<std::size_t>(index)];
	}
	// This object's components that are a T, in order, each with the component it is (which a
	// T that is only an interface cannot tell cheaply). Found once and kept until the object's
	// component list changes, for what is asked again and again of one object (the match's
	// ports on its controller); the list stays valid until then.
	template <class T>
	struct Found {
		T *typed;
		Component *component;
	};
	template <class T>
	const std::vector<Found<T>> &KeptComponents() const
	{
		for(const auto &kept : keptLookups)
			if(kept->type == &typeid(T))
				return static_cast<const KeptLookup<T> &>(*kept).found;
		auto kept = std::make_unique<KeptLookup<T>>();
		for(const auto &component : components)
			if(T *typed = ComponentAs<T>(component.get()))
				kept->found.push_back({typed, component.get()});
		const std::vector<Found<T>> &found = kept->found;
		keptLookups.push_back(std::move(kept));
		return found;
	}

	// Templates: a deep copy of this tree (components through Component::Clone) placed under
	// parent (nullptr: the root of the active scene). Throws std::logic_error when a
	// component cannot be cloned; nothing is created then.
	SceneObject &Clone(SceneObject *parent = nullptr) const;

	// Destruction, deferred to the end of the frame. IsDestroyed() is true from the call on,
	// also for the descendants.
	void Destroy();
	bool IsDestroyed() const;

	// Weak references (Ref.h). The token is made when first asked for: most objects are never
	// referred to.
	std::shared_ptr<const LifeToken> GetLifeToken() const
	{
		if(!token)
			token = std::make_shared<LifeToken>();
		return token;
	}

private:
	friend class Component;
	friend class Engine;
	friend class Scene;
	friend class SceneManager;
	friend class BuiltScene;

	// A lookup KeptComponents() keeps, by the address of its type's record (should a type have
	// two records, it is merely kept twice).
	struct AnyKeptLookup {
		explicit AnyKeptLookup(const std::type_info &type)
			: type(&type)
		{}
		virtual ~AnyKeptLookup() = default;
		const std::type_info *type;
	};
	template <class T>
	struct KeptLookup final : AnyKeptLookup {
		KeptLookup()
			: AnyKeptLookup(typeid(T))
		{}
		std::vector<Found<T>> found;
	};

	void Attach(std::unique_ptr<Component> component);
	// The component list changed: what was found in it is found again when next asked.
	void ComponentsChanged() { keptLookups.clear(); }
	[[noreturn]] void ThrowNoChild(int index) const;
	[[noreturn]] void ThrowNoComponent(int index) const;
	template <class T>
	void CollectInChildren(std::vector<T *> &found, bool includeHidden) const
	{
		if(!includeHidden && !shown)
			return;
		for(const auto &component : components)
			if(T *typed = ComponentAs<T>(component.get()))
				found.push_back(typed);
		for(const auto &child : children)
			child->CollectInChildren(found, includeHidden);
	}

	std::vector<std::unique_ptr<SceneObject>> &Siblings() const;
	std::unique_ptr<SceneObject> DetachFromSiblings();
	std::unique_ptr<SceneObject> CloneTree(CloneMap &map) const;
	bool ComputeShown() const;
	// Brings the shown state of this subtree in line with the flags, running the hooks.
	void UpdateShown();
	// End of frame: hides the subtree, runs OnDestroyed() on it and frees it.
	void DestroyNow();
	void MarkTearingDown();
	void NotifyDestroyed();
	// A change of the make-up of this subtree: the engine's structure version moves on and
	// this object and its ancestors are stamped with it.
	void StampStructure();
	void AbandonRoutines();
	// Update phase: the started, enabled components of the shown subtree that update, in the
	// walk's order, put together from the lists kept since each part of the subtree last changed.
	const std::vector<Component *> &KeptUpdates() const
	{
		if(!keptUpdatesValid)
			FindUpdates();
		return keptUpdates;
	}
	void FindUpdates() const;
	// Something here may now update otherwise (shown or hidden, a component started or enabled,
	// a child made, moved or gone): the lists kept here and above are found again before the
	// next updates, unless this object is hidden and updated nothing before.
	void UpdatesChanged();
	// A component here stopped updating (its Update was the base one): the lists kept here and
	// above are found again when next needed, and the engine's list drops it in place.
	void UpdatesDropped();
	// A component here left the updates or came back to them, and nothing else changed: the
	// lists kept here and above are found again, and no change is noted.
	void UpdatesRegrouped();
	// The lists kept here and above are found again when next needed.
	void ForgetKeptUpdates();

	Engine &engine;
	std::string name;
	std::string layer = "Default";
	SceneObject *parent = nullptr;
	// Set on roots only.
	Scene *scene = nullptr;
	std::vector<std::unique_ptr<SceneObject>> children;
	std::vector<std::unique_ptr<Component>> components;
	mutable std::vector<std::unique_ptr<AnyKeptLookup>> keptLookups;

	bool activeSelf = true;
	bool shown = false;
	// What FindUpdates() found below, while keptUpdatesValid. An object without a valid list
	// has ancestors without one, except below a hidden object, whose list is empty until it is
	// shown again.
	mutable std::vector<Component *> keptUpdates;
	mutable bool keptUpdatesValid = false;
	bool destroyed = false;
	bool tearingDown = false;

	Vec3 localPosition;
	Vec3 localScale{1.f, 1.f, 1.f};
	Vec3 localEuler;

	mutable std::shared_ptr<LifeToken> token;
	std::uint64_t structureStamp = 0;
	std::uint64_t flagStamp = 0;
};

}  // namespace engine
