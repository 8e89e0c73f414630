// SimSeasonTest.cpp
// The whole-season driver: the scripted player's way through the start scene's menus to the
// season asked for, and the checks of a season's end, each fault of a season's end refused
// with its reason.
#include "app/SimSeason.h"
#include "app/SimPlayer.h"
#include "app/SimPlayerHook.h"
#include "app/SimPolicy.h"
#include "app/SimTable.h"
#include "app/SimTranscript.h"
#include "core/GameControl.h"
#include "core/GameSettings.h"
#include "engine/SceneObject.h"
#include "engine/SeededRandom.h"
#include "season/SeasonSchedule.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gridiron {
namespace {

using Entries = SimSeason::Entries;
using Game = SimSeason::Game;
using Teams = TeamInfo::Teams;
using WeekType = WeeklySchedule::WeekType;

TEST(SimSeasonTest, TheMenusLaunchANewSeasonOfTheSizeAndTeamAsked)
{
	for(const auto &[team, size] : {std::pair{Teams::Chicago, 8}, std::pair{Teams::Denver, 10}})
	{
		engine::SeededRandom random(3);
		SimTable table(random, GRIDIRON_SOURCE_DIR "/content");
		table.engine.Store().SetInt("showedPrivacyPolicy", 1);
		table.engine.Scenes().LoadScene("Splash");
		table.runner.RunFrames(1);
		std::string error;
		std::optional<SimPolicy> policy = SimPolicy::Parse("leftmost", 1, error);
		ASSERT_TRUE(policy);
		SimTranscript transcript(true);
		SimPlayer::MenuAnswers answers;
		answers.team = team;
		answers.seasonTeamCount = size;
		SimPlayer menus(table.Scene(), *policy, transcript, answers);
		{
			SimPlayerHook hook(table.engine, menus, *policy);
			table.runner.RunUntil(
				[&] { return table.engine.Scenes().ActiveSceneName() == "GamePlay"; }, 60 * 60, "the table");
		}
		EXPECT_TRUE(menus.StartedSeason());
		table.Adopt();
		table.runner.RunUntil([&] { return table.control->seasonSchedule != nullptr; }, 600, "the season");
		const SeasonSchedule &season = *table.control->seasonSchedule;
		ASSERT_EQ(season.teamList.size(), static_cast<std::size_t>(size));
		EXPECT_EQ(season.GetPlayersTeam(), team);
		EXPECT_EQ(table.control->soloMode, GameControl::SoloMode::Season);
		EXPECT_EQ(table.control->GetTeam(GameControl::Players::Player1), team);
	}
}

// The store before a season of two games of Dallas (team 1) and after it, as a sound end
// leaves it.
struct Ending {
	Entries before = {{"showedPrivacyPolicy", 1}, {"StatsGamesWon", 3}, {"StatsTeam1GamesWon", 3},
		{"StatsSeasonsPlayed", 1}, {"StatsTeam1SeasonsPlayed", 1}};
	Entries after = {{"showedPrivacyPolicy", 1}, {"StatsGamesWon", 4}, {"StatsGamesLost", 1},
		{"StatsPointsScored", 31}, {"StatsPointsConceded", 27}, {"StatsSeasonsPlayed", 2},
		{"StatsTeam1GamesWon", 4}, {"StatsTeam1GamesLost", 1}, {"StatsTeam1PointsScored", 31},
		{"StatsTeam1PointsConceded", 27}, {"StatsTeam1SeasonsPlayed", 2}};
	std::vector<Game> games = {{0, WeekType::RegularSeason, Teams::Dallas, Teams::Chicago, false, 21, 7},
		{1, WeekType::RegularSeason, Teams::Dallas, Teams::Denver, true, 10, 20}};
};

TEST(SimSeasonTest, TheEndOfASeasonIsCheckedKeyByKey)
{
	struct Case {
		const char *name;
		std::function<void(Ending &)> change;
		std::string fault;  // empty: the end is sound
	};
	auto bowl = [](Ending &e, int score, int conceded, bool asTeam2) {
		e.games.back() = {6, WeekType::VantorBowl, Teams::Dallas, Teams::Denver, asTeam2, score, conceded};
		e.after["StatsPointsScored"] = e.after["StatsTeam1PointsScored"] = 21 + score;
		e.after["StatsPointsConceded"] = e.after["StatsTeam1PointsConceded"] = 7 + conceded;
		for(const char *word : {"SeasonsFinal", "SeasonsPlayoff"})
			e.after[std::string("Stats") + word] = e.after[std::string("StatsTeam1") + word] = 1;
	};
	const std::vector<Case> cases = {
		{"sound", [](Ending &) {}, ""},
		{"a season key left", [](Ending &e) { e.after["ScheduleCurrentWeek"] = 2; },
			"the key \"ScheduleCurrentWeek\" is still stored after the season's end"},
		{"a game key left", [](Ending &e) { e.after["gameState"] = 3; },
			"the key \"gameState\" is still stored after the season's end"},
		{"a champion marker for a lost season", [](Ending &e) { e.after["Champion"] = 1; },
			"the player's team did not win the final, but \"Champion\" is stored"},
		{"a game not counted", [](Ending &e) { e.after["StatsGamesLost"] = 0; },
			"overall games lost went from 0 to 0, where the season's games make it 1"},
		{"the season not counted for the team", [](Ending &e) { e.after["StatsTeam1SeasonsPlayed"] = 1; },
			"Dallas's seasons played went from 1 to 1, where the season's games make it 2"},
		{"the final won",
			[&](Ending &e) {
				bowl(e, 24, 3, false);
				e.after["StatsSeasonsWon"] = e.after["StatsTeam1SeasonsWon"] = 1;
				e.after["StatsGamesWon"] = e.after["StatsTeam1GamesWon"] = 5;
				e.after["StatsGamesLost"] = e.after["StatsTeam1GamesLost"] = 0;
				e.after["Champion"] = 1;
			},
			""},
		{"the final won without its marker",
			[&](Ending &e) {
				bowl(e, 24, 3, false);
				e.after["StatsSeasonsWon"] = e.after["StatsTeam1SeasonsWon"] = 1;
			},
			"the player's team won the final, but \"Champion\" is not 1"},
		{"a level final goes to the fixture's second team",
			[&](Ending &e) {
				bowl(e, 14, 14, true);
				e.after["StatsSeasonsWon"] = e.after["StatsTeam1SeasonsWon"] = 1;
				e.after["StatsGamesLost"] = e.after["StatsTeam1GamesLost"] = 0;
				e.after["StatsGamesTied"] = e.after["StatsTeam1GamesTied"] = 1;
				e.after["Champion"] = 1;
			},
			""},
		{"a level final lost as the first team",
			[&](Ending &e) {
				bowl(e, 14, 14, false);
				e.after["StatsGamesLost"] = e.after["StatsTeam1GamesLost"] = 0;
				e.after["StatsGamesTied"] = e.after["StatsTeam1GamesTied"] = 1;
			},
			""},
		{"no game", [](Ending &e) { e.games.clear(); }, "no season game was played"},
	};
	for(const Case &c : cases)
	{
		Ending ending;
		c.change(ending);
		const std::optional<std::string> fault =
			SimSeason::CheckEnd(ending.before, ending.after, Teams::Dallas, ending.games);
		EXPECT_EQ(fault.value_or(""), c.fault) << c.name;
	}
}

SimSeason::Settings Season(std::uint64_t seed, int teams, const char *p1)
{
	SimSeason::Settings settings;
	settings.seed = seed;
	settings.teamCount = teams;
	settings.p1 = p1;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	settings.transcript = true;
	return settings;
}

bool Said(const std::vector<std::string> &transcript, const std::string &text)
{
	for(const std::string &line : transcript)
		if(line.find(text) != std::string::npos)
			return true;
	return false;
}

// A whole season and its end; this seed's player goes on to the next game both ways, on the
// table and through the start screen's continue button.
TEST(SimSeasonTest, ASeasonPlaysFromTheStartScreenToItsEnd)
{
	const SimSeason::Result result = SimSeason::Play(Season(4, 4, "random"));
	ASSERT_TRUE(result.passed) << result.reason;
	EXPECT_GE(result.games.size(), 4u);
	EXPECT_TRUE(Said(result.transcript, "press ContinueSeasonDialog NextGameButton"));
	EXPECT_TRUE(Said(result.transcript, "press TitleScreen RightColumn/ResumeSeasonButton"));
	for(std::size_t i = 1; i < result.games.size(); ++i)
		EXPECT_GT(result.games[i].week, result.games[i - 1].week) << "game " << i + 1;
}

// Killed at every game save and resumed from it, the season ends as the uninterrupted one did,
// its end checked. Seed 3 resumes a halftime discard whose moves the player may make before the
// schedule is shown; seed 18 (7 games, some 200 kills) resumes overtime and wins the final, so
// that "Champion" is checked on a real season.
TEST(SimSeasonTest, ASeasonKilledAtEverySaveEndsAsTheUninterruptedOne)
{
	for(std::uint64_t seed : {3, 18})
	{
		SCOPED_TRACE(seed);
		SimSeason::Settings settings = Season(seed, 4, "coach");
#ifdef __SANITIZE_ADDRESS__
		// A child under the sanitizers takes seconds to load its scenes: a kill at every tenth save.
		settings.killEvery = 10;
#endif
		const SimSeason::Result result = SimSeason::PlayKilled(settings);
		EXPECT_TRUE(result.passed) << result.reason;
		EXPECT_GT(result.kills * settings.killEvery, 100);
		if(seed == 18)
		{
			ASSERT_FALSE(result.games.empty());
			const Game &final = result.games.back();
			EXPECT_EQ(final.weekType, WeekType::VantorBowl);
			EXPECT_GT(final.score, final.opponentScore) << "the player's team is champion";
		}
	}
}

TEST(SimSeasonTest, AGameCrossesProcessesAsItWas)
{
	const Game game{7, WeekType::SemiFinal, Teams::Seattle, Teams::Atlanta, true, 17, 24};
	EXPECT_EQ(Game::FromRecord(game.Record()), game);
	EXPECT_EQ(game.Line(), "week 8 (semifinal): Seattle 17, Atlanta 24");
	EXPECT_FALSE(Game::FromRecord("7 2 8"));
}

}  // namespace
}  // namespace gridiron
