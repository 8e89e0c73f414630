// BuiltScene.h
// A scene as the loader built it from its files, never activated, kept so that loading the
// same files again copies its objects and components instead of reading the JSON again. A
// component takes nothing from its scene file but its registered fields, so a copy made new
// by its registered type, given those fields' values and its references pointed into the
// copy, is what a build would give. The scene lives in an engine of its own that nothing
// steps; each copy belongs to the engine it is made for.
//
// For the same reason a copy whose objects have ended (SceneManager::SetUpActiveAgain) can be
// put back in place as a new copy would be: each object of the build takes the place of the
// scene's object of its name among its siblings in order, the scene's objects that take none
// are freed, and each paired object is given the original's own state and new components,
// made by their registered types with the original's field values, trailing components made
// at run time freed. What a copy would be does not depend on what the objects were before.
#pragma once

#include "engine/CloneMap.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class ComponentRegistry;
class ComponentRegistryEntry;
class Engine;
class Scene;
class SceneLoaderDocument;
class SceneObject;

class BuiltScene {
public:
	// The files a scene was built from: its own and each included one by scene name.
	struct Documents {
		std::shared_ptr<const SceneLoaderDocument> file;
		std::vector<std::pair<std::string, std::shared_ptr<const SceneLoaderDocument>>> included;
	};

	// The scene built in the engine, every component of it of a type in the registry; throws
	// std::logic_error when one is not.
	BuiltScene(std::unique_ptr<Engine> engine, std::unique_ptr<Scene> scene,
		const ComponentRegistry &registry, Documents documents);
	~BuiltScene();
	BuiltScene(const BuiltScene &) = delete;
	BuiltScene &operator=(const BuiltScene &) = delete;

	const Documents &From() const { return documents; }
	// A copy of the scene for the engine, inactive, as the loader returns a scene.
	std::unique_ptr<Scene> Copy(Engine &engine) const;
	// Puts an inactive scene whose objects have ended back as a copy (see above). Empty when
	// done; else why it cannot be, the scene unchanged: an object of the build with no object
	// of its name in its place, or components of other types than the build's.
	std::string Renew(Scene &scene) const;

private:
	struct Copying;
	struct Pairing;

	void NoteTypes(const SceneObject &object, const ComponentRegistry &registry);
	// A new component of the type in place of the object's component at index.
	static Component &MakeNew(SceneObject &object, std::size_t index, const ComponentRegistryEntry &type);

	std::unique_ptr<Engine> engine;
	std::unique_ptr<Scene> scene;
	Documents documents;
	// The registered type of every component, in the order the copy meets them: depth-first,
	// an object's own components before its children's; and the objects and components
	// numbered in that order, for the maps of the copies.
	std::vector<const ComponentRegistryEntry *> types;
	CloneMap::Numbering numbering;
};

}  // namespace engine
