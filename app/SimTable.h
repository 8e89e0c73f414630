// SimTable.h
#pragma once

#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Random;
class RecordingAudioBackend;
class Scene;
}  // namespace engine

namespace gridiron {

class DeckUIRoot;
class GameControl;

// The GamePlay table headless, as the match driver and the tests play it: an engine over the
// draw source it is given, in its strict failure mode, at fixed 1/60 s frames, with the store
// it is given (by default one in memory), the recording audio backend and the content's scene
// loader, which keeps what it builds so that the next table is a copy (SceneLoader.h) unless
// told to build every table from its files. Load() loads the table
// and starts it (two frames), then finds its match controller and its UI root, and throws
// std::runtime_error when the table has no controller.
//
// After a match the same table can be set up again in place for the next one: SetUpAgain()
// starts the engine over as a new one (Engine::Restart: clock, frame count, services) with
// the store it is given, and puts the table back as a new copy of the kept build would be
// (SceneLoader::SetUpAgain), for Load() to start as it starts a loaded one.
class SimTable {
public:
	SimTable(engine::Random &random, const std::filesystem::path &contentRoot,
		std::unique_ptr<engine::PreferenceStore> store = nullptr, bool keepBuiltScenes = true);
	SimTable(const SimTable &) = delete;
	SimTable &operator=(const SimTable &) = delete;

	void Load();
	// Empty when the table is set up again, with the store taken; else why it cannot be, the
	// store left, and the table is to be dropped. Only between frames.
	std::string SetUpAgain(std::unique_ptr<engine::PreferenceStore> &store);
	// Finds the controller and the UI root of the table that is the active scene, loaded by
	// the table itself or by the start scene's menus; throws as Load() does.
	void Adopt();

	engine::Scene &Scene();
	// The object at the path from the scene's roots (hidden ones too), or std::runtime_error.
	// A leading slash is the roots' own, as the scene file writes a reference.
	engine::SceneObject &Object(const std::string &path);
	template <class T>
	T &Get(const std::string &path)
	{
		T *component = Object(path).template GetComponent<T>();
		if(!component)
			throw std::runtime_error(path + " lacks the component");
		return *component;
	}
	// The canvases at the scene's roots: their direct children are the dialogs and notices.
	std::vector<const engine::SceneObject *> UiRoots();

	engine::Engine engine;
	engine::HeadlessRunner runner;
	engine::RecordingAudioBackend *audio = nullptr;
	GameControl *control = nullptr;
	engine::SceneObject *uiObject = nullptr;  // the UI root, "QZUI"
	const DeckUIRoot *uiRoot = nullptr;

private:
	// The engine's parts that a new engine is given: the store, the audio backend, the loader.
	void Install(std::unique_ptr<engine::PreferenceStore> store);

	std::filesystem::path contentRoot;
	bool keepBuiltScenes;
};

}  // namespace gridiron
