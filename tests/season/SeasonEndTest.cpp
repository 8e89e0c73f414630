// SeasonEndTest.cpp
// The end of a season game on the loaded table: the result and the week's other games recorded
// with the erase in one write, the clinch notices in order with their sounds, the standings or
// the schedule, the knocked-out notice, the scoreboard sent off, the career statistics counted
// and shown label by label (a bell, three blinks in 0.6 s and a rest of 0.2 s for each value
// that changes), then the season's end or the question of the next game, whose yes sets the
// next game up on the same table.
#include "SeasonFixture.h"
#include "tests/match/MatchTestTable.h"

#include "core/GameSettings.h"
#include "core/TeamDeck.h"
#include "engine/Button.h"
#include "engine/MemoryStore.h"
#include "engine/SeededRandom.h"
#include "engine/Text.h"
#include "match/MatchTutorial.h"
#include "saves/SavedGameCheck.h"
#include "season/PlayerStatsDialog.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonMatch.h"
#include "season/SeasonSchedule.h"
#include "season/Stats.h"
#include "table/CoinFlipHeadsTails.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {
namespace {

using namespace seasontest;
using Players = GameControl::Players;
using Sounds = SoundAudio::Sounds;

constexpr const char *kStandings = "QZUI/StandingsDialog";
constexpr const char *kViewer = "QZUI/ScheduleViewerDialog";
constexpr const char *kStats = "QZUI/PlayerStatsDialog";
constexpr const char *kQuestion = "QZUI/ContinueSeasonDialog";

// The week's other games recorded as the ranking has them (the better team 7-0), so that a
// test knows what the week decides.
void RankTheSimulatedGames(QuicksimWeek &week, const std::vector<Teams> &ranking)
{
	auto rank = [&](Teams team) { return std::find(ranking.begin(), ranking.end(), team) - ranking.begin(); };
	for(Quicksim &game : week.gameList)
	{
		const bool first = rank(game.team1) < rank(game.team2);
		game.team1Score = first ? 7 : 0;
		game.team2Score = first ? 0 : 7;
	}
}

// A season of four at the week whose loss, the other games going by the ranking, knocks
// Dallas out.
const std::vector<Teams> kDallasLast = {
	Teams::NewEngland, Teams::Philadelphia, Teams::SanFrancisco, Teams::Dallas};
SeasonSchedule KnockOutWeek()
{
	SeasonSchedule season = OrderedSeason(4);
	for(;;)
	{
		SeasonSchedule next = season;
		PlayWeekByRank(next, kDallasLast);
		if(next.IsTeamKnockedOut(Teams::Dallas))
			return season;
		season = next;
	}
}

// A season game of Dallas at its end: the season saved in the store and restored onto the
// table, this week's opponent across, the week's other games set up, the final score given.
class SeasonGameEnd : public ::testing::Test {
protected:
	void Prepare(const SeasonSchedule &season, int dallasScore, int opponentScore,
		const std::vector<Teams> &simulatedRanking = {})
	{
		engine::PreferenceStore &store = table.engine.Store();
		store.SetInt("showedPrivacyPolicy", 1);
		season.Save(store);
		store.Flush();
		SeasonMatch &match = *control.GetObject().GetComponent<SeasonMatch>();
		ASSERT_TRUE(match.RestoreSeason());
		settings = &table.Scene().CreateObject("GameSettings").AddComponent<GameSettings>();
		control.gameSettings = settings;
		control.soloMode = GameControl::SoloMode::Season;
		control.gameType = GameControl::GameType::SoloVsAI;
		const Teams opponent = match.Schedule()->GetOpponent(Teams::Dallas);
		dynamic_cast<TeamDeck &>(*control.player1Deck).SetTeam(Teams::Dallas, false, false);
		dynamic_cast<TeamDeck &>(*control.player2Deck).SetTeam(opponent, false, false);
		match.SetupQuicksims();
		if(!simulatedRanking.empty())
			RankTheSimulatedGames(*match.Week(), simulatedRanking);
		control.player1Score = dallasScore;
		control.player2Score = opponentScore;
		control.gameState = GameControl::GameStates::GameOver;
		writesBefore = store.WriteCount();
		// Who showed what, in order, and when each statistics label changed.
		frameHook = table.engine.AddFrameHook(engine::FramePhase::Input, [this](double) { Watch(); });
		end = table.Start(control.DoEndOfGameProcessing(), "GameControl.DoEndOfGameProcessing");
	}
	void TearDown() override
	{
		if(frameHook)
			table.engine.RemoveFrameHook(frameHook);
	}

	void Watch()
	{
		if(!table.Scene().Find("QZUI", true))
			return;  // the start scene, once loaded
		scoreboardShown = table.Object("TableCanvas/Scoreboard").IsActiveSelf();
		for(const char *name :
			{"ClinchFirstNotify", "ClinchPlayoffNotify", "ClinchVantorBowlNotify", "KnockedOutNotify",
				"StandingsDialog", "ScheduleViewerDialog", "PlayerStatsDialog", "ContinueSeasonDialog"})
		{
			const bool shown = table.Scene().Find(std::string("QZUI/") + name, true)->IsActiveSelf();
			if(shown && !showing[name])
				shownInOrder.push_back(name);
			showing[name] = shown;
		}
		if(!table.Object(kStats).IsActiveSelf())
			return;
		const auto &dialog = table.Get<PlayerStatsDialog>(kStats);
		const std::array<engine::Text *, PlayerStatsDialog::kLabelCount> labels = {
			dialog.gamesPlayedTxt.Get(), dialog.recordTxt.Get(), dialog.aveScoreTxt.Get(),
			dialog.seasonsPlayedTxt.Get(), dialog.seasonsWonTxt.Get(), dialog.seasonsReachedFinalTxt.Get(),
			dialog.seasonreachedPlayoffsTxt.Get(), dialog.teamGamesPlayedTxt.Get(),
			dialog.teamRecordTxt.Get(), dialog.teamAveScoreTxt.Get(), dialog.teamSeasonsPlayedTxt.Get(),
			dialog.teamSeasonsWonTxt.Get(), dialog.teamSeasonsReachedFinalTxt.Get(),
			dialog.teamSeasonreachedPlayoffsTxt.Get()};
		if(labelTexts.empty())
		{
			statsShownAt = table.engine.Now();
			for(engine::Text *label : labels)
				labelTexts.push_back(label->text);
		}
		for(std::size_t i = 0; i < labels.size(); ++i)
			if(labels[i]->text != labelTexts[i])
			{
				labelTexts[i] = labels[i]->text;
				changes.push_back({i, table.engine.Now()});
			}
	}

	// Closes what the end shows, as a player would, until it has ended.
	void Close(const std::string &dialog)
	{
		table.RunUntil([&] { return table.Object(dialog).IsActiveSelf() || end.IsDone(); }, dialog);
		ASSERT_TRUE(table.Object(dialog).IsActiveSelf()) << dialog << " was never shown";
		ASSERT_TRUE(table.Get<engine::Button>(dialog + "/CloseButton").Press());
	}
	void CloseStatistics()
	{
		table.RunUntil([&] { return table.Object(kStats).IsActiveSelf(); }, "the statistics");
		// Closed once every label is moved: 14 changes at most, 0.8 s each.
		table.runner.RunFor(14 * 0.8 + 0.5);
		bells = table.SoundCount(Sounds::Bell);  // the table is gone once the start scene loads
		ASSERT_TRUE(table.Get<engine::Button>(std::string(kStats) + "/CloseButton").Press());
	}
	void Answer(const char *button)
	{
		table.RunUntil([&] { return table.Object(kQuestion).IsActiveSelf(); }, "the question");
		table.runner.RunFor(1.);
		ASSERT_TRUE(table.Get<engine::Button>(std::string(kQuestion) + "/" + button).Press());
	}
	// The end, and the start scene's load that it may ask for at the end of its frame, which
	// takes the table (and its controller) down.
	void RunToTheEnd()
	{
		table.RunUntil([&] { return end.IsDone(); }, "the end of the match");
		table.runner.RunFrames(1);
	}

	Stats StoredOverall() const
	{
		Stats stats;
		stats.Restore(table.engine.Store());
		return stats;
	}
	Stats StoredDallas() const
	{
		Stats stats;
		stats.Restore(table.engine.Store(), Teams::Dallas);
		return stats;
	}
	// The season's sounds asked for, in order (they have no clips to record).
	std::vector<std::string> Sounded() const
	{
		const std::string prefix = "SeasonMatch.EndOfSeasonGame() - playing ";
		std::vector<std::string> sounds;
		for(const std::string &line : table.log.Lines())
			if(line.rfind(prefix, 0) == 0)
				sounds.push_back(line.substr(prefix.size()));
		return sounds;
	}
	int Lines(const std::string &part) const
	{
		return static_cast<int>(std::count_if(table.log.Lines().begin(), table.log.Lines().end(),
			[&](const std::string &line) { return line.find(part) != std::string::npos; }));
	}

	MatchTestTable table{MatchTestTable::AsLoaded(false)};
	GameControl &control = *table.control;
	GameSettings *settings = nullptr;
	engine::RoutineHandle end;
	std::uint64_t writesBefore = 0;
	int frameHook = 0;
	std::vector<std::string> shownInOrder;
	std::map<std::string, bool> showing;
	std::vector<std::string> labelTexts;
	double statsShownAt = -1.;
	bool scoreboardShown = true;  // as the table last showed it
	int bells = 0;                // rung while the statistics were up
	struct Change {
		std::size_t label;
		double at;
	};
	std::vector<Change> changes;
};

// A level regular-season game: a tie and both scores counted, no season; the standings, the
// scoreboard sent off, the statistics label by label, and the question; its no returns to the
// start scene with the season saved and the week moved on.
TEST_F(SeasonGameEnd, ATiedWeekIsCountedAsATieAndTheSeasonGoesOn)
{
	Prepare(OrderedSeason(4), 21, 21);
	Close(kStandings);
	CloseStatistics();
	Answer("QuitButton");
	RunToTheEnd();

	const Stats overall = StoredOverall();
	EXPECT_EQ(overall, Stats(0, 0, 1, 21, 21, 0, 0, 0, 0));
	EXPECT_EQ(StoredDallas(), overall);
	EXPECT_FALSE(table.engine.Store().HasKey("StatsSeasonsPlayed"));
	EXPECT_EQ(shownInOrder,
		(std::vector<std::string>{"StandingsDialog", "PlayerStatsDialog", "ContinueSeasonDialog"}));
	EXPECT_FALSE(scoreboardShown);
	EXPECT_EQ(table.scenesLoaded, std::vector<std::string>{"Splash"});

	// The season was recorded, the whole week of it, and is saved.
	SeasonSchedule saved;
	ASSERT_TRUE(saved.Restore(table.engine.Store()));
	EXPECT_EQ(saved.currentWeek, 1);
	for(const ScheduledGame &game : saved.GetWeeklySchedule(0).weeklyGames)
		EXPECT_TRUE(game.gamePlayed);
	const ScheduledGame *own = saved.GetWeeklySchedule(0).FindGame(Teams::Dallas);
	ASSERT_NE(own, nullptr);
	EXPECT_EQ(own->team1Score, 21);
	EXPECT_EQ(own->team2Score, 21);
	EXPECT_FALSE(table.engine.Store().HasKey("gameState"));

	// The labels that change, in label order, each 0.8 s after the last; the unchanged ones
	// pass at once. A bell for each.
	std::vector<std::size_t> order;
	for(const Change &change : changes)
		order.push_back(change.label);
	EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 7, 8, 9}));
	const double frame = engine::HeadlessRunner::kDefaultFrameTime;
	ASSERT_EQ(changes.size(), 6u);
	EXPECT_NEAR(changes[0].at - statsShownAt, 0.6, 2 * frame);
	for(std::size_t i = 1; i < changes.size(); ++i)
		EXPECT_NEAR(changes[i].at - changes[i - 1].at, 0.8, 2 * frame) << i;
	EXPECT_EQ(bells, 6);
	EXPECT_EQ(labelTexts[1], "0-0-1");
	EXPECT_EQ(labelTexts[2], "21-21");
}

// The bowl game won: the season's end sound, the schedule (the playoffs have started), a
// whole season counted with its title, the champion marker set, the season erased.
TEST_F(SeasonGameEnd, AFinalWonCountsTheSeasonAndItsTitle)
{
	const std::vector<Teams> ranking = League(4);
	SeasonSchedule season = OrderedSeason(4);
	PlayRegularSeasonByRank(season, ranking);
	while(!season.IsVantorBowlWeek(season.currentWeek))
		PlayWeekByRank(season, ranking);
	Prepare(season, 28, 14, ranking);
	Close(kViewer);
	CloseStatistics();
	RunToTheEnd();

	EXPECT_EQ(StoredOverall(), Stats(1, 0, 0, 28, 14, 1, 1, 1, 1));
	EXPECT_EQ(StoredDallas(), StoredOverall());
	EXPECT_EQ(table.engine.Store().GetInt("Champion"), 1);
	EXPECT_FALSE(SeasonSchedule::SaveExists(table.engine.Store()));
	EXPECT_EQ(Sounded(), std::vector<std::string>{"WonFinal"});
	EXPECT_EQ(shownInOrder, (std::vector<std::string>{"ScheduleViewerDialog", "PlayerStatsDialog"}));
	EXPECT_TRUE(scoreboardShown) << "in the playoffs the scoreboard stays";
	EXPECT_EQ(table.scenesLoaded, std::vector<std::string>{"Splash"});
	// On disk: the stats and the erase in one write after the record's.
	EXPECT_EQ(table.engine.Store().WriteCount(), writesBefore + 2);
}

// Eliminated in a regular-season week: the standings, then the missed-playoffs notice and its
// sound, the scoreboard sent off, a season played counted without a playoff place, the marker
// deleted, the season erased.
TEST_F(SeasonGameEnd, AnEliminationCountsASeasonPlayedAndEndsTheSeason)
{
	table.engine.Store().SetInt("Champion", 1);
	Prepare(KnockOutWeek(), 3, 10, kDallasLast);
	Close(kStandings);
	CloseStatistics();
	RunToTheEnd();

	EXPECT_EQ(StoredOverall(), Stats(0, 1, 0, 3, 10, 1, 0, 0, 0));
	EXPECT_EQ(StoredDallas(), StoredOverall());
	EXPECT_FALSE(table.engine.Store().HasKey("Champion"));
	EXPECT_FALSE(SeasonSchedule::SaveExists(table.engine.Store()));
	EXPECT_EQ(Sounded(), std::vector<std::string>{"NoPlayoffs"});
	EXPECT_EQ(
		shownInOrder, (std::vector<std::string>{"StandingsDialog", "KnockedOutNotify", "PlayerStatsDialog"}));
	EXPECT_FALSE(scoreboardShown);
	EXPECT_EQ(table.scenesLoaded, std::vector<std::string>{"Splash"});
}

// A season of n teams at the week where Dallas's win (the other games going by league order)
// turns what it held into what the test asks; earlier weeks have drawn winners.
SeasonSchedule FindDecidingWeek(
	int n, const std::function<bool(const SeasonSchedule &, const SeasonSchedule &)> &test)
{
	const std::vector<Teams> order = League(n);
	auto decide = [&](SeasonSchedule &season) {
		PlayWeekBy(season, [&](const ScheduledGame &game) {
			if(game.Involves(Teams::Dallas))
				return Teams::Dallas;
			return std::find(order.begin(), order.end(), game.team1)
						   < std::find(order.begin(), order.end(), game.team2)
					   ? game.team1
					   : game.team2;
		});
	};
	for(std::uint64_t seed = 1; seed < 500; ++seed)
	{
		engine::SeededRandom draws(seed);
		SeasonSchedule season = OrderedSeason(n);
		while(season.currentWeek < season.lastWeekOfSeason)
		{
			if(season.GetWeeklySchedule(season.currentWeek).FindGame(Teams::Dallas))
			{
				SeasonSchedule next = season;
				decide(next);
				if(test(season, next))
					return season;
			}
			PlayWeekBy(season,
				[&](const ScheduledGame &game) { return draws.Range(0, 2) ? game.team1 : game.team2; });
		}
	}
	throw std::runtime_error("no season decides as the test asks");
}

struct NoticeCase {
	const char *name;
	int teams;
	std::function<bool(const SeasonSchedule &, const SeasonSchedule &)> test;
	std::vector<std::string> notices;
	std::vector<std::string> sounds;
};

class SeasonEndNotices : public SeasonGameEnd, public ::testing::WithParamInterface<NoticeCase> {};

// At most two notices, in order: first place, then the bowl game, or else a playoff place.
TEST_P(SeasonEndNotices, ShowWhatTheGameDecided)
{
	const NoticeCase &c = GetParam();
	const SeasonSchedule season = FindDecidingWeek(c.teams, c.test);
	Prepare(season, 7, 0, League(c.teams));
	Close(kStandings);
	CloseStatistics();
	Answer("QuitButton");
	RunToTheEnd();

	std::vector<std::string> notices;
	for(const std::string &name : shownInOrder)
		if(name.find("Clinch") == 0)
			notices.push_back(name);
	EXPECT_EQ(notices, c.notices);
	EXPECT_EQ(Sounded(), c.sounds);
}

bool FirstAndBowl(const SeasonSchedule &before, const SeasonSchedule &after)
{
	return !before.IsTeamClinchedFirstPlace(Teams::Dallas) && after.IsTeamClinchedFirstPlace(Teams::Dallas)
		   && after.IsTeamInVantorBowl(Teams::Dallas);
}
bool PlayoffOnly(const SeasonSchedule &before, const SeasonSchedule &after)
{
	return !before.IsTeamClinchedPlayoffSpot(Teams::Dallas) && after.IsTeamClinchedPlayoffSpot(Teams::Dallas)
		   && !after.IsTeamClinchedFirstPlace(Teams::Dallas) && !after.IsTeamInVantorBowl(Teams::Dallas);
}
bool FirstAndPlayoff(const SeasonSchedule &before, const SeasonSchedule &after)
{
	return !before.IsTeamClinchedFirstPlace(Teams::Dallas) && !before.IsTeamClinchedPlayoffSpot(Teams::Dallas)
		   && after.IsTeamClinchedFirstPlace(Teams::Dallas) && !after.IsTeamInVantorBowl(Teams::Dallas);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeasonEndNotices,
	::testing::Values(NoticeCase{"FirstPlaceAndTheBowl", 4, FirstAndBowl,
						  {"ClinchFirstNotify", "ClinchVantorBowlNotify"}, {"MadeItToFinal"}},
		NoticeCase{"APlayoffPlace", 6, PlayoffOnly, {"ClinchPlayoffNotify"}, {"MadeItToPlayoffs"}},
		NoticeCase{"FirstPlaceAndAPlayoffPlace", 6, FirstAndPlayoff,
			{"ClinchFirstNotify", "ClinchPlayoffNotify"}, {"MadeItToPlayoffs"}}),
	[](const auto &info) { return std::string(info.param.name); });

// Yes to the next game: no scene is loaded; the set-up starts again on this table as a
// continued season, with the next week's opponent and a fresh score, and shows the schedule.
// A card left on a pile by the last game (one whose flight landed after the cards were
// collected) is gone, not dealt a second time from the rebuilt team deck.
TEST_F(SeasonGameEnd, TheNextGameIsSetUpOnTheSameTable)
{
	Prepare(OrderedSeason(4), 14, 7);
	Close(kStandings);
	CloseStatistics();
	table.InPlay(Players::Player1).AddCard(table.TeamDeck(Players::Player1).GetCardAt(0).cardId, true);
	Answer("NextGameButton");
	RunToTheEnd();
	table.RunUntil([&] { return table.Object(kViewer).IsActiveSelf(); }, "the next game's schedule");
	EXPECT_TRUE(table.scenesLoaded.empty());
	EXPECT_EQ(settings->launchType, GameSettings::LaunchTypes::ResumeSeason);
	ASSERT_NE(control.seasonSchedule, nullptr);
	EXPECT_EQ(control.seasonSchedule->currentWeek, 1);
	EXPECT_EQ(control.GetTeam(Players::Player1), Teams::Dallas);
	EXPECT_EQ(control.GetTeam(Players::Player2), control.seasonSchedule->GetOpponent(Teams::Dallas));
	EXPECT_EQ(control.player1Score, 0);
	ASSERT_TRUE(table.Get<engine::Button>(std::string(kViewer) + "/CloseButton").Press());
	table.RunUntil([&] { return control.coinFlipHeadsTailsDialog->GetObject().IsActiveSelf(); }, "the call");
	EXPECT_EQ(table.InPlay(Players::Player1).GetCardCount(), 0);
	EXPECT_EQ(StoredOverall().gamesWon, 1);
}

// A store that keeps every snapshot it writes, in order.
class WritesKept : public engine::PreferenceStore {
public:
	explicit WritesKept(Entries entries)
		: PreferenceStore(std::move(entries))
	{}
	std::vector<Entries> writes;

protected:
	bool WriteSnapshot(const Entries &snapshot) override
	{
		writes.push_back(snapshot);
		return true;
	}
};

// A kill leaves on disk the last snapshot written before it (each write is whole), so a kill
// at any frame of a season game's end leaves one of the snapshots written up to then, or the
// one before the end. None of them holds a season that cannot go on, loses a season or a
// game, or counts a game twice: the saved game is there exactly while its result is not recorded, and once
// its figures are counted no game of it is left to resume; a season left over is settled and
// erased by the check, and one that goes on is continued onto a fresh table up to the coin
// call.
TEST(SeasonEndKill, NoKillLeavesASeasonThatFailsOrAGameCountedTwice)
{
	for(const bool seasonEnds : {false, true})
	{
		std::vector<engine::PreferenceStore::Entries> onDisk;
		int gameWeek = 0;
		{
			MatchTestTable table{MatchTestTable::AsLoaded(false)};
			GameControl &control = *table.control;
			const SeasonSchedule season = seasonEnds ? KnockOutWeek() : OrderedSeason(4);
			gameWeek = season.currentWeek;
			auto owned = std::make_unique<WritesKept>(engine::PreferenceStore::Entries{});
			WritesKept &store = *owned;
			table.engine.SetStore(std::move(owned));
			store.SetInt("showedPrivacyPolicy", 1);
			season.Save(store);
			// The saved game's mark, which goes with the erase: a kill must never leave it
			// gone with the result unrecorded (the game lost), or there with it recorded.
			store.SetInt("gameState", 3);
			store.Flush();
			onDisk.push_back(store.Snapshot());
			store.writes.clear();
			SeasonMatch &match = *control.GetObject().GetComponent<SeasonMatch>();
			ASSERT_TRUE(match.RestoreSeason());
			GameSettings &settings = table.Scene().CreateObject("GameSettings").AddComponent<GameSettings>();
			control.gameSettings = &settings;
			control.soloMode = GameControl::SoloMode::Season;
			dynamic_cast<TeamDeck &>(*control.player1Deck).SetTeam(Teams::Dallas, false, false);
			dynamic_cast<TeamDeck &>(*control.player2Deck)
				.SetTeam(match.Schedule()->GetOpponent(Teams::Dallas), false, false);
			match.SetupQuicksims();
			RankTheSimulatedGames(*match.Week(), kDallasLast);
			control.player1Score = 3;
			control.player2Score = 10;
			control.gameState = GameControl::GameStates::GameOver;
			engine::RoutineHandle end = table.Start(control.DoEndOfGameProcessing(), "the end");
			// Every dialog closed, the question answered no, as soon as each can be.
			table.RunUntil(
				[&] {
					if(end.IsDone())
						return true;
					for(const char *button : {"QZUI/StandingsDialog/CloseButton",
							"QZUI/PlayerStatsDialog/CloseButton", "QZUI/ContinueSeasonDialog/QuitButton"})
						if(table.Object(button).IsActiveInHierarchy())
							table.Get<engine::Button>(button).Press();
					return end.IsDone();
				},
				"the end");
			onDisk.insert(onDisk.end(), store.writes.begin(), store.writes.end());
		}
		ASSERT_GE(onDisk.size(), 3u);
		for(std::size_t k = 0; k < onDisk.size(); ++k)
		{
			SCOPED_TRACE("snapshot " + std::to_string(k) + (seasonEnds ? " of a season's end" : ""));
			engine::MemoryStore left(onDisk[k]);
			Stats counted;
			counted.Restore(left);
			ASSERT_LE(counted.GamesPlayed(), 1);
			SeasonSchedule saved;
			const bool recorded =
				saved.Restore(left) && saved.GetWeeklySchedule(gameWeek).FindGame(Teams::Dallas)->gamePlayed;
			if(SeasonSchedule::SaveExists(left))
			{
				EXPECT_NE(left.HasKey("gameState"), recorded);
			}
			else
			{
				// A season goes only with its end counted.
				EXPECT_FALSE(left.HasKey("gameState"));
				EXPECT_TRUE(seasonEnds && counted.seasonsPlayed == 1);
			}
			if(counted.GamesPlayed() == 1)
			{
				EXPECT_TRUE(!SeasonSchedule::SaveExists(left) || recorded);
			}

			// The menus' check, then a continued season on a fresh table.
			MatchTestTable fresh{MatchTestTable::AsLoaded(false)};
			fresh.engine.SetStore(std::make_unique<engine::MemoryStore>(onDisk[k]));
			SavedGameCheck::Inspect(
				fresh.engine.Store(), *fresh.control->playerDictionary, *fresh.control->actionCardDictionary);
			if(!SeasonSchedule::SaveExists(fresh.engine.Store()))
				continue;
			GameSettings &settings = fresh.Scene().CreateObject("GameSettings").AddComponent<GameSettings>();
			settings.launchType = GameSettings::LaunchTypes::ResumeSeason;
			fresh.control->gameSettings = &settings;
			engine::RoutineHandle setup = fresh.Start(fresh.control->Setup(), "GameControl.Setup");
			fresh.RunUntil(
				[&] {
					if(fresh.Object("QZUI/ScheduleViewerDialog/CloseButton").IsActiveInHierarchy())
						fresh.Get<engine::Button>("QZUI/ScheduleViewerDialog/CloseButton").Press();
					return fresh.control->coinFlipHeadsTailsDialog->GetObject().IsActiveSelf();
				},
				"the continued season's call");
			EXPECT_EQ(fresh.control->soloMode, GameControl::SoloMode::Season);
			// A game already counted is not played again: the season has moved on past it.
			if(counted.GamesPlayed() == 1)
			{
				EXPECT_GT(fresh.control->seasonSchedule->currentWeek, gameWeek);
			}
		}
	}
}

// The tutorial's end leaves the store as it found it: a saved season stays, nothing is written.
TEST(SeasonEndTutorial, LeavesTheStoreAsItWas)
{
	MatchTestTable table{MatchTestTable::AsLoaded(false)};
	engine::PreferenceStore &store = table.engine.Store();
	OrderedSeason(4).Save(store);
	store.SetInt("StatsGamesWon", 2);
	store.Flush();
	const engine::PreferenceStore::Entries before = store.Snapshot();
	const std::uint64_t writes = store.WriteCount();
	MatchTutorial::Of(table.control).EnableTutorialMode();
	table.control->player1Score = 21;
	table.control->gameState = GameControl::GameStates::GameOver;
	table.Run(table.control->DoEndOfGameProcessing(), "the end");
	EXPECT_EQ(store.Snapshot(), before);
	EXPECT_EQ(store.WriteCount(), writes);
}

}  // namespace
}  // namespace gridiron
