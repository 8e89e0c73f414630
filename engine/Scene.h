// Scene.h
// A named list of root objects. A scene made by a factory is inactive (its objects are not
// shown, no hooks run) until the SceneManager makes it the active one; the objects kept
// across loads live in a scene of their own that is always active.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Engine;
class SceneObject;

class Scene {
public:
	Scene(Engine &engine, std::string name);
	~Scene();
	Scene(const Scene &) = delete;
	Scene &operator=(const Scene &) = delete;

	const std::string &GetName() const { return name; }
	Engine &GetEngine() const { return engine; }
	bool IsActive() const { return active; }

	// Root objects.
	SceneObject &CreateObject(std::string name);
	int RootCount() const { return static_cast<int>(roots.size()); }
	SceneObject &GetRoot(int index) const;

	// An object by name anywhere in the scene (depth-first, roots in order), or by "root/a/b"
	// path when the text holds a '/'. Hidden objects count only when includeHidden is set.
	SceneObject *Find(std::string_view nameOrPath, bool includeHidden = false) const;

private:
	friend class Engine;
	friend class SceneManager;
	friend class SceneObject;
	friend class BuiltScene;

	void SetActive(bool active);
	// Update phase: adds what each root keeps (SceneObject::KeptUpdates()), roots in order.
	void CollectUpdates(std::vector<Component *> &list) const;
	// Hides every object (routines stop, OnHidden), runs OnDestroyed and frees them.
	void Teardown();
	// The same, leaving the objects in place: the scene is inactive and each object marked
	// destroyed, until it is put back (BuiltScene::Renew) or freed.
	void EndObjects();
	void AbandonRoutines();

	Engine &engine;
	std::string name;
	bool active = false;
	std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace engine
