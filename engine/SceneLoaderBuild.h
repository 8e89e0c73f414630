// SceneLoaderBuild.h
// One run of the scene loader over one parsed file. It first creates every object,
// template and component, then reads every component's fields, so that a reference may
// name any object of the file; each problem is collected with its line and object, and
// Run() throws them together. The scene is built inactive: nothing of it wakes before the
// SceneManager activates it, and a scene that throws is freed without a single hook.
//
// An entry {"include": "dialogs/Scoreboard", "objects": ["Canvas/Scoreboard"]} in any list
// of objects puts the named objects of another scene file, with all that file's templates,
// in its place. Their absolute paths that lead into an included object lead to where it now
// stands; any other path resolves in the scene being built, as if written there. Problems
// inside an included file carry that file's name and line. The entry's "shown" shows or
// hides every included object in place of its own setting. Its "fields" (e.g.
// {"gameControl": "/GameControl"}) go to every component of the included objects that has
// such a field and does not set it itself; they are read as written in the including file.
//
// Objects may stand kMaxObjectDepth levels deep, included ones counted where they now stand,
// so that building, which follows the tree, never runs deeper than that. A failure of the
// build itself (memory, a component that throws) becomes a problem at the object being read.
#pragma once

#include "engine/FieldContext.h"
#include "engine/SceneError.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

class SceneLoaderBuild : public FieldContext {
public:
	// The parsed file of a scene by name, for includes; nullptr when it cannot be read. It
	// may throw the SceneError of a file that is not JSON.
	using DocumentSource = std::function<std::shared_ptr<const SceneLoaderDocument>(const std::string &name)>;

	static constexpr int kMaxObjectDepth = 128;

	SceneLoaderBuild(Engine &engine, const ComponentRegistry &registry, const SceneLoaderDocument &document,
		std::string sceneName, DocumentSource source = {});
	~SceneLoaderBuild() override;

	// The finished, inactive scene; throws SceneError listing every problem.
	std::unique_ptr<Scene> Run();
	// The files the build included, by scene name, in the order it read them.
	std::vector<std::pair<std::string, std::shared_ptr<const SceneLoaderDocument>>> IncludedDocuments() const;

	// FieldContext: problems and paths are taken from the object being read.
	void Report(const Site &site, const std::string &message) override;
	SceneObject *Resolve(const std::string &path, std::string &why) override;
	const ComponentRegistry &Registry() const override { return registry; }

private:
	std::unique_ptr<Scene> Build();
	// Each problem's line, found in its file all at once.
	void FindLines();

	// One file's part in the scene: the file read itself, or an include entry's file with
	// where its included objects now stand (by their path in that file) and the file that
	// included it.
	struct Inclusion {
		const SceneLoaderDocument *document;
		std::string sceneName;
		const Inclusion *outer = nullptr;
		std::vector<std::pair<std::string, SceneObject *>> placed;
	};
	struct PendingFields {
		Component *component;
		const ComponentRegistryEntry *type;
		SceneObject *object;
		const nlohmann::json *fields;
		std::string pointer;
		const Inclusion *within;
		// Values an include gives all its components: only the fields a type has and its own
		// description leaves out.
		bool shared = false;
		const nlohmann::json *ownFields = nullptr;
	};
	struct CreatedComponent {
		Component *component;
		const ComponentRegistryEntry *type;
		SceneObject *object;
		const nlohmann::json *ownFields;
	};

	// The first pass: objects and components.
	void CreateObjects(const nlohmann::json &list, const std::string &pointer, SceneObject *parent);
	SceneObject *CreateObject(
		const nlohmann::json &description, const std::string &pointer, SceneObject *parent);
	SceneObject *CreateObjectWithin(
		const nlohmann::json &description, const std::string &pointer, SceneObject *parent);
	void Include(const nlohmann::json &entry, const std::string &pointer, SceneObject *parent);
	// The description of the object at a path of names in a file's objects, and its pointer.
	static bool FindDescription(const nlohmann::json &root, const std::string &path,
		const nlohmann::json *&description, std::string &pointer);
	// An included file by scene name, read and its templates brought once per build; nullptr,
	// reported, when it cannot be read.
	Inclusion *Included(const std::string &name, const std::string &pointer);
	SceneObject &TemplatesHolder();
	void ReadObjectKeys(SceneObject &object, const nlohmann::json &description, const std::string &pointer);
	void CreateComponent(SceneObject &object, const nlohmann::json &description, const std::string &pointer);
	// The second pass: field values, references included.
	void ReadFields(const PendingFields &pending);
	// A path walked from an object (nullptr: the scene above its roots).
	SceneObject *Walk(SceneObject *at, std::string_view rest, std::string &why) const;

	Engine &engine;
	const ComponentRegistry &registry;
	const SceneLoaderDocument &document;
	std::string sceneName;
	DocumentSource source;
	std::unique_ptr<Scene> scene;
	// The file whose description is being read; every inclusion of this build.
	const Inclusion *within = nullptr;
	std::vector<std::unique_ptr<Inclusion>> inclusions;
	// Included files by scene name (nullptr: unreadable).
	std::map<std::string, Inclusion *> includedFiles;
	std::vector<std::shared_ptr<const SceneLoaderDocument>> includedDocuments;
	std::vector<const Inclusion *> templatesToBring;
	// The object whose description is being read, for messages and relative paths, and how
	// deep it stands; the pointer of the innermost description a failure of the build passed.
	SceneObject *current = nullptr;
	int depth = 0;
	std::string failedAt;
	Site fieldSite;
	std::vector<PendingFields> pending;
	std::vector<CreatedComponent> created;
	std::vector<SceneError::Problem> problems;
	// The file of each problem whose line is still to be found, else nullptr.
	std::vector<const SceneLoaderDocument *> problemDocuments;
};

}  // namespace engine
