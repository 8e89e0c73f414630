// SceneManager.h
// The active scene, the objects kept across loads and scene switching. LoadScene() takes
// effect at the end of the frame (the last request of a frame wins): the factory builds the
// new scene whole; only then is the old one torn down and the new one activated, so a scene
// that fails to load leaves the running one untouched (the failure is reported once).
#pragma once

#include "engine/Scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class SceneObject;

class SceneManager {
public:
	// Builds the scene of the given name, or throws (or returns nullptr) when it cannot.
	using SceneFactory = std::function<std::unique_ptr<Scene>(Engine &, const std::string &)>;

	explicit SceneManager(Engine &engine);
	~SceneManager();
	SceneManager(const SceneManager &) = delete;
	SceneManager &operator=(const SceneManager &) = delete;

	// Loading.
	void SetSceneFactory(SceneFactory factory);
	void LoadScene(std::string name);
	bool HasPendingLoad() const { return pending.has_value(); }

	// The active scene (an empty one named "" until the first load) and its name.
	Scene &ActiveScene() const { return *active; }
	const std::string &ActiveSceneName() const { return active->GetName(); }

	// An object by name or path in the active scene, then among the kept objects.
	SceneObject *FindObject(std::string_view nameOrPath, bool includeHidden = false) const;

	// Keeps an object (moved to a root first if it has a parent) alive across loads.
	void KeepAcrossLoads(SceneObject &object);
	Scene &KeptObjects() const { return *kept; }

	// End of frame, called by the engine.
	void ApplyPendingLoad();
	// Engine teardown: drops every routine without resuming anyone.
	void AbandonRoutines();

private:
	Engine &engine;
	SceneFactory factory;
	std::unique_ptr<Scene> active;
	std::unique_ptr<Scene> kept;
	std::optional<std::string> pending;
};

}  // namespace engine
