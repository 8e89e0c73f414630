// gridiron-gallery.cpp
// Shows one piece of the game by itself, for looking at and for screenshots:
//   gridiron-gallery --list
//   gridiron-gallery --show NAME [--size WIDTHxHEIGHT] [--screenshot FILE --at SECONDS]
// Unhandled failures (a scene that does not load, a routine that fails) end the run with
// exit code 1, so that a broken piece never passes for a picture.
#include "app/Gallery.h"

#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/SceneLoader.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRunOptions.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs one registered piece in an SDL window, or lists the pieces. SdlRunOptions takes its
// arguments first, main then removes --size, and what remains must be exactly --list or --show
// with a name. Show checks the card content, sets up the engine, opens the window, and only then
// builds the piece and runs it. A bad command line gives 2, a failed start or piece 1.
constexpr const char *kUsage =
	"usage: gridiron-gallery --list\n"
	"       gridiron-gallery --show NAME [--size WIDTHxHEIGHT] [--screenshot FILE --at "
	"SECONDS]\n";

int Fail(const std::string &message)
{
	std::fprintf(stderr, "gridiron-gallery: %s\n%s", message.c_str(), kUsage);
	return 2;
}

int List()
{
	for(const gridiron::Gallery::Piece *piece : gridiron::Gallery::Global().Pieces())
		std::printf("%s - %s\n", piece->name.c_str(), piece->description.c_str());
	return 0;
}

// The window size of "--size 1600x1200"; false when the text is no such size.
bool ParseSize(const std::string &text, int &width, int &height)
{
	// For "1600x1200" cross is 4, and stoi must use all 4 characters before it and all 4 after it.
	const std::size_t cross = text.find('x');
	if(cross == std::string::npos)
		return false;
	try
	{
		// stoi stops quietly at the first character it cannot use, so comparing used with the
		// length refuses "16a0x900".
		std::size_t used = 0;
		const int parsedWidth = std::stoi(text.substr(0, cross), &used);
		if(used != cross)
			return false;
		const std::string heightText = text.substr(cross + 1);
		const int parsedHeight = std::stoi(heightText, &used);
		if(used != heightText.size() || parsedWidth < 1 || parsedHeight < 1 || parsedWidth > 8192
			|| parsedHeight > 8192)
			return false;
		// Written only once both numbers have passed, so a refused text leaves the caller's values
		// as they were.
		width = parsedWidth;
		height = parsedHeight;
		return true;
	}
	catch(const std::exception &)
	{
		// stoi throws when there is no number, as in "x900", or when it does not fit an int.
		return false;
	}
}

int Show(const gridiron::Gallery::Piece &piece, const engine::SdlRunOptions &run, int width, int height)
{
	const std::filesystem::path contentRoot = GRIDIRON_CONTENT_DIR;
	if(const std::string fault =
			gridiron::CardContentChecker::StartFault(gridiron::CardContentLoader::Load(contentRoot));
		!fault.empty())
	{
		std::fprintf(stderr, "gridiron-gallery: %s\n", fault.c_str());
		return 1;
	}
	// Declared before the opened app, so it is destroyed after it.
	engine::Engine engine;
	engine.SetThrowOnUnhandledFailure(true);
	engine.SetStore(std::make_unique<engine::MemoryStore>());
	engine::SceneLoader(contentRoot).Install(engine);

	engine::SdlApp::Options options;
	options.title = "gridiron gallery - " + piece.name;
	options.contentRoot = contentRoot;
	options.run = run;
	options.width = width;
	options.height = height;
	engine::SdlApp::OpenResult opened = engine::SdlApp::Open(engine, options);
	if(!opened.app)
		return 1;
	// Covers both building and running, so an exception from either is logged with the piece's
	// name.
	try
	{
		piece.build(engine, contentRoot);
		return opened.app->Run();
	}
	catch(const std::exception &failure)
	{
		engine::Log::Write("gridiron-gallery - the piece \"" + piece.name + "\" failed: " + failure.what());
		return 1;
	}
}

}  // namespace

int main(int argc, char **argv)
{
	engine::SdlRunOptions::ParseResult parsed =
		engine::SdlRunOptions::Parse(engine::SdlRunOptions::Arguments(argc, argv));
	if(!parsed.error.empty())
		return Fail(parsed.error);
	std::vector<std::string> rest = parsed.rest;
	engine::SdlApp::Options defaults;
	int width = defaults.width;
	int height = defaults.height;
	for(std::size_t i = 0; i < rest.size(); ++i)
		if(rest[i] == "--size")
		{
			if(i + 1 >= rest.size() || !ParseSize(rest[i + 1], width, height))
				return Fail("--size needs WIDTHxHEIGHT, e.g. 1600x1200");
			// Removes the option with its value, leaving for example "--show" and a name. Only the
			// first --size is taken; a second stays behind and fails the count below.
			rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i),
				rest.begin() + static_cast<std::ptrdiff_t>(i) + 2);
			break;
		}
	// A screenshot needs a piece, so --list with one falls through to the "unexpected arguments"
	// error.
	if(rest.size() == 1 && rest[0] == "--list" && !parsed.options.screenshot)
		return List();
	if(rest.size() != 2 || rest[0] != "--show")
		return Fail(rest.empty() ? "nothing to do" : "unexpected arguments");
	const gridiron::Gallery::Piece *piece = gridiron::Gallery::Global().Find(rest[1]);
	if(!piece)
		return Fail("no piece is named \"" + rest[1] + "\" (see --list)");
	return Show(*piece, parsed.options, width, height);
}
