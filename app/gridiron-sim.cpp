// gridiron-sim.cpp
// The headless match driver: plays seeded matches on the simulated clock, both sides driven
// by a policy through the table's own handlers, and reports each; the last line is always
// "N passed, N failed" and the exit status is 1 when any match failed (2 for a bad command
// line). Match i is played with seed --seed + i.
#include "app/SimMatch.h"
#include "app/SimOptions.h"
#include "app/SimPolicy.h"
#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"

#include <cstdio>
#include <ctime>
#include <map>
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
	if(const std::string fault =
			gridiron::CardContentChecker::StartFault(gridiron::CardContentLoader::Load(GRIDIRON_CONTENT_DIR));
		!fault.empty())
	{
		std::fprintf(stderr, "gridiron-sim: %s\n", fault.c_str());
		std::printf("0 passed, 0 failed\n");
		return 1;
	}

	int passed = 0;
	int failed = 0;
	int starsOnly = 0;
	int withInjuries = 0;
	std::map<std::string, int> occurrences;
	const std::clock_t cpuStart = std::clock();
	for(int i = 0; i < options.matches; ++i)
	{
		SimMatch::Settings settings;
		settings.seed = options.seed + static_cast<std::uint64_t>(i);
		settings.until = options.until;
		settings.p1 = options.p1;
		settings.p2 = options.p2;
		settings.transcript = options.transcript;
		settings.tutorial = options.tutorial;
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
		starsOnly += result.starsOnly;
		withInjuries += result.injuries;
		for(const auto &[name, count] : result.occurrences)
			occurrences[name] += count;
		std::fflush(stdout);
	}

	// What the run met, for a reader who wants to know which situations it covered.
	const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
	std::printf("matches: %d stars-only, %d with injuries; CPU %.1f ms per match\n", starsOnly, withInjuries,
		options.matches > 0 ? 1000. * cpuSeconds / options.matches : 0.);
	std::string seen = "seen:";
	for(const auto &[name, count] : occurrences)
		seen += " " + name + " " + std::to_string(count) + ",";
	if(seen.back() == ',')
		seen.pop_back();
	std::printf("%s\n", seen.c_str());
	std::printf("%d passed, %d failed\n", passed, failed);
	return failed > 0 ? 1 : 0;
}
