// SceneLoader.h
// Scenes as content: LoadScene("Splash") builds the scene from <content root>/scenes/Splash.json
// once the loader is installed as the SceneManager's factory. A scene file is one object:
//
//   {"objects": [{"name": "Table", "shown": true, "position": [0, 0, 0], "scale": 1,
//                 "euler": [0, 0, 0], "layer": "Cards",
//                 "components": [{"type": "Deck", "enabled": true, "fields": {"childDeck": "../Hand"}}],
//                 "children": [...]}],
//    "templates": [{"name": "Card", ...}]}
//
// Every key but an object's "name" and a component's "type" may be left out. Templates are
// objects outside the scene's tree: they live, hidden, under the root "Templates" (a name
// the scene's own roots may not take) and are cloned at run time. References are paths of
// object names: "/Table/Deck" (or "Table/Deck") from the scene's roots, templates under
// "/Templates/"; "./Face" and "../Deck" from the object that holds the component; null for
// none. The fields' value kinds are those of FieldCodec.h; a handler binding is
// {"object": path, "component": type name, "handler": name}.
//
// An entry {"include": "dialogs/Scoreboard", "objects": ["Canvas/Scoreboard"]} in any list
// of objects brings the named objects of that scene file, with all its templates, into this
// one in the entry's place; their paths resolve as if written here, except that a path into
// an included object follows it to its new place. The entry may add "shown" (for each included
// object) and "fields" (for every included component that has such a field and leaves it
// out), e.g. "fields": {"gameControl": "/GameControl"} (see SceneLoaderBuild.h).
//
// A file with any problem (bad JSON, an unresolved path, an unknown component type, field
// or handler, a value of the wrong kind) throws one SceneError that lists them all, and
// nothing of that scene ever becomes active.
//
// A loader told to keep what it builds (KeepBuiltScenes) keeps each scene it built from files,
// per process, and loads it again, while its files are unchanged, as a copy (BuiltScene.h):
// for the match driver and tests, which load one table thousands of times. The window game
// loads a table now and then and keeps nothing.
#pragma once

#include "engine/ComponentRegistry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class BuiltScene;
class Engine;
class Scene;
class SceneLoaderDocument;
class SceneObject;

class SceneLoader {
public:
	// The root under which the templates live.
	static constexpr std::string_view kTemplatesName = "Templates";

	explicit SceneLoader(
		std::filesystem::path contentRoot, const ComponentRegistry &registry = ComponentRegistry::Global());

	// Loading: the scene is returned inactive; both throw SceneError.
	std::filesystem::path ScenePath(const std::string &name) const;
	std::unique_ptr<Scene> Load(Engine &engine, const std::string &name) const;
	// For text that is not in a file; file names the text in messages.
	std::unique_ptr<Scene> LoadText(
		Engine &engine, const std::string &name, std::string_view text, const std::string &file) const;

	// Whether scenes built from files are kept for loading again as copies.
	SceneLoader &KeepBuiltScenes(bool keep = true);
	// Sets the engine's active scene up again in place as a new copy of its kept build would be
	// (SceneManager::SetUpActiveAgain, BuiltScene::Renew), for LoadScene() of its name to
	// activate. Empty when done; else why not: this loader keeps no builds, none is kept for
	// the scene's files as they are now, or the scene no longer pairs with its build (it is
	// then left inactive, to be dropped with its engine).
	std::string SetUpAgain(Engine &engine) const;

	// Makes a copy of this loader the engine's scene factory.
	void Install(Engine &engine) const;
	// The content root of the loader installed on the engine; empty when none is.
	static std::filesystem::path InstalledContentRoot(Engine &engine);

	// A template of a loaded scene by name (or by path below the templates), or nullptr.
	static SceneObject *FindTemplate(const Scene &scene, std::string_view name);

private:
	std::unique_ptr<Scene> Build(
		Engine &engine, const std::string &name, const SceneLoaderDocument &document) const;
	// The kept build of these very files, or nullptr.
	std::shared_ptr<const BuiltScene> CurrentBuild(
		const std::string &name, const std::shared_ptr<const SceneLoaderDocument> &document) const;
	// The scene from its parsed file: a copy of the kept build of these very files, else
	// built, in an engine of its own, and kept.
	std::unique_ptr<Scene> CopyOfBuilt(
		Engine &engine, const std::string &name, std::shared_ptr<const SceneLoaderDocument> document) const;

	std::filesystem::path contentRoot;
	const ComponentRegistry *registry;
	bool keepBuilt = false;
};

}  // namespace engine
