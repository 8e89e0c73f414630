// gridiron.cpp
// The game's executable: the preference store, the window and the content's scenes. Until the
// start screen exists it opens the match table, "GamePlay", and the match's set-up plays the
// default game: San Francisco against New England, against the computer.
//   gridiron [--dev] [--screenshot FILE --at SECONDS]
// --dev turns on the table's developer test screens.
#include "engine/Engine.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/TextureGenerators.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlDisplayFit.h"
#include "engine/sdl/SdlRunOptions.h"
#include "match/MatchStart.h"
#include "table/CoinTextures.h"
#include "table/DeveloperScreens.h"
#include "table/ResultTextures.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <tuple>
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
		std::fprintf(stderr, "gridiron: %s\nusage: gridiron [--dev] [--screenshot FILE --at SECONDS]\n",
			parsed.error.c_str());
		return 2;
	}

	engine::FileStore::OpenResult store = engine::FileStore::Open();
	if(!store.store)
		return 1;
	const std::filesystem::path contentRoot = GRIDIRON_CONTENT_DIR;
	engine::Engine engine;
	engine.SetStore(std::move(store.store));
	engine::SceneLoader(contentRoot).Install(engine);
	gridiron::DeveloperScreens::SetOn(engine, developer);
	gridiron::CoinTextures::Register(engine::TextureGenerators::Of(engine));
	gridiron::ResultTextures::Register(engine::TextureGenerators::Of(engine));

	engine::SdlApp::Options options;
	options.contentRoot = contentRoot;
	// The table's canvas size, or the largest window of its shape that the display has room for.
	std::tie(options.width, options.height) = engine::SdlDisplayFit::Fit(1920, 1200);
	options.run = parsed.options;
	engine::SdlApp::OpenResult opened = engine::SdlApp::Open(engine, options);
	if(!opened.app)
		return 1;
	try
	{
		engine.Scenes().LoadScene(gridiron::MatchStart::kMatchSceneName);
		engine.Scenes().ApplyPendingLoad();
		engine::SceneObject *control = engine.Scenes().FindObject("GameControl", true);
		if(!control)
		{
			engine::Log::Write("gridiron - the match table has no GameControl object");
			return 1;
		}
		// The table's own scene may start the match itself; otherwise the match starts here.
		if(!control->GetComponent<gridiron::MatchStart>())
			control->AddComponent<gridiron::MatchStart>();
		return opened.app->Run();
	}
	catch(const std::exception &failure)
	{
		engine::Log::Write(std::string("gridiron - stopped by a failure: ") + failure.what());
		return 1;
	}
}
