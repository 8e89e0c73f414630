// GalleryPiecesSdlTest.cpp
// Gallery pieces show what their descriptions say at the times they give, taken as a person
// takes them (the gridiron-gallery executable, offscreen, at 1920x1080): the field-goal
// result still on screen at 9 s, the halftime draft's scoreboard naming San Francisco, and
// the halftime discards' panel up by 60 s. Each is probed at a point of the part it names.
#include "tests/engine_sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace gridiron::test {
namespace {

using engine::Rgb;

struct Probe {
	const char *piece;
	double at;
	int x;  // pixels from the top-left corner
	int y;
	Rgb expected;
	const char *what;
};

TEST(GalleryPiecesSdlTest, PiecesShowWhatTheySayWhenTheySayIt)
{
	engine::UseHeadlessDrivers();
	const Probe probes[] = {
		{"field-goal-result", 9., 960, 540, {18, 26, 38}, "the result notice's panel"},
		{"draft-halftime", 15., 560, 35, {161, 48, 46}, "San Francisco's name band on the scoreboard"},
		{"draft-discards", 60., 1520, 330, {161, 48, 46}, "the discard panel's team band"},
	};
	for(const Probe &probe : probes)
	{
		// Named by the process too: test trees built side by side run this test at once.
		const std::filesystem::path file =
			std::filesystem::temp_directory_path()
			/ ("gridiron-piece-" + std::to_string(getpid()) + "-" + probe.piece + ".png");
		std::filesystem::remove(file);
		const std::string command = std::string(GRIDIRON_GALLERY) + " --show " + probe.piece
									+ " --size 1920x1080 --at " + std::to_string(probe.at) + " --screenshot "
									+ file.string() + " > /dev/null 2>&1";
		ASSERT_EQ(std::system(command.c_str()), 0) << command;
		SDL_Surface *picture = engine::LoadPicture(file.string());
		ASSERT_NE(picture, nullptr) << file;
		const Rgb seen = engine::SurfacePixel(picture, probe.x, probe.y);
		SDL_FreeSurface(picture);
		EXPECT_TRUE(engine::Near(seen, probe.expected, 6))
			<< probe.piece << ": " << probe.what << " is " << seen;
	}
}

}  // namespace
}  // namespace gridiron::test
