// SdlRunOptions.h
// The command-line options every windowed executable shares: "--screenshot FILE --at
// SECONDS" renders on the simulated clock (fixed 1/60 s steps until SECONDS) and writes the
// picture to FILE as a PNG instead of running in real time; "--frames N" quits a real-time
// run after N presented frames (to time the start). Parse() takes these options out of the
// arguments and hands back the rest, in order, for the executable's own options.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SdlRunOptions {
	struct ParseResult;

	static ParseResult Parse(const std::vector<std::string> &arguments);
	static std::vector<std::string> Arguments(int argc, char **argv);

	// Set for a screenshot run.
	std::optional<std::filesystem::path> screenshot;
	// The simulated time of the screenshot, in seconds.
	double at = 0.;
	// Set to quit a real-time run after this many presented frames.
	std::optional<int> frames;
};

struct SdlRunOptions::ParseResult {
	SdlRunOptions options;
	// The arguments these options did not use.
	std::vector<std::string> rest;
	// Why the arguments were refused; empty when they were fine.
	std::string error;
};

}  // namespace engine
