// SceneLoader.cpp
#include "engine/SceneLoader.h"

#include "engine/BuiltScene.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneLoaderBuild.h"
#include "engine/SceneLoaderDocument.h"
#include "engine/SceneObject.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// The engine's record of its installed loader's content root.
struct InstalledRoot {
	std::filesystem::path path;
};

// The scenes kept by loaders that keep what they build, by registry and scene file.
struct KeptScenes {
	// Guards the map only; the builds in it are const and shared.
	std::mutex mutex;
	// The registry is part of the key, so loaders with different registries never share a build.
	// Shared pointers keep a build alive for a caller still copying it when its entry is replaced.
	std::map<std::pair<const ComponentRegistry *, std::string>, std::shared_ptr<const BuiltScene>> byFile;
};

KeptScenes &Kept()
{
	static KeptScenes kept;
	return kept;
}

}  // namespace

SceneLoader::SceneLoader(std::filesystem::path contentRoot, const ComponentRegistry &registry)
	: contentRoot(std::move(contentRoot))
	, registry(&registry)
{}

std::filesystem::path SceneLoader::ScenePath(const std::string &name) const
{
	// The name "Menu" gives scenes/Menu.json under the content root.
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
		// The line stays 0 and the pointer empty, so the text is just the file and this message.
		problem.message = "the scene file cannot be read";
		throw SceneError(name, {std::move(problem)});
	}
	if(keepBuilt)
		return CopyOfBuilt(engine, name, std::move(document));
	return Build(engine, name, *document);
}

std::shared_ptr<const BuiltScene> SceneLoader::CurrentBuild(
	const std::string &name, const std::shared_ptr<const SceneLoaderDocument> &document) const
{
	KeptScenes &kept = Kept();
	std::shared_ptr<const BuiltScene> built;
	{
		// Held for the lookup alone; the file checks below work on this call's own shared pointer.
		std::lock_guard<std::mutex> lock(kept.mutex);
		if(auto found = kept.byFile.find({registry, document->File()}); found != kept.byFile.end())
			built = found->second;
	}
	// The same parsed documents are the same files, unchanged since (SceneLoaderDocument.h).
	if(!built || built->From().file != document)
		return nullptr;
	try
	{
		// The scene file can be unchanged while a file it includes is not, so each included
		// document is compared as well, by identity.
		for(const auto &[included, parsed] : built->From().included)
			if(SceneLoaderDocument::SharedFile(ScenePath(included), name) != parsed)
				return nullptr;
	}
	catch(const SceneError &)
	{
		// An included file that no longer loads counts as changed, so the kept build is not used.
		return nullptr;
	}
	return built;
}

std::unique_ptr<Scene> SceneLoader::CopyOfBuilt(
	Engine &engine, const std::string &name, std::shared_ptr<const SceneLoaderDocument> document) const
{
	std::shared_ptr<const BuiltScene> built = CurrentBuild(name, document);
	if(!built)
	{
		// The kept scene is built in an engine of its own, which is stored with it, so it does not
		// depend on the caller's engine.
		auto own = std::make_unique<Engine>();
		SceneLoaderBuild build(*own, *registry, *document, name, [this, &name](const std::string &included) {
			return SceneLoaderDocument::SharedFile(ScenePath(included), name);
		});
		std::unique_ptr<Scene> scene = build.Run();
		BuiltScene::Documents from{document, build.IncludedDocuments()};
		built =
			std::make_shared<const BuiltScene>(std::move(own), std::move(scene), *registry, std::move(from));
		KeptScenes &kept = Kept();
		// The build itself runs outside the lock. Two threads may therefore both build the same
		// file; the later entry stays and each copies from its own build. A build that throws
		// leaves the map as it was.
		std::lock_guard<std::mutex> lock(kept.mutex);
		kept.byFile[{registry, document->File()}] = built;
	}
	// Even the first load returns a copy, so the kept scene is never handed out.
	return built->Copy(engine);
}

std::string SceneLoader::SetUpAgain(Engine &engine) const
{
	const std::string name = engine.Scenes().ActiveSceneName();
	if(!keepBuilt)
		return "the loader keeps no built scenes";
	// Without an active scene the name is empty and would lead to the path "scenes/.json", so no
	// file is looked up.
	std::shared_ptr<const SceneLoaderDocument> document =
		name.empty() ? nullptr : SceneLoaderDocument::SharedFile(ScenePath(name), name);
	std::shared_ptr<const BuiltScene> built = document ? CurrentBuild(name, document) : nullptr;
	// Unlike Load, this does not build when nothing current is kept; it returns the reason and
	// leaves the active scene alone.
	if(!built)
		return "no build of scene \"" + name + "\" is kept for its files as they are";
	return engine.Scenes().SetUpActiveAgain([&built](Scene &scene) { return built->Renew(scene); });
}

SceneLoader &SceneLoader::KeepBuiltScenes(bool keep)
{
	keepBuilt = keep;
	return *this;
}

std::unique_ptr<Scene> SceneLoader::LoadText(
	Engine &engine, const std::string &name, std::string_view text, const std::string &file) const
{
	// Always builds afresh, whatever keepBuilt says. Files the text includes are still looked up
	// in the scenes folder.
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
	// The factory holds a copy, so KeepBuiltScenes must be called before Install to affect it. The
	// copy still points to the same registry, which has to outlive the factory.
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
		// The first root with this name decides: if it lacks the template, the result is null and
		// later roots are not searched.
		if(root.GetName() == kTemplatesName)
			return root.Find(name);
	}
	return nullptr;
}

}  // namespace engine
