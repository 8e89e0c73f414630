// SeasonSaveTest.cpp
// The saved season and the week's simulated games as stored keys: the exact key strings of a
// fixture season, a round trip that gives back the same season and week, and stored seasons
// that are refused whole, leaving the season object as it was.
#include "../season/SeasonFixture.h"

#include "core/CardContentLoader.h"
#include "core/PlayerCardDictionary.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/SeededRandom.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace gridiron {
namespace {

using namespace seasontest;

// Gives the keys as a set, so the comparison in the test below is about which keys exist and not
// about the order Keys() lists them in.
std::set<std::string> KeySet(const engine::PreferenceStore &store)
{
	// The list is held in one variable because both iterators must come from the same vector.
	const std::vector<std::string> keys = store.Keys();
	return {keys.begin(), keys.end()};
}

TEST(SeasonSave, FixtureSeasonHasTheStoredKeys)
{
	engine::LogCapture log;
	engine::MemoryStore store;
	SeasonSchedule season = OrderedSeason(4);
	season.Save(store);
	EXPECT_EQ(store.WriteCount(), 1u) << "the season's save flushes";

	// A new season stores the counts of its clinched and knocked-out lists but no entries for
	// them, and it stores the champion and runner-up keys before anyone has won. These 14 keys do
	// not depend on the weeks.
	std::set<std::string> expected = {"ScheduleCurrentWeek", "ScheduleLastWeekOfSeason",
		"ScheduleFinalPlayoffSpot", "ScheduleTeamCount", "ScheduleTeam0", "ScheduleTeam1", "ScheduleTeam2",
		"ScheduleTeam3", "ScheduleWeeklyScheduleCount", "FirstPlaceClinchTeam", "PlayoffClinchedTeamsCount",
		"KnockedOutTeamsCount", "Champion", "RunnerUp"};
	// Six regular-season weeks of two games each.
	for(int w = 0; w < 6; ++w)
	{
		// A week's own values and its games stand under two different prefixes,
		// "ScheduleWeeklySchedule0..." and "ScheduleWeek0Game0...". Six weeks give 6 * 2 + 6 * 2 *
		// 5 = 72 keys, 86 with the ones above.
		expected.insert("ScheduleWeeklySchedule" + std::to_string(w) + "WeeklyGamesCount");
		expected.insert("ScheduleWeeklySchedule" + std::to_string(w) + "WeekType");
		for(int g = 0; g < 2; ++g)
			for(const char *word : {"team1", "team2", "gamePlayed", "team1Score", "team2Score"})
				expected.insert("ScheduleWeek" + std::to_string(w) + "Game" + std::to_string(g) + word);
	}
	// Set equality works both ways: a key added to the save fails here just as a lost one does.
	EXPECT_EQ(KeySet(store), expected);
	// The last game's key written out whole, so the pattern is also pinned without the loop that
	// builds it. Weeks and games count from 0.
	EXPECT_TRUE(store.HasKey("ScheduleWeek5Game1team2Score"));
	EXPECT_EQ(store.GetInt("ScheduleLastWeekOfSeason"), 6);
	EXPECT_EQ(store.GetInt("ScheduleTeam0"), static_cast<int>(Teams::Dallas));
}

// A season part-way through, with clinches and knock-outs, saved and read back.
TEST(SeasonSave, RoundTripGivesTheSameSeason)
{
	engine::LogCapture log;
	SeasonSchedule season = OrderedSeason(6);
	PlayRegularSeasonByRank(season, League(6));
	// With no team knocked out, the two lists would compare equal while empty and show nothing
	// about how their entries are stored.
	ASSERT_FALSE(season.knockedOutTeams.empty());
	engine::MemoryStore store;
	season.Save(store);
	// An empty string means the store is acceptable. Asking before Restore makes a failure print
	// its reason instead of a bare false.
	ASSERT_EQ(SeasonSchedule::SavedRefusal(store), "");
	SeasonSchedule back;
	ASSERT_TRUE(back.Restore(store));
	EXPECT_EQ(back.currentWeek, season.currentWeek);
	EXPECT_EQ(back.teamList, season.teamList);
	EXPECT_EQ(back.lastWeekOfSeason, season.lastWeekOfSeason);
	EXPECT_EQ(back.finalPlayOffSpot, season.finalPlayOffSpot);
	EXPECT_EQ(back.firstPlaceClinchTeam, season.firstPlaceClinchTeam);
	EXPECT_EQ(back.playoffClinchedTeams, season.playoffClinchedTeams);
	EXPECT_EQ(back.knockedOutTeams, season.knockedOutTeams);
	EXPECT_EQ(back.champion, season.champion);
	EXPECT_EQ(back.runnerUp, season.runnerUp);
	// This and the size check in the loop stop the test on a difference, because the code after
	// them indexes both seasons with the same numbers.
	ASSERT_EQ(back.GetScheduleLength(), season.GetScheduleLength());
	for(int w = 0; w < season.GetScheduleLength(); ++w)
	{
		const WeeklySchedule &a = season.GetWeeklySchedule(w);
		const WeeklySchedule &b = back.GetWeeklySchedule(w);
		EXPECT_EQ(a.weekType, b.weekType);
		ASSERT_EQ(a.weeklyGames.size(), b.weeklyGames.size());
		for(std::size_t g = 0; g < a.weeklyGames.size(); ++g)
		{
			EXPECT_EQ(a.weeklyGames[g].team1, b.weeklyGames[g].team1);
			EXPECT_EQ(a.weeklyGames[g].team2, b.weeklyGames[g].team2);
			EXPECT_EQ(a.weeklyGames[g].gamePlayed, b.weeklyGames[g].gamePlayed);
			EXPECT_EQ(a.weeklyGames[g].team1Score, b.weeklyGames[g].team1Score);
			EXPECT_EQ(a.weeklyGames[g].team2Score, b.weeklyGames[g].team2Score);
		}
	}
	// The standings are computed from the weeks, so they agree too.
	EXPECT_EQ(back.GetTeamPosition(Teams::Dallas), season.GetTeamPosition(Teams::Dallas));
}

// A season saved into one store after every result, as a match saves at each save point,
// holds what a first save of the same season holds: through the weeks, the clinches, the
// playoff weeks as they are added and the bowl game.
TEST(SeasonSave, SavedAgainAfterEveryResultHoldsWhatAFirstSaveHolds)
{
	engine::LogCapture log;
	SeasonSchedule season = OrderedSeason(6);
	const std::vector<Teams> ranking = League(6);
	engine::MemoryStore kept;
	int saves = 0;
	while(!season.IsSeasonComplete())
	{
		// A copy, not a reference: the season gains its playoff weeks while results are recorded,
		// and a growing list may move the games being looped over.
		const std::vector<ScheduledGame> games = season.GetWeeklySchedule(season.currentWeek).weeklyGames;
		for(const ScheduledGame &game : games)
		{
			// The team that stands earlier in the ranking wins, 14 to 10 or 21 to 3. No game is
			// level, so the ranking alone decides the season.
			const bool firstWins = std::find(ranking.begin(), ranking.end(), game.team1)
								   < std::find(ranking.begin(), ranking.end(), game.team2);
			season.SaveResult(game.team1, firstWins ? 14 : 3, game.team2, firstWins ? 10 : 21);
			// The store is emptied, but the season object has saved before. If Save left out what
			// it had already written once, those keys would be absent here.
			kept.DeleteAll();
			season.Save(kept);
			++saves;

			// Built field by field instead of copied whole, so nothing the season may remember
			// from earlier saves comes along. A new stored field has to be copied here too, or the
			// two stores will differ once it leaves its default.
			SeasonSchedule first;
			first.weeklySchedules = season.weeklySchedules;
			first.currentWeek = season.currentWeek;
			first.teamList = season.teamList;
			first.lastWeekOfSeason = season.lastWeekOfSeason;
			first.finalPlayOffSpot = season.finalPlayOffSpot;
			first.firstPlaceClinchTeam = season.firstPlaceClinchTeam;
			first.playoffClinchedTeams = season.playoffClinchedTeams;
			first.knockedOutTeams = season.knockedOutTeams;
			first.champion = season.champion;
			first.runnerUp = season.runnerUp;
			engine::MemoryStore fresh;
			first.Save(fresh);
			ASSERT_EQ(kept.Snapshot(), fresh.Snapshot()) << "after result " << saves;
		}
	}
	// These show that the loop really passed through added playoff weeks and knock-outs. The
	// ranking's first team wins each of its games, so it must end as champion.
	EXPECT_GT(season.GetScheduleLength(), season.lastWeekOfSeason);
	EXPECT_FALSE(season.knockedOutTeams.empty());
	EXPECT_EQ(kept.GetInt("Champion"), static_cast<int>(ranking.front()));
}

// One change to an otherwise valid stored season. The refusal only has to contain reasonPart, so
// the wording around it is free to change.
struct Damage {
	const char *name;
	std::function<void(engine::PreferenceStore &)> apply;
	const char *reasonPart;
};

class SeasonDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SeasonDamage, IsRefusedWholeAndChangesNothing)
{
	engine::LogCapture log;
	engine::MemoryStore store;
	// The stored season has eight teams and the one restored into has four, so even a partly
	// applied restore would show in the team list or the number of weeks.
	SeasonSchedule saved = OrderedSeason(8);
	saved.Save(store);
	GetParam().apply(store);
	const std::string refusal = SeasonSchedule::SavedRefusal(store);
	EXPECT_NE(refusal.find(GetParam().reasonPart), std::string::npos) << refusal;
	SeasonSchedule untouched = OrderedSeason(4);
	EXPECT_FALSE(untouched.Restore(store));
	EXPECT_EQ(untouched.teamList, League(4));
	EXPECT_EQ(untouched.GetScheduleLength(), 6);
}

// Some cases rest on the eight-team season: "TruncatedWeek" needs a third game in a week, which
// four teams would not have. In "RealWhereIntegerBelongs" the number 8 is right and only its type
// is wrong.
INSTANTIATE_TEST_SUITE_P(Corpus, SeasonDamage,
	::testing::Values(
		Damage{"SevenTeams", [](auto &s) { s.SetInt("ScheduleTeamCount", 7); }, "4, 6, 8 or 10"},
		Damage{"TeamOutsideLeague", [](auto &s) { s.SetInt("ScheduleTeam3", 5); }, "\"ScheduleTeam3\""},
		Damage{"TeamListedTwice", [](auto &s) { s.SetInt("ScheduleTeam3", s.GetInt("ScheduleTeam2")); },
			"listed twice"},
		Damage{
			"WeekPastTheSeason", [](auto &s) { s.SetInt("ScheduleCurrentWeek", 40); }, "ScheduleCurrentWeek"},
		Damage{"TooManyWeeks", [](auto &s) { s.SetInt("ScheduleWeeklyScheduleCount", 30); },
			"ScheduleWeeklyScheduleCount"},
		Damage{"BadWeekType", [](auto &s) { s.SetInt("ScheduleWeeklySchedule2WeekType", 9); }, "WeekType"},
		Damage{
			"FixtureOutsideLeague", [](auto &s) { s.SetInt("ScheduleWeek1Game0team1", 12); }, "Game0team1"},
		Damage{"TruncatedWeek", [](auto &s) { s.DeleteKey("ScheduleWeek3Game2team2Score"); }, "is missing"},
		Damage{"RealWhereIntegerBelongs", [](auto &s) { s.SetFloat("ScheduleTeamCount", 8.f); }, "a real"},
		Damage{"TooManyKnockedOut", [](auto &s) { s.SetInt("KnockedOutTeamsCount", 100); },
			"KnockedOutTeamsCount"},
		Damage{"ChampionOutsideLeague", [](auto &s) { s.SetInt("Champion", 5); }, "\"Champion\""}),
	[](const auto &info) { return std::string(info.param.name); });

class QuicksimWeekSave : public ::testing::Test {
protected:
	QuicksimWeekSave()
		: content(CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content"))
		, cards(CardContentLoader::MakePlayerCardDictionary(content))
		, random(7)
		, week(cards, random)
	{
		week.AddGame(Teams::Dallas, Teams::Chicago, false);
		week.AddGame(Teams::GreenBay, Teams::Denver, true);
		// Thirteen rounds stop well short of the 42 steps of a full game, so the week is saved in
		// mid-play. Another seed or number of rounds could catch game 0 just after a drive was
		// cleared, and its first discard key, expected below, would be absent.
		for(int i = 0; i < 13; ++i)
			week.StepAllGames();
	}
	// The teams of the two games, against which a saved week is checked. Inside the fixture this
	// hides the League(count) used by the season tests above.
	std::vector<Teams> League() const
	{
		return {Teams::Dallas, Teams::Chicago, Teams::GreenBay, Teams::Denver};
	}

	// Members are initialised in the order declared here, whatever the constructor's list says:
	// cards needs content, and week needs cards and random, so week must stay last.
	engine::LogCapture log;
	CardContent content;
	PlayerCardDictionary cards;
	engine::SeededRandom random;
	QuicksimWeek week;
};

TEST_F(QuicksimWeekSave, StoredKeysAndRoundTrip)
{
	engine::MemoryStore store;
	week.Save(store);
	EXPECT_EQ(store.GetInt("QuickSimWeek_GameCount"), 2);
	// Card counts are stored under "Team1Deck" with a capital and the cards themselves under
	// "team1Deck" without. Both spellings are part of the stored form, and evening them out would
	// change the keys.
	for(const char *key : {"QuickSim1_team1Score", "QuickSim1_team2Score", "QuickSim1_team1FieldPosition",
			"QuickSim1_team2FieldPosition", "QuickSim1_half", "QuickSim1_cardsPlayed", "QuickSim1_playoff",
			"QuickSim1_team1", "QuickSim1_team2", "QuickSim1_Team1Deck_CardCount",
			"QuickSim1_Team2Deck_CardCount", "QuickSim1_Team1Hand_CardCount", "QuickSim1_Team2Hand_CardCount",
			"QuickSim1_Team1InPlayDiscards_CardCount", "QuickSim1_Team2InPlayDiscards_CardCount",
			"QuickSim0_team1Deck_Card0", "QuickSim0_team1InPlayDiscards_Card0"})
		EXPECT_TRUE(store.HasKey(key)) << key;
	EXPECT_EQ(store.GetInt("QuickSim1_playoff"), 1);
	for(const std::string &key : store.Keys())
		EXPECT_TRUE(key.starts_with("QuickSim")) << key;
	ASSERT_EQ(QuicksimWeek::SavedRefusal(store, League(), cards), "");

	// The receiving week has another seed and already holds a game between other teams. Restore
	// must replace that game, not add to it: two games are expected afterwards, not three.
	engine::SeededRandom otherDraw(99);
	QuicksimWeek back(cards, otherDraw);
	back.AddGame(Teams::Seattle, Teams::Atlanta, false);
	back.Restore(store);
	ASSERT_EQ(back.gameList.size(), 2u);
	for(std::size_t i = 0; i < 2; ++i)
	{
		const Quicksim &a = week.gameList[i];
		const Quicksim &b = back.gameList[i];
		EXPECT_EQ(a.team1, b.team1);
		EXPECT_EQ(a.team2, b.team2);
		EXPECT_EQ(a.team1Score, b.team1Score);
		EXPECT_EQ(a.team2Score, b.team2Score);
		EXPECT_EQ(a.team1FieldPosition, b.team1FieldPosition);
		EXPECT_EQ(a.team2FieldPosition, b.team2FieldPosition);
		EXPECT_EQ(a.half, b.half);
		EXPECT_EQ(a.cardsPlayed, b.cardsPlayed);
		EXPECT_EQ(a.playoff, b.playoff);
		// The card lists are compared in order, which matters because a hand is played from the
		// front.
		EXPECT_EQ(a.team1Deck, b.team1Deck);
		EXPECT_EQ(a.team2Deck, b.team2Deck);
		EXPECT_EQ(a.team1Hand, b.team1Hand);
		EXPECT_EQ(a.team2Hand, b.team2Hand);
		EXPECT_EQ(a.team1InPlayDiscards, b.team1InPlayDiscards);
		EXPECT_EQ(a.team2InPlayDiscards, b.team2InPlayDiscards);
	}
}

TEST_F(QuicksimWeekSave, DamagedWeeksAreRefused)
{
	// Each entry pairs a change with a part of the expected refusal. Seattle is a real team but
	// not one of this league's four, and a half of 0 is refused because halves count from 1.
	const std::vector<std::pair<std::function<void(engine::PreferenceStore &)>, const char *>> corpus = {
		{[](auto &s) { s.SetInt("QuickSimWeek_GameCount", 3); }, "QuickSimWeek_GameCount"},
		{[](auto &s) { s.SetInt("QuickSim0_team2", static_cast<int>(Teams::Seattle)); },
			"outside the saved league"},
		{[](auto &s) { s.SetInt("QuickSim1_team1Deck_Card0", 100000); }, "which no card bears"},
		{[](auto &s) { s.SetInt("QuickSim0_Team2Hand_CardCount", 5000); }, "_Team2Hand_CardCount"},
		{[](auto &s) { s.SetInt("QuickSim0_half", 0); }, "_half"},
		{[](auto &s) { s.DeleteKey("QuickSim1_cardsPlayed"); }, "is missing"},
	};
	for(const auto &[apply, reasonPart] : corpus)
	{
		// A new store for each entry keeps one change from hiding the next.
		engine::MemoryStore store;
		week.Save(store);
		apply(store);
		const std::string refusal = QuicksimWeek::SavedRefusal(store, League(), cards);
		EXPECT_NE(refusal.find(reasonPart), std::string::npos) << refusal;
	}
}

}  // namespace
}  // namespace gridiron
