// gridiron-sim.cpp
// The headless match driver: plays seeded matches on the simulated clock, both sides driven
// by a policy through the table's own handlers, and reports each; the last line is always
// "N passed, N failed" and the exit status is 1 when any match failed (2 for a bad command
// line). Match i is played with seed --seed + i.
#include "app/SimMatch.h"
#include "app/SimOptions.h"
#include "app/SimPolicy.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
	using gridiron::SimMatch;
	using gridiron::SimOptions;

	const std::vector<std::string> arguments(argv + 1, argv + argc);
	SimOptions::ParseResult parsed = SimOptions::Parse(arguments);
	std::string policyError;
	if(parsed.error.empty())
		for(const std::string &policy : {parsed.options.p1, parsed.options.p2})
			if(!gridiron::SimPolicy::Parse(policy, 0, policyError))
				parsed.error = policyError;
	if(!parsed.error.empty())
	{
		std::fprintf(stderr, "gridiron-sim: %s\n%s", parsed.error.c_str(), SimOptions::kUsage);
		std::printf("0 passed, 0 failed\n");
		return 2;
	}
	const SimOptions &options = parsed.options;

	int passed = 0;
	int failed = 0;
	for(int i = 0; i < options.matches; ++i)
	{
		SimMatch::Settings settings;
		settings.seed = options.seed + static_cast<std::uint64_t>(i);
		settings.until = options.until;
		settings.p1 = options.p1;
		settings.p2 = options.p2;
		settings.transcript = options.transcript;
		settings.contentRoot = GRIDIRON_CONTENT_DIR;
		SimMatch::Result result = SimMatch::Play(settings);
		const unsigned long long seed = settings.seed;
		if(options.transcript)
		{
			std::printf("match %d seed %llu\n", i + 1, seed);
			for(const std::string &line : result.transcript)
				std::printf("  %s\n", line.c_str());
		}
		if(result.passed)
		{
			++passed;
			std::printf("match %d seed %llu: passed, %d-%d after %lld frames\n", i + 1, seed,
				result.player1Score, result.player2Score, static_cast<long long>(result.frames));
		}
		else
		{
			++failed;
			std::printf("match %d seed %llu: FAILED after %lld frames: %s\n", i + 1, seed,
				static_cast<long long>(result.frames), result.reason.c_str());
		}
		std::fflush(stdout);
	}
	std::printf("%d passed, %d failed\n", passed, failed);
	return failed > 0 ? 1 : 0;
}
