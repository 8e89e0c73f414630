// SimTable.cpp
#include "app/SimTable.h"

#include "core/DeckUIRoot.h"
#include "core/GameControl.h"
#include "engine/Canvas.h"
#include "engine/MemoryStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"

#include <memory>
#include <string_view>
#include <utility>

namespace gridiron {

// Keeps one engine and the match table running in it, and readies both for the next match. The
// constructor and SetUpAgain() both go through Install(), which hands the engine its store, audio
// backend and scene loader. Load() then starts the table and ends in Adopt(), which caches the
// controller and UI pointers the match driver reads. Those pointers are null after SetUpAgain()
// until Load() or Adopt() fills them.
SimTable::SimTable(engine::Random &random, const std::filesystem::path &contentRoot,
	std::unique_ptr<engine::PreferenceStore> store, bool keepBuiltScenes)
	: engine(random)
	, runner(engine)
	, contentRoot(contentRoot)
	, keepBuiltScenes(keepBuiltScenes)
{
	engine.SetThrowOnUnhandledFailure(true);
	Install(std::move(store));
}

void SimTable::Install(std::unique_ptr<engine::PreferenceStore> store)
{
	engine.SetStore(store ? std::move(store) : std::make_unique<engine::MemoryStore>());
	audio = &engine::RecordingAudioBackend::InstallOn(engine);
	engine::SceneLoader(contentRoot).KeepBuiltScenes(keepBuiltScenes).Install(engine);
}

std::string SimTable::SetUpAgain(std::unique_ptr<engine::PreferenceStore> &store)
{
	// The last match may have ended by asking for another scene, held back for this.
	engine.Scenes().CancelPendingLoad();
	// Lifted after the cancel, so that no held request remains to go ahead.
	engine.Scenes().HoldLoads(false);
	control = nullptr;
	uiObject = nullptr;
	uiRoot = nullptr;
	if(std::string why = engine::SceneLoader(contentRoot).KeepBuiltScenes(keepBuiltScenes).SetUpAgain(engine);
		!why.empty())
		return why;
	// Both early returns come before the store is moved, so the caller still owns it and can give
	// it to a fresh table.
	if(!engine.GetScheduler().Waits().empty())
		return "routines of the last match still wait";
	engine.Restart();
	// Restart() starts the services over, so the store, audio and loader go in after it.
	Install(std::move(store));
	return {};
}

void SimTable::Load()
{
	engine.Scenes().LoadScene("GamePlay");
	runner.RunFrames(2);
	Adopt();
}

void SimTable::Adopt()
{
	if(engine.Scenes().ActiveSceneName() != "GamePlay")
		throw std::runtime_error("the GamePlay table did not load");
	engine::SceneObject *object = engine.Scenes().FindObject("GameControl", true);
	control = object ? object->GetComponent<GameControl>() : nullptr;
	if(!control)
		throw std::runtime_error("the GamePlay table has no match controller");
	uiObject = engine.Scenes().FindObject("QZUI", true);
	// Unlike the controller, a missing UI root is no error: both pointers may stay null and users
	// must test them.
	uiRoot = uiObject ? uiObject->GetComponent<DeckUIRoot>() : nullptr;
}

engine::Scene &SimTable::Scene()
{
	return engine.Scenes().ActiveScene();
}

engine::SceneObject &SimTable::Object(const std::string &path)
{
	// A path as the scene file writes it may lead with the root's slash.
	const std::string_view fromRoot = path.starts_with('/') ? std::string_view(path).substr(1) : path;
	// Just one slash is dropped: "/QZUI/A" is looked up as "QZUI/A".
	engine::SceneObject *object = engine.Scenes().FindObject(fromRoot, true);
	if(!object)
		throw std::runtime_error("the table has no " + path);
	return *object;
}

std::vector<const engine::SceneObject *> SimTable::UiRoots()
{
	std::vector<const engine::SceneObject *> roots;
	engine::Scene &scene = Scene();
	for(int i = 0; i < scene.RootCount(); ++i)
		if(scene.GetRoot(i).GetComponent<engine::Canvas>())
			roots.push_back(&scene.GetRoot(i));
	return roots;
}

}  // namespace gridiron
