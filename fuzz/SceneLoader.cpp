// SceneLoader.cpp
// Fuzzes the scene loader with includes: the input is a scene file, then after a zero byte the
// file "Inc" that it may include; it may include the shipped dialogs too ("dialogs/Injury").
// Any text builds a scene or throws the loader's own error, never anything else.
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneError.h"
#include "engine/SceneLoaderBuild.h"
#include "engine/SceneLoaderDocument.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

const std::filesystem::path kScenes = GRIDIRON_SOURCE_DIR "/content/scenes";

std::shared_ptr<const engine::SceneLoaderDocument> Shipped(const std::string &name)
{
	std::ifstream in(kScenes / (name + ".json"), std::ios::binary);
	if(!in)
		return nullptr;
	std::ostringstream text;
	text << in.rdbuf();
	return engine::SceneLoaderDocument::Shared(text.str(), name + ".json", "Fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	static engine::Engine engine;
	const std::string_view input(reinterpret_cast<const char *>(data), size);
	const std::size_t split = input.find('\0');
	const std::string_view scene = input.substr(0, split);
	const std::string included =
		split == std::string_view::npos ? std::string() : std::string(input.substr(split + 1));
	try
	{
		auto document = engine::SceneLoaderDocument::Shared(scene, "Fuzz.json", "Fuzz");
		engine::SceneLoaderBuild build(engine, engine::ComponentRegistry::Global(), *document, "Fuzz",
			[&included](const std::string &name) -> std::shared_ptr<const engine::SceneLoaderDocument> {
				if(name == "Inc")
					return engine::SceneLoaderDocument::Shared(included, "Inc.json", "Fuzz");
				if(name.starts_with("dialogs/") && name.find("..") == std::string::npos)
					return Shipped(name);
				return nullptr;
			});
		build.Run();
	}
	catch(const engine::SceneError &)
	{}
	return 0;
}
