// gridiron.cpp
// The game's executable: the preference store, the window and the content's scenes. It opens
// on the start screen, "Splash", whose menus launch the match table.
//   gridiron [--dev] [--screenshot FILE --at SECONDS | --frames N]
// --dev turns on the table's developer test screens; --frames N quits after N presented
// frames, to time the start.
#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"
#include "engine/Engine.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneLoaderDocument.h"
#include "engine/TextureGenerators.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRunOptions.h"
#include "table/CoinTextures.h"
#include "table/DeveloperScreens.h"
#include "table/ResultTextures.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

int main(int argc, char **argv)
{
	engine::SdlRunOptions::ParseResult parsed =
		engine::SdlRunOptions::Parse(engine::SdlRunOptions::Arguments(argc, argv));
	const auto devFlag = std::find(parsed.rest.begin(), parsed.rest.end(), "--dev");
	const bool developer = devFlag != parsed.rest.end();
	if(developer)
		parsed.rest.erase(devFlag);
	if(parsed.error.empty() && !parsed.rest.empty())
		parsed.error = "unexpected argument " + parsed.rest.front();
	if(!parsed.error.empty())
	{
		std::fprintf(stderr,
			"gridiron: %s\nusage: gridiron [--dev] [--screenshot FILE --at SECONDS | --frames N]\n",
			parsed.error.c_str());
		return 2;
	}

	const std::filesystem::path contentRoot = GRIDIRON_CONTENT_DIR;
	if(const std::string fault =
			gridiron::CardContentChecker::StartFault(gridiron::CardContentLoader::Load(contentRoot));
		!fault.empty())
	{
		engine::Log::Write("gridiron - " + fault);
		return 1;
	}
	engine::FileStore::OpenResult store = engine::FileStore::Open();
	if(!store.store)
		return 1;
	engine::Engine engine;
	engine.SetStore(std::move(store.store));
	engine::SceneLoader(contentRoot).Install(engine);
	// A match at a time: parsing its scene again (4-5 ms, behind the please-wait notice) is
	// cheaper than holding the parsed files (about 3 MB at the coin toss) between loads.
	engine::SceneLoaderDocument::KeepParsed(false);
	gridiron::DeveloperScreens::SetOn(engine, developer);
	gridiron::CoinTextures::Register(engine::TextureGenerators::Of(engine));
	gridiron::ResultTextures::Register(engine::TextureGenerators::Of(engine));

	engine::SdlApp::Options options;
	options.contentRoot = contentRoot;
	// The table's canvas size, or the largest window of its shape that the display has room for.
	options.width = 1920;
	options.height = 1200;
	options.fitToDisplay = true;
	options.run = parsed.options;
	engine::SdlApp::OpenResult opened = engine::SdlApp::Open(engine, options);
	if(!opened.app)
		return 1;
	try
	{
		engine.Scenes().LoadScene("Splash");
		engine.Scenes().ApplyPendingLoad();
		// A start scene that failed to load has been reported; an empty window would be all.
		if(engine.Scenes().ActiveSceneName() != "Splash")
			return 1;
		return opened.app->Run();
	}
	catch(const std::exception &failure)
	{
		engine::Log::Write(std::string("gridiron - stopped by a failure: ") + failure.what());
		return 1;
	}
}
