// Benchmarks of the season model without the table: a whole ten-team season drawn up and
// played to its bowl game with random scores (every standings test runs on each week's last
// result), and one simulated game of the week dealt and played from new on the shipped cards.
// The debug log goes to a sink that drops it, so the figures hold the lines' building but no
// output.
#include "core/CardContentLoader.h"
#include "engine/Log.h"
#include "engine/SeededRandom.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonSchedule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using gridiron::TeamInfo;

struct QuietLog {
	QuietLog()
	{
		previous = engine::Log::SetSink([](std::string_view) {});
	}
	~QuietLog() { engine::Log::SetSink(std::move(previous)); }
	engine::Log::Sink previous;
};

void TenTeamSeason(benchmark::State &state)
{
	QuietLog quiet;
	engine::SeededRandom random(1);
	const std::vector<TeamInfo::Teams> league = TeamInfo::GetActiveTeams();
	for(auto _ : state)
	{
		gridiron::SeasonSchedule season(league, random);
		while(!season.IsSeasonComplete())
		{
			const gridiron::WeeklySchedule &week = season.GetWeeklySchedule(season.currentWeek);
			const std::size_t games = week.weeklyGames.size();
			for(std::size_t g = 0; g < games; ++g)
			{
				const gridiron::ScheduledGame game =
					season.GetWeeklySchedule(season.currentWeek).weeklyGames[g];
				season.SaveResult(game.team1, random.Range(0, 5) * 7, game.team2, random.Range(0, 5) * 7);
			}
		}
		benchmark::DoNotOptimize(season.champion);
	}
}
BENCHMARK(TenTeamSeason)->Unit(benchmark::kMicrosecond);

void SimulatedGameFromNew(benchmark::State &state)
{
	const gridiron::PlayerCardDictionary cards = gridiron::CardContentLoader::MakePlayerCardDictionary(
		gridiron::CardContentLoader::Load(std::filesystem::path(GRIDIRON_SOURCE_DIR) / "content"));
	engine::SeededRandom random(1);
	gridiron::QuicksimWeek week(cards, random);
	for(auto _ : state)
	{
		gridiron::Quicksim game =
			week.CreateNewGame(TeamInfo::Teams::Chicago, TeamInfo::Teams::Denver, false);
		game.PlayGame();
		benchmark::DoNotOptimize(game.team1Score);
	}
}
BENCHMARK(SimulatedGameFromNew)->Unit(benchmark::kMicrosecond);

}  // namespace
