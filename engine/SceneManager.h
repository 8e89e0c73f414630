// SceneManager.h
// The active scene, the objects kept across loads and scene switching. LoadScene() takes
// effect at the end of the frame (the last request of a frame wins): the factory builds the
// new scene whole; only then is the old one torn down and the new one activated, so a scene
// that fails to load leaves the running one untouched (the failure is reported once).
//
// A driver that plays one scene again and again may hold loads, so that leaving the scene ends
// its run with the scene still there, and set the scene up again in place
// (SceneLoader::SetUpAgain) instead of loading a new copy.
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
	// The scene asked for, if any.
	const std::optional<std::string> &PendingLoad() const { return pending; }
	// While loads are held a request stays pending instead of taking effect.
	void HoldLoads(bool hold) { holdLoads = hold; }
	bool HoldsLoads() const { return holdLoads; }
	void CancelPendingLoad() { pending.reset(); }

	// Setting the active scene up again in place: its objects end as a teardown ends them
	// (hidden, their routines stopped, OnHidden and OnDestroyed run) but stay, the objects kept
	// across loads are freed, as a new engine has none, and renew puts the scene back as the
	// factory would make it, or gives the reason it cannot. Put back, the scene waits inactive
	// until LoadScene() of its own name activates it at the end of that frame, as a loaded scene
	// is; one that could not be put back stays inactive, to be dropped. Only between frames.
	std::string SetUpActiveAgain(const std::function<std::string(Scene &)> &renew);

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
	bool holdLoads = false;
	// The active scene was set up again and waits for the load of its name.
	bool setUpAgain = false;
};

}  // namespace engine
