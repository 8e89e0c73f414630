// SceneManager.cpp
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace engine {

// Switches between scenes and holds a second one, kept, whose objects survive the switch.
// LoadScene() just stores a name in pending; ApplyPendingLoad() later takes it, has the factory
// build the scene and swaps it in for active, or merely activates the current scene when
// SetUpActiveAgain() has renewed it. Both scenes are made here, so active and kept can be followed
// without a null check.
SceneManager::SceneManager(Engine &engine)
	: engine(engine)
	, active(std::make_unique<Scene>(engine, ""))
	, kept(std::make_unique<Scene>(engine, "KeptAcrossLoads"))
{
	active->SetActive(true);
	kept->SetActive(true);
}

SceneManager::~SceneManager() = default;

void SceneManager::SetSceneFactory(SceneFactory newFactory)
{
	factory = std::move(newFactory);
}

void SceneManager::LoadScene(std::string name)
{
	pending = std::move(name);
}

SceneObject *SceneManager::FindObject(std::string_view nameOrPath, bool includeHidden) const
{
	if(SceneObject *found = active->Find(nameOrPath, includeHidden))
		return found;
	return kept->Find(nameOrPath, includeHidden);
}

void SceneManager::KeepAcrossLoads(SceneObject &object)
{
	if(object.GetParent())
		object.SetParent(nullptr, true);
	if(object.scene == kept.get())
		return;
	if(!object.scene)
		throw std::logic_error(
			"SceneManager.KeepAcrossLoads() - \"" + object.GetName() + "\" belongs to no scene");
	std::unique_ptr<SceneObject> moved = object.DetachFromSiblings();
	// Rewritten after the detach, since Siblings() picks the list to remove from by the object's
	// current scene.
	moved->scene = kept.get();
	kept->roots.push_back(std::move(moved));
	engine.InvalidateStructure();
	object.UpdateShown();
}

void SceneManager::ApplyPendingLoad()
{
	if(!pending || holdLoads)
		return;
	std::string name = std::move(*pending);
	// Cleared before the factory and the scene's hooks run, so a LoadScene() made by them stays
	// pending instead of being wiped.
	pending.reset();
	engine.NoteActivity();
	if(setUpAgain && name == active->name)
	{
		setUpAgain = false;
		engine.InvalidateStructure();
		active->SetActive(true);
		return;
	}
	setUpAgain = false;
	std::unique_ptr<Scene> next;
	try
	{
		if(!factory)
			throw std::runtime_error("no scene factory is set");
		next = factory(engine, name);
		if(!next)
			throw std::runtime_error("the factory made no scene");
	}
	catch(const std::exception &failure)
	{
		engine.ReportFailure(
			"SceneManager.LoadScene() - scene \"" + name + "\" could not be loaded: " + failure.what());
		return;
	}
	next->name = name;
	// The old scene goes first, so that its objects never meet the new scene's.
	active->Teardown();
	active = std::move(next);
	engine.InvalidateStructure();
	active->SetActive(true);
}

std::string SceneManager::SetUpActiveAgain(const std::function<std::string(Scene &)> &renew)
{
	if(engine.InFrame())
		throw std::logic_error("SceneManager.SetUpActiveAgain() - called within a frame");
	// Cleared before renew runs: if it throws or gives a reason, loading the same name goes
	// through the factory instead of activating a half-restored scene.
	setUpAgain = false;
	active->EndObjects();
	kept->Teardown();
	kept->SetActive(true);
	std::string why = renew(*active);
	setUpAgain = why.empty();
	return why;
}

void SceneManager::AbandonRoutines()
{
	active->AbandonRoutines();
	kept->AbandonRoutines();
}

}  // namespace engine
