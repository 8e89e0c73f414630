// SceneLoaderBuild.h
// One run of the scene loader over one parsed file. It first creates every object,
// template and component, then reads every component's fields, so that a reference may
// name any object of the file; each problem is collected with its line and object, and
// Run() throws them together. The scene is built inactive: nothing of it wakes before the
// SceneManager activates it, and a scene that throws is freed without a single hook.
#pragma once

#include "engine/FieldContext.h"
#include "engine/SceneError.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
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
	SceneLoaderBuild(Engine &engine, const ComponentRegistry &registry, const SceneLoaderDocument &document,
		std::string sceneName);
	~SceneLoaderBuild() override;

	// The finished, inactive scene; throws SceneError listing every problem.
	std::unique_ptr<Scene> Run();

	// FieldContext: problems and paths are taken from the object being read.
	void Report(const Site &site, const std::string &message) override;
	SceneObject *Resolve(const std::string &path, std::string &why) override;
	const ComponentRegistry &Registry() const override { return registry; }

private:
	struct PendingFields {
		Component *component;
		const ComponentRegistryEntry *type;
		SceneObject *object;
		const nlohmann::json *fields;
		std::string pointer;
	};

	// The first pass: objects and components.
	void CreateObjects(const nlohmann::json &list, const std::string &pointer, SceneObject *parent);
	void CreateObject(const nlohmann::json &description, const std::string &pointer, SceneObject *parent);
	void ReadObjectKeys(SceneObject &object, const nlohmann::json &description, const std::string &pointer);
	void CreateComponent(SceneObject &object, const nlohmann::json &description, const std::string &pointer);
	// The second pass: field values, references included.
	void ReadFields(const PendingFields &pending);

	Engine &engine;
	const ComponentRegistry &registry;
	const SceneLoaderDocument &document;
	std::string sceneName;
	std::unique_ptr<Scene> scene;
	// The object whose description is being read, for messages and relative paths.
	SceneObject *current = nullptr;
	std::vector<PendingFields> pending;
	std::vector<SceneError::Problem> problems;
};

}  // namespace engine
