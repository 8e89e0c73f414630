// SceneLoader.cpp
#include "engine/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneLoaderBuild.h"
#include "engine/SceneLoaderDocument.h"
#include "engine/SceneObject.h"

#include <memory>
#include <utility>

namespace engine {

namespace {

// The engine's record of its installed loader's content root.
struct InstalledRoot {
	std::filesystem::path path;
};

}  // namespace

SceneLoader::SceneLoader(std::filesystem::path contentRoot, const ComponentRegistry &registry)
	: contentRoot(std::move(contentRoot))
	, registry(&registry)
{}

std::filesystem::path SceneLoader::ScenePath(const std::string &name) const
{
	return contentRoot / "scenes" / (name + ".json");
}

std::unique_ptr<Scene> SceneLoader::Load(Engine &engine, const std::string &name) const
{
	std::shared_ptr<const SceneLoaderDocument> document =
		SceneLoaderDocument::SharedFile(ScenePath(name), name);
	if(!document)
	{
		SceneError::Problem problem;
		problem.file = ScenePath(name).string();
		problem.message = "the scene file cannot be read";
		throw SceneError(name, {std::move(problem)});
	}
	return Build(engine, name, *document);
}

std::unique_ptr<Scene> SceneLoader::LoadText(
	Engine &engine, const std::string &name, std::string_view text, const std::string &file) const
{
	return Build(engine, name, *SceneLoaderDocument::Shared(text, file, name));
}

std::unique_ptr<Scene> SceneLoader::Build(
	Engine &engine, const std::string &name, const SceneLoaderDocument &document) const
{
	SceneLoaderBuild build(engine, *registry, document, name, [this, &name](const std::string &included) {
		return SceneLoaderDocument::SharedFile(ScenePath(included), name);
	});
	return build.Run();
}

void SceneLoader::Install(Engine &engine) const
{
	SceneLoader loader = *this;
	engine.Scenes().SetSceneFactory(
		[loader](Engine &target, const std::string &name) { return loader.Load(target, name); });
	engine.Service<InstalledRoot>().path = contentRoot;
}

std::filesystem::path SceneLoader::InstalledContentRoot(Engine &engine)
{
	return engine.Service<InstalledRoot>().path;
}

SceneObject *SceneLoader::FindTemplate(const Scene &scene, std::string_view name)
{
	for(int i = 0; i < scene.RootCount(); ++i)
	{
		SceneObject &root = scene.GetRoot(i);
		if(root.GetName() == kTemplatesName)
			return root.Find(name);
	}
	return nullptr;
}

}  // namespace engine
