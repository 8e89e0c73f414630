// SavedGameWipeTest.cpp
// The wipe before every save: which keys survive it, with which values, and what a damaged
// kept value comes back as.
#include "saves/SavedGameWipe.h"

#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron {
namespace {

using Entries = engine::PreferenceStore::Entries;

struct WipeCase {
	const char *name;
	Entries before;
	Entries after;
};

class SavedGameWipeTest : public ::testing::TestWithParam<WipeCase> {};

TEST_P(SavedGameWipeTest, KeepsTheSurvivorsAndNothingElse)
{
	engine::LogCapture log;
	engine::MemoryStore store(GetParam().before);
	SavedGameWipe::Run(store);
	EXPECT_EQ(store.Snapshot(), GetParam().after);
	EXPECT_EQ(store.WriteCount(), 0u) << "the wipe never flushes";
}

// The settings every wipe writes back when they were absent.
Entries Defaults(Entries extra = {})
{
	Entries entries{{"rateAppPromptCount", 0}, {"showedPrivacyPolicy", 1}, {"musicVolume", 1.f},
		{"effectsVolume", 1.f}, {"useInjuries", 1}};
	entries.insert(extra.begin(), extra.end());
	return entries;
}

INSTANTIATE_TEST_SUITE_P(Survivors, SavedGameWipeTest,
	::testing::Values(
		// An empty store gains the settings at their defaults; a second wipe changes nothing.
		WipeCase{"EmptyStore", {}, Defaults()}, WipeCase{"AlreadyWiped", Defaults(), Defaults()},
		// The game, the season (with "RunnerUp") and the week go; the settings stay as they were.
		WipeCase{"GameAndSeasonGo",
			{{"gameState", 3}, {"player1Score", 14}, {"ScheduleCurrentWeek", 2}, {"RunnerUp", 4},
				{"QuickSimWeek_GameCount", 1}, {"playDeck_CardCount", 5}, {"musicVolume", 0.25f},
				{"effectsVolume", 0.5f}, {"useInjuries", 0}, {"showedPrivacyPolicy", 0},
				{"rateAppPromptCount", 7}},
			{{"rateAppPromptCount", 7}, {"showedPrivacyPolicy", 0}, {"musicVolume", 0.25f},
				{"effectsVolume", 0.5f}, {"useInjuries", 0}}},
		// Flags come back as 0 or 1.
		WipeCase{"FlagsNormalised", {{"useInjuries", 5}, {"showedPrivacyPolicy", -2}},
			Defaults({{"useInjuries", 1}, {"showedPrivacyPolicy", 1}})},
		// "Champion": a season's team number and a won season's 1 stay, 0 goes.
		WipeCase{"ChampionTeamStays", {{"Champion", 7}}, Defaults({{"Champion", 7}})},
		WipeCase{"ChampionZeroGoes", {{"Champion", 0}}, Defaults()},
		// Career statistics: the game words only once a game is counted, the season words only
		// once a season is; San Francisco's won games are "StatsTeam4GamesWon".
		WipeCase{"CareerStatistics",
			{{"StatsGamesWon", 2}, {"StatsGamesLost", 1}, {"StatsGamesTied", 0}, {"StatsPointsScored", 40},
				{"StatsPointsConceded", 30}, {"StatsSeasonsPlayed", 0}, {"StatsSeasonsWon", 0},
				{"StatsTeam4GamesWon", 2}, {"StatsTeam12SeasonsPlayed", 1}, {"StatsTeam12SeasonsWon", 1}},
			Defaults({{"StatsGamesWon", 2}, {"StatsGamesLost", 1}, {"StatsGamesTied", 0},
				{"StatsPointsScored", 40}, {"StatsPointsConceded", 30}, {"StatsTeam4GamesWon", 2},
				{"StatsTeam4GamesLost", 0}, {"StatsTeam4GamesTied", 0}, {"StatsTeam4PointsScored", 0},
				{"StatsTeam4PointsConceded", 0}, {"StatsTeam12SeasonsPlayed", 1},
				{"StatsTeam12SeasonsWon", 1}, {"StatsTeam12SeasonsFinal", 0},
				{"StatsTeam12SeasonsPlayoff", 0}})},
		WipeCase{"EmptyStatisticsLeaveNoKeys", {{"StatsGamesWon", 0}, {"StatsSeasonsPlayed", 0}}, Defaults()},
		// Out of range, a kept value reads as its default: the others are kept all the same.
		WipeCase{"DamagedKeptValues",
			{{"musicVolume", 7.f}, {"effectsVolume", 3}, {"rateAppPromptCount", -4}, {"Champion", 99},
				{"StatsGamesWon", -1}, {"StatsGamesLost", 3}},
			[] {
				// The review counter is kept as it stands: its reader treats a negative count as 0.
				Entries after = Defaults({{"StatsGamesWon", 0}, {"StatsGamesLost", 3}, {"StatsGamesTied", 0},
					{"StatsPointsScored", 0}, {"StatsPointsConceded", 0}});
				after["rateAppPromptCount"] = -4;
				return after;
			}()},
		// Foreign keys beside and between the kept ones, sharing their bytes, are never read as
		// them: each kept key is found only under its own bytes.
		WipeCase{"ForeignKeysBesideKeptOnes",
			{{"Champio", 1}, {"Champion", 5}, {"Champion_", 2}, {"StatsGamesLos", 4}, {"StatsGamesLost", 2},
				{"StatsGamesLostX", 9}, {"StatsGamesTied", 1}, {"StatsTeam1", 3}, {"StatsTeam10GamesWon", 1},
				{"StatsTeam1GamesWon", 2}, {"StatsTeam1GamesWonX", 8}, {"effectsVolume", 0.5f},
				{"effectsVolumes", 0.1f}, {"useInjuries", 0}, {"useInjuriesZ", 3}, {"zzz", 1}},
			[] {
				Entries after = Defaults({{"Champion", 5}});
				after["effectsVolume"] = 0.5f;
				after["useInjuries"] = 0;
				for(const char *prefix : {"Stats", "StatsTeam10", "StatsTeam1"})
					for(const char *word :
						{"GamesWon", "GamesLost", "GamesTied", "PointsScored", "PointsConceded"})
						after[std::string(prefix) + word] = 0;
				after["StatsGamesLost"] = 2;
				after["StatsGamesTied"] = 1;
				after["StatsTeam10GamesWon"] = 1;
				after["StatsTeam1GamesWon"] = 2;
				return after;
			}()}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(SavedGameWipe, DamagedKeptValuesGiveOneLogLine)
{
	engine::LogCapture log;
	engine::MemoryStore store(
		{{"musicVolume", 7.f}, {"Champion", 99}, {"StatsGamesWon", -1}, {"StatsTeam3SeasonsWon", -2}});
	SavedGameWipe::Run(store);
	std::vector<std::string> lines;
	for(const std::string &line : log.Lines())
		if(line.find("read as their defaults") != std::string::npos)
			lines.push_back(line);
	// The damaged keys in the order they are read: the settings, the records, the champion.
	EXPECT_EQ(
		lines, std::vector<std::string>{"SaveRestoreGame.DeleteAll() - kept values out of range read as "
										"their defaults: \"musicVolume\", \"StatsGamesWon\", "
										"\"StatsTeam3SeasonsWon\", \"Champion\""});
	engine::MemoryStore clean;
	SavedGameWipe::Run(clean);
	for(const std::string &line : log.Lines())
		EXPECT_EQ(line.find("\"useInjuries\""), std::string::npos) << line;
}

}  // namespace
}  // namespace gridiron
