// gridiron-sim.cpp
// The headless match driver: plays seeded matches on the simulated clock, both sides driven
// by a policy through the table's own handlers, and reports each; the last line is always
// "N passed, N failed" and the exit status is 1 when any match failed (2 for a bad command
// line). Match i is played with seed --seed + i, each on the table of the one before set up
// again in place, which plays as a fresh table would (a line on the error stream says why
// when a match needs a fresh table instead). With --season each match is a whole season,
// launched from the start screen, with a line for each of its games.
#include "app/SimMatch.h"
#include "app/SimMatchTable.h"
#include "app/SimOptions.h"
#include "app/SimPolicy.h"
#include "app/SimSeason.h"
#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

// The seasons of the command line, each reported game by game.
int PlaySeasons(const gridiron::SimOptions &options)
{
	using gridiron::SimSeason;
	int passed = 0;
	int failed = 0;
	const std::clock_t cpuStart = std::clock();
	for(int i = 0; i < options.matches; ++i)
	{
		SimSeason::Settings settings;
		settings.seed = options.seed + static_cast<std::uint64_t>(i);
		settings.teamCount = options.season;
		settings.p1 = options.p1;
		settings.p2 = options.p2;
		settings.transcript = options.transcript;
		settings.contentRoot = GRIDIRON_CONTENT_DIR;
		const SimSeason::Result result =
			options.killResume ? SimSeason::PlayKilled(settings) : SimSeason::Play(settings);
		const unsigned long long seed = settings.seed;
		if(options.transcript)
		{
			std::printf("season %d seed %llu\n", i + 1, seed);
			for(const std::string &line : result.transcript)
				std::printf("  %s\n", line.c_str());
		}
		for(const SimSeason::Game &game : result.games)
			std::printf("season %d seed %llu: %s\n", i + 1, seed, game.Line().c_str());
		const std::string kills =
			options.killResume ? ", killed and resumed " + std::to_string(result.kills) + " times" : "";
		if(result.passed)
		{
			++passed;
			std::printf("season %d seed %llu: passed, %s in a %d-team season, %zu games%s\n", i + 1, seed,
				gridiron::TeamInfo::GetTeamDescription(result.team).c_str(), options.season,
				result.games.size(), kills.c_str());
		}
		else
		{
			++failed;
			std::printf("season %d seed %llu: FAILED after %zu games%s: %s\n", i + 1, seed,
				result.games.size(), kills.c_str(), result.reason.c_str());
		}
		std::fflush(stdout);
	}
	const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
	std::printf(
		"seasons: CPU %.1f ms per season\n", options.matches > 0 ? 1000. * cpuSeconds / options.matches : 0.);
	std::printf("%d passed, %d failed\n", passed, failed);
	return failed > 0 ? 1 : 0;
}

}  // namespace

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

	if(options.season != 0)
		return PlaySeasons(options);

	int passed = 0;
	int failed = 0;
	int starsOnly = 0;
	int withInjuries = 0;
	std::map<std::string, int> occurrences;
	gridiron::SimMatchTable tables;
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
		settings.solitaire = options.solitaire;
		settings.contentRoot = GRIDIRON_CONTENT_DIR;
		SimMatch::Result result = SimMatch::Play(settings, tables);
		const unsigned long long seed = settings.seed;
		if(!tables.FreshTableReason().empty())
			std::fprintf(stderr, "gridiron-sim: match %d seed %llu on a fresh table: %s\n", i + 1, seed,
				tables.FreshTableReason().c_str());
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
