// SceneLoader.cpp
#include "engine/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneLoaderBuild.h"
#include "engine/SceneLoaderDocument.h"
#include "engine/SceneObject.h"

#include <fstream>
#include <memory>
#include <sstream>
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
	std::string text;
	if(!ReadFile(name, text))
	{
		SceneError::Problem problem;
		problem.file = ScenePath(name).string();
		problem.message = "the scene file cannot be read";
		throw SceneError(name, {std::move(problem)});
	}
	return LoadText(engine, name, text, ScenePath(name).string());
}

std::unique_ptr<Scene> SceneLoader::LoadText(
	Engine &engine, const std::string &name, std::string_view text, const std::string &file) const
{
	std::shared_ptr<const SceneLoaderDocument> document = SceneLoaderDocument::Shared(text, file, name);
	SceneLoaderBuild build(engine, *registry, *document, name, [this, &name](const std::string &included) {
		std::string includedText;
		if(!ReadFile(included, includedText))
			return std::shared_ptr<const SceneLoaderDocument>();
		return SceneLoaderDocument::Shared(includedText, ScenePath(included).string(), name);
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

bool SceneLoader::ReadFile(const std::string &name, std::string &text) const
{
	std::ifstream in(ScenePath(name), std::ios::binary);
	std::ostringstream read;
	if(in)
		read << in.rdbuf();
	if(!in || in.bad())
		return false;
	text = read.str();
	return true;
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
