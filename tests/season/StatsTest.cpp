// StatsTest.cpp
// The career record: its derived texts (games played, the record, the truncated average, 0-0
// before any game), its keys overall and per team, the words written only once a game or a
// season has been counted, absent keys and damaged negative counts read as 0, the reset that
// spares the champion marker, the whole record's round trip, and the statistics dialog's
// fourteen values in label order.
#include "season/Stats.h"
#include "season/PlayerStats.h"
#include "season/PlayerStatsDialog.h"

#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron {
namespace {

using Teams = TeamInfo::Teams;

// The first five constructor values are games won, lost and tied, then points scored and conceded.
// The texts are worked out from them, so no store is needed here.
TEST(StatsTest, TheDerivedTextsTruncateAndNeverDivideByZero)
{
	struct Case {
		Stats stats;
		std::int64_t played;
		const char *record;
		const char *average;
	};
	// The second row has points but no game, so dividing by the games played would fail; the
	// average must read 0-0. In the third, 31 / 2 gives 15 and 7 / 2 gives 3, rounded down. The
	// last adds 2147483647 twice and 2 to get 4294967296, which a 32-bit sum could not hold.
	const Case cases[] = {
		{Stats(), 0, "0-0-0", "0-0"},
		{Stats(0, 0, 0, 31, 12, 0, 0, 0, 0), 0, "0-0-0", "0-0"},
		{Stats(1, 1, 0, 31, 7, 0, 0, 0, 0), 2, "1-1-0", "15-3"},
		{Stats(0, 0, 1, 21, 21, 0, 0, 0, 0), 1, "0-0-1", "21-21"},
		{Stats(2147483647, 2147483647, 2, 0, 0, 0, 0, 0, 0), 4294967296, "2147483647-2147483647-2", "0-0"},
	};
	for(const Case &c : cases)
	{
		EXPECT_EQ(c.stats.GamesPlayed(), c.played) << c.record;
		EXPECT_EQ(c.stats.RecordText(), c.record);
		EXPECT_EQ(c.stats.AverageScoreText(), c.average) << c.record;
	}
}

TEST(StatsTest, TheWordsAreWrittenOnlyOnceAGameOrASeasonHasBeenCounted)
{
	engine::MemoryStore store;
	Stats().Save(store);
	Stats().Save(store, Teams::SanFrancisco);
	EXPECT_TRUE(store.Keys().empty()) << "an empty record leaves its keys absent";

	// The key list is compared in order, here alphabetical. Five games were counted but no season,
	// so the season words must stay absent.
	Stats(3, 1, 1, 70, 50, 0, 0, 0, 0).Save(store, Teams::SanFrancisco);
	EXPECT_EQ(store.Keys(), (std::vector<std::string>{"StatsTeam4GamesLost", "StatsTeam4GamesTied",
								"StatsTeam4GamesWon", "StatsTeam4PointsConceded", "StatsTeam4PointsScored"}));
	EXPECT_EQ(store.GetInt("StatsTeam4GamesWon"), 3);

	// The reverse case: two seasons and no game, so the season words appear and the game words do
	// not.
	Stats(0, 0, 0, 0, 0, 2, 1, 1, 2).Save(store);
	EXPECT_EQ(store.GetInt("StatsSeasonsPlayed"), 2);
	EXPECT_EQ(store.GetInt("StatsSeasonsPlayoff"), 2);
	EXPECT_FALSE(store.HasKey("StatsGamesWon"));
	// None has a number of its own, 12, so it gets a key like a real team.
	EXPECT_EQ(Stats::TeamKey(Teams::None, "SeasonsWon"), "StatsTeam12SeasonsWon");
	EXPECT_EQ(Stats::OverallKey("GamesTied"), "StatsGamesTied");
}

TEST(StatsTest, AbsentKeysReadZeroAndADamagedCountIsReportedAndReadZero)
{
	engine::MemoryStore store;
	store.SetInt("StatsTeam7GamesWon", 4);
	store.SetInt("StatsTeam7GamesLost", -3);
	store.SetFloat("StatsTeam7PointsScored", 9.5f);
	engine::LogCapture log;
	// Starting from nines shows up a field that Restore leaves untouched instead of setting to 0.
	Stats stats(9, 9, 9, 9, 9, 9, 9, 9, 9);
	stats.Restore(store, Teams::GreenBay);
	EXPECT_EQ(stats, Stats(4, 0, 0, 0, 0, 0, 0, 0, 0));
	EXPECT_TRUE(
		log.Contains("Stats.Restore() - StatsTeam7GamesLost holds -3, which no count can be; 0 is taken"));
	Stats overall(1, 1, 1, 1, 1, 1, 1, 1, 1);
	overall.Restore(store);
	EXPECT_EQ(overall, Stats());
}

TEST(StatsTest, TheResetDeletesEveryStatisticsKeyAndLeavesTheRest)
{
	engine::MemoryStore store;
	PlayerStats record;
	record.overallStats = Stats(1, 2, 3, 4, 5, 6, 7, 8, 9);
	// Each team has a different number of wins, so a record restored into the wrong slot would
	// show. Each also has a game and a season, so all nine of its words are written.
	for(int team = 0; team < Stats::kTeamCount; ++team)
		record.singleTeamStats[static_cast<std::size_t>(team)] = Stats(team + 1, 0, 0, 10, 3, 1, 0, 0, 1);
	record.Save(store);
	EXPECT_EQ(store.Keys().size(), 9u + 13u * 9u);
	store.SetInt("Champion", 1);
	store.SetInt("musicVolume", 1);

	PlayerStats read;
	read.Restore(store);
	EXPECT_EQ(read.overallStats, record.overallStats);
	EXPECT_EQ(read.singleTeamStats, record.singleTeamStats);

	PlayerStats::DeleteAll(store);
	EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Champion", "musicVolume"}));
	read.Restore(store);
	EXPECT_EQ(read.overallStats, Stats());
	EXPECT_EQ(read.singleTeamStats.size(), 13u);
}

TEST(StatsTest, TheDialogsValuesFollowItsLabelsOverallFirst)
{
	// Overall, 9 + 4 + 1 is 14 games, 300 / 14 gives 21 and 250 / 14 gives 17. For the team, 31 /
	// 4 gives 7 and 7 / 4 gives 1.
	const Stats overall(9, 4, 1, 300, 250, 2, 1, 1, 2);
	const Stats team(3, 1, 0, 31, 7, 1, 0, 0, 1);
	const PlayerStatsDialog::LabelValues values = PlayerStatsDialog::Values(overall, team);
	const PlayerStatsDialog::LabelValues expected = {
		"14", "9-4-1", "21-17", "2", "1", "1", "2", "4", "3-1-0", "7-1", "1", "0", "0", "1"};
	EXPECT_EQ(values, expected);
}

}  // namespace
}  // namespace gridiron
