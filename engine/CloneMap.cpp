// CloneMap.cpp
#include "engine/CloneMap.h"

#include <cassert>

namespace engine {

namespace {

// The copy of the original numbered in the map, or nullptr.
template <class T, class Numbers, class Copies>
T *CopyByNumber(const T *original, const Numbers &numbers, const Copies &copies)
{
	auto found = numbers.find(original);
	// The numbering covers the whole tree while the copies are still being added, so a number past
	// the end means an original not copied yet.
	return found == numbers.end() || found->second >= copies.size() ? nullptr : copies[found->second];
}

}  // namespace

CloneMap::CloneMap() = default;

// Only the address is kept, so the numbering must outlive the map.
CloneMap::CloneMap(const Numbering &numbering)
	: numbering(&numbering)
{}

// Growing later would still be correct, but the monotonic buffer does not reuse the blocks that
// outgrown arrays leave behind.
void CloneMap::Reserve(std::size_t objectCount, std::size_t componentCount)
{
	if(numbering)
		objectCopies.reserve(objectCount);
	else
	{
		objects.reserve(objectCount);
		components.reserve(componentCount);
	}
	copies.reserve(componentCount);
}

void CloneMap::Add(const SceneObject &original, SceneObject &copy)
{
	if(numbering)
	{
		// The number doubles as the index: the original numbered 2 must be the third one added, or
		// Find() returns another object's copy.
		assert(numbering->objects.at(&original) == objectCopies.size());
		objectCopies.push_back(&copy);
	}
	else
		objects[&original] = &copy;
}

void CloneMap::Add(const Component &original, Component &copy)
{
	if(numbering)
		assert(numbering->components.at(&original) == copies.size());
	else
		components[&original] = &copy;
	// Filled in both modes, as it serves Copies() and, with a numbering, the lookup by number.
	copies.push_back(&copy);
}

SceneObject *CloneMap::Find(const SceneObject *original) const
{
	if(numbering)
		return CopyByNumber(original, numbering->objects, objectCopies);
	auto found = objects.find(original);
	return found == objects.end() ? nullptr : found->second;
}

Component *CloneMap::Find(const Component *original) const
{
	if(numbering)
		return CopyByNumber(original, numbering->components, copies);
	auto found = components.find(original);
	return found == components.end() ? nullptr : found->second;
}

}  // namespace engine
