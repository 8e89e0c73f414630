// LoadedMatchTable.h
// The GamePlay table exactly as it loads, started, for tests of the scene as a whole and of
// the developer screens: a memory store, the content's loader, two frames run.
#pragma once

#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {

class LoadedMatchTable {
public:
	LoadedMatchTable()
		: runner(engine)
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::SceneLoader(GRIDIRON_SOURCE_DIR "/content").Install(engine);
		engine.Scenes().LoadScene("GamePlay");
		runner.RunFrames(2);
	}

	engine::Scene &Scene() { return engine.Scenes().ActiveScene(); }
	engine::SceneObject &Object(const std::string &path)
	{
		engine::SceneObject *object = Scene().Find(path, true);
		if(!object)
			throw std::runtime_error("the table has no " + path);
		return *object;
	}
	template <class T>
	T &Get(const std::string &path)
	{
		T *component = Object(path).GetComponent<T>();
		if(!component)
			throw std::runtime_error(path + " lacks the component");
		return *component;
	}
	// Every component of type T, hidden ones included.
	template <class T>
	std::vector<T *> All()
	{
		std::vector<T *> found;
		for(int i = 0; i < Scene().RootCount(); ++i)
			for(T *component : Scene().GetRoot(i).GetComponentsInChildren<T>(true))
				found.push_back(component);
		return found;
	}

	engine::LogCapture log;
	engine::Engine engine;
	engine::HeadlessRunner runner;
};

}  // namespace gridiron
