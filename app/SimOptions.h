// SimOptions.h
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gridiron {

// The command line of the headless match driver:
//   gridiron-sim [--seed N] [--matches N] [--until halftime|end] [--p1 POLICY] [--p2 POLICY]
//                [--transcript] [--tutorial] [--season 4|6|8|10 [--kill-resume]]
// With --season each of the matches is a whole season of that many teams launched from the
// start screen (the computer played by the coach unless --p2 says otherwise); --kill-resume
// plays it again in processes killed at every game save and resumed, the player's side by the
// coach unless --p1 says otherwise.
// POLICY is leftmost, random, coach or a comma-separated list of card ids; it is checked by
// SimPolicy, not here.
struct SimOptions {
	enum class Until { Halftime, End };

	std::uint64_t seed = 1;
	int matches = 1;
	Until until = Until::End;
	std::string p1 = "leftmost";
	std::string p2 = "leftmost";
	bool transcript = false;
	// The practice match of the start screen's tutorial button, its lessons advanced by Next.
	bool tutorial = false;
	int season = 0;  // the teams of a season, 0 for single matches
	bool killResume = false;

	// The options of the arguments (without the program name); a non-empty error names the
	// first argument that is wrong.
	struct ParseResult;
	static ParseResult Parse(const std::vector<std::string> &arguments);

	static constexpr const char *kUsage =
		"usage: gridiron-sim [--seed N] [--matches N] [--until halftime|end] [--p1 POLICY] [--p2 POLICY] "
		"[--transcript] [--tutorial]\n"
		"                    [--season 4|6|8|10 [--kill-resume]]\n"
		"       POLICY: leftmost, random, coach, or a comma-separated list of card ids\n";
};

struct SimOptions::ParseResult {
	SimOptions options;
	std::string error;
};

}  // namespace gridiron
