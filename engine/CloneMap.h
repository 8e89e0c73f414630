// CloneMap.h
// The correspondence between a template's objects and components and their copies, handed
// to Component::RemapReferences() after a clone so that references into the template's own
// tree can be pointed at the copies. References to anything outside the tree stay as they are.
// A map lives for one clone: its entries are carved out of one buffer that it frees at once,
// so that a clone of a whole table does not pay an allocation and a free for each of them.
// A tree copied again and again (a kept build) is numbered once instead, and the maps of its
// copies only list each copy in its place by number.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class CloneMap {
public:
	// A tree's originals numbered in the order they are added, objects and components apart.
	// Kept by whoever keeps the tree, unchanged, as long as the tree stands.
	class Numbering {
	public:
		void Add(const SceneObject &original) { objects.emplace(&original, objects.size()); }
		void Add(const Component &original) { components.emplace(&original, components.size()); }
		std::size_t ObjectCount() const { return objects.size(); }
		std::size_t ComponentCount() const { return components.size(); }

	private:
		friend class CloneMap;

		std::unordered_map<const SceneObject *, std::size_t> objects;
		std::unordered_map<const Component *, std::size_t> components;
	};

	CloneMap();
	// The map of a copy of a numbered tree, whose copies are added in the numbering's order.
	explicit CloneMap(const Numbering &numbering);
	CloneMap(const CloneMap &) = delete;
	CloneMap &operator=(const CloneMap &) = delete;

	// Room for a clone of this many objects and components, made before recording them.
	void Reserve(std::size_t objectCount, std::size_t componentCount);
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
				if(T *typed = ComponentAs<T>(copy))
					return Ref<T>(typed);
		}
		return ref;
	}

	// Every component copy, in creation order.
	const std::pmr::vector<Component *> &Copies() const { return copies; }

private:
	// Enough for a card or a dialog without asking the heap.
	std::array<std::byte, 4096> firstBuffer;
	std::pmr::monotonic_buffer_resource entries{firstBuffer.data(), firstBuffer.size()};
	// Either the numbering with the copies by number, or the entries of each.
	const Numbering *numbering = nullptr;
	std::pmr::vector<SceneObject *> objectCopies{&entries};
	std::pmr::unordered_map<const SceneObject *, SceneObject *> objects{&entries};
	std::pmr::unordered_map<const Component *, Component *> components{&entries};
	std::pmr::vector<Component *> copies{&entries};
};

}  // namespace engine
