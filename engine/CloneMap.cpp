// CloneMap.cpp
#include "engine/CloneMap.h"

namespace engine {

CloneMap::CloneMap() = default;

void CloneMap::Reserve(std::size_t objectCount, std::size_t componentCount)
{
	objects.reserve(objectCount);
	components.reserve(componentCount);
	copies.reserve(componentCount);
}

void CloneMap::Add(const SceneObject &original, SceneObject &copy)
{
	objects[&original] = &copy;
}

void CloneMap::Add(const Component &original, Component &copy)
{
	components[&original] = &copy;
	copies.push_back(&copy);
}

SceneObject *CloneMap::Find(const SceneObject *original) const
{
	auto found = objects.find(original);
	return found == objects.end() ? nullptr : found->second;
}

Component *CloneMap::Find(const Component *original) const
{
	auto found = components.find(original);
	return found == components.end() ? nullptr : found->second;
}

}  // namespace engine
