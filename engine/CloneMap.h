// CloneMap.h
// The correspondence between a template's objects and components and their copies, handed
// to Component::RemapReferences() after a clone so that references into the template's own
// tree can be pointed at the copies. References to anything outside the tree stay as they are.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class CloneMap {
public:
	// Recording, during the clone.
	void Add(const SceneObject &original, SceneObject &copy);
	void Add(const Component &original, Component &copy);

	// The copy of an original in the cloned tree, or nullptr.
	SceneObject *Find(const SceneObject *original) const;
	Component *Find(const Component *original) const;

	// The Ref pointed at the copy when its target lies in the cloned tree, else unchanged.
	template <class T>
	Ref<T> Remap(const Ref<T> &ref) const
	{
		T *target = ref.Get();
		if(!target)
			return ref;
		if constexpr(std::is_base_of_v<SceneObject, T>)
		{
			if(SceneObject *copy = Find(static_cast<const SceneObject *>(target)))
				return Ref<T>(static_cast<T *>(copy));
		}
		else
		{
			if(Component *copy = Find(static_cast<const Component *>(target)))
				if(T *typed = dynamic_cast<T *>(copy))
					return Ref<T>(typed);
		}
		return ref;
	}

	// Every component copy, in creation order.
	const std::vector<Component *> &Copies() const { return copies; }

private:
	std::unordered_map<const SceneObject *, SceneObject *> objects;
	std::unordered_map<const Component *, Component *> components;
	std::vector<Component *> copies;
};

}  // namespace engine
