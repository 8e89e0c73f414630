// gridiron.cpp
// The game's executable: the preference store, the window and the content's scenes. The
// match table and the start screen are not assembled yet, so for now it opens the window on
// the gallery's test scene and says so.
//   gridiron [--screenshot FILE --at SECONDS]
#include "engine/Engine.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRunOptions.h"

#include <cstdio>
#include <exception>
#include <utility>

int main(int argc, char **argv)
{
	engine::SdlRunOptions::ParseResult parsed =
		engine::SdlRunOptions::Parse(engine::SdlRunOptions::Arguments(argc, argv));
	if(parsed.error.empty() && !parsed.rest.empty())
		parsed.error = "unexpected argument " + parsed.rest.front();
	if(!parsed.error.empty())
	{
		std::fprintf(
			stderr, "gridiron: %s\nusage: gridiron [--screenshot FILE --at SECONDS]\n", parsed.error.c_str());
		return 2;
	}

	engine::FileStore::OpenResult store = engine::FileStore::Open();
	if(!store.store)
		return 1;
	const std::filesystem::path contentRoot = GRIDIRON_CONTENT_DIR;
	engine::Engine engine;
	engine.SetStore(std::move(store.store));
	engine::SceneLoader(contentRoot).Install(engine);

	engine::SdlApp::Options options;
	options.contentRoot = contentRoot;
	// The notices slide in from a distance that mixes window pixels with canvas units; below
	// about 1520 pixels of width they would show before they slide, so open at the canvas's size.
	options.width = 1920;
	options.height = 1200;
	options.run = parsed.options;
	engine::SdlApp::OpenResult opened = engine::SdlApp::Open(engine, options);
	if(!opened.app)
		return 1;
	try
	{
		engine::Log::Write("gridiron - the match table is not built yet; showing the gallery's test scene.");
		engine.Scenes().LoadScene("GalleryTest");
		return opened.app->Run();
	}
	catch(const std::exception &failure)
	{
		engine::Log::Write(std::string("gridiron - stopped by a failure: ") + failure.what());
		return 1;
	}
}
