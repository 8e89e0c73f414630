// SeasonScreensTest.cpp
// The standings and the schedule viewer as their scene file builds them, over seasons played
// with chosen winners: the rows and their content height, the row labels and the highlight's
// precedence, the viewer's week titles, Roman numerals, heights and week buttons, the running
// scores of the current week (an eight-team semifinal with the player as third seed), the
// swap between the two dialogs, and the close made unusable once pressed. Last, the box
// score's panel of a simulated game filled from a real simulated week.
#include "season/QuicksimWeek.h"
#include "season/QuicksimWeekScores.h"
#include "season/ScheduleViewerDialog.h"
#include "season/ScheduleViewerScheduledGamePanel.h"
#include "season/StandingsDialog.h"
#include "season/TeamRecordPanel.h"
#include "season/TestScheduleViewer.h"

#include "SeasonFixture.h"
#include "core/CardContentLoader.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/PreferenceStore.h"
#include "engine/ScriptedDevButtons.h"
#include "engine/SeededRandom.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "table/CommercialBreakNotify.h"
#include "table/DeveloperScreens.h"
#include "table/QuicksimScorePanel.h"
#include "tests/table/FrameDialogScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace gridiron::test {
namespace {

using namespace seasontest;
using Players = GameControl::Players;

// The dictionary is built from the content directory on the first call and kept in a function
// static. Later callers get the same object at the same address, which matters because one test
// stores a pointer to it in the game control.
const PlayerCardDictionary &ShippedCards()
{
	static const PlayerCardDictionary cards =
		CardContentLoader::MakePlayerCardDictionary(CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content"));
	return cards;
}

// Takes the first text found beneath the panel and dereferences it unchecked, so the panel must
// have a text somewhere under it.
std::string LabelOf(const engine::Ref<engine::SceneObject> &panel)
{
	return panel->GetComponentInChildren<engine::Text>(true)->text;
}

// The background colour is read from the image on the panel's first child, so this depends on the
// order of children in the scene file.
engine::Color FirstChildColor(const engine::Ref<engine::SceneObject> &panel)
{
	return panel->GetChild(0).GetComponent<engine::Image>()->color;
}

// Plays the regular season out, every game won by the team ranked higher.
void PlayRegularSeason(SeasonSchedule &season, const std::vector<Teams> &ranking)
{
	// PlayWeekByRank moves currentWeek on, which ends the loop. It stops with the first playoff
	// week current and nothing played in it: a four-team season of six weeks ends up at index 6,
	// the bowl.
	while(season.currentWeek < season.lastWeekOfSeason)
		PlayWeekByRank(season, ranking);
}

class SeasonScreensTest : public FrameDialogScene {
protected:
	SeasonScreensTest()
		: FrameDialogScene("dialogs/Season")
		, standings(Dialog<StandingsDialog>("StandingsDialog"))
		, viewer(Dialog<ScheduleViewerDialog>("ScheduleViewerDialog"))
	{
		// Each test starts with an empty in-memory store, so a career count or saved season from
		// one test cannot change the titles or weeks seen by another.
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		standings.gameControl = *control;
		viewer.gameControl = *control;
	}

	// The dialog is given its own copy of the season, so a change the test makes to its season
	// afterwards does not show until the dialog is shown again. The call returns once the show
	// sequence has run to its end.
	void ShowStandings(const SeasonSchedule &season)
	{
		RunToEnd(standings.ShowDialog(std::make_shared<SeasonSchedule>(season)), "standings");
	}
	// A null week means there is no simulated week to read running scores from; the viewer then
	// has only the season and the game control to go by.
	void ShowViewer(const SeasonSchedule &season, const QuicksimWeek *week = nullptr)
	{
		RunToEnd(viewer.ShowDialog(std::make_shared<SeasonSchedule>(season), week), "viewer");
	}
	// The rows belong to the scene and are switched on or off, not created per team, so the count
	// looks at each row's own active flag and not at the size of the list.
	int ShownRows() const
	{
		int shown = 0;
		for(const auto &row : standings.teamRecordPanels)
			shown += row->GetObject().IsActiveSelf() ? 1 : 0;
		return shown;
	}
	int ShownGamePanels() const
	{
		int shown = 0;
		for(const auto &panel : viewer.scheduledGamesPanels)
			shown += panel->GetObject().IsActiveSelf() ? 1 : 0;
		return shown;
	}
	// The checked access throws on an index past the panels in the scene, so a wrong index fails
	// the test instead of reading stray memory.
	ScheduleViewerScheduledGamePanel &GamePanel(int i) const
	{
		return *viewer.scheduledGamesPanels.at(static_cast<std::size_t>(i));
	}
	std::string Title() const { return LabelOf(viewer.weekCountTextPanel); }
	float ViewerHeight() const { return viewer.GetObject().GetComponent<engine::UIRect>()->sizeDelta.y; }

	StandingsDialog &standings;
	ScheduleViewerDialog &viewer;
};

TEST_F(SeasonScreensTest, StandingsShowOneRowPerTeamOverAContentHeightOfTheLeague)
{
	// The two heights are 540 apart for six more teams, which is 90 for each added row.
	EXPECT_FLOAT_EQ(StandingsDialog::ContentHeight(4), 331.5f);
	EXPECT_FLOAT_EQ(StandingsDialog::ContentHeight(10), 871.5f);
	ShowStandings(OrderedSeason(10));
	EXPECT_EQ(ShownRows(), 10);
	EXPECT_FLOAT_EQ(standings.viewportContent->sizeDelta.y, 871.5f);
	EXPECT_TRUE(standings.GetObject().IsActiveSelf());
	// The dialog is closed and fully hidden first, so the second showing reuses rows that were
	// already filled for ten teams.
	Press("StandingsDialog/CloseButton");
	RunUntilHidden("StandingsDialog");

	// A smaller league after a larger one hides the rows it leaves over.
	ShowStandings(OrderedSeason(4));
	EXPECT_EQ(ShownRows(), 4);
	for(std::size_t i = 4; i < standings.teamRecordPanels.size(); ++i)
		EXPECT_FALSE(standings.teamRecordPanels[i]->GetObject().IsActiveSelf()) << i;
	EXPECT_FLOAT_EQ(standings.viewportContent->sizeDelta.y, 331.5f);
}

TEST_F(SeasonScreensTest, RowsReadTheRecordInStandingsOrderWithTiesOnlyWhenThereAreAny)
{
	struct Case {
		int won, lost, tied;
		const char *text;
	};
	// The third figure appears only for a tie count above zero: 5, 3, 0 reads "5 - 3", while 5, 3,
	// 1 reads "5 - 3 - 1".
	for(const Case &c : {Case{5, 3, 0, "5 - 3"}, Case{5, 3, 1, "5 - 3 - 1"}, Case{0, 0, 0, "0 - 0"}})
	{
		TeamSeasonRecord record;
		record.gamesWon = c.won;
		record.gamesLost = c.lost;
		record.gamesTied = c.tied;
		EXPECT_EQ(TeamRecordPanel::WinLossText(record), c.text);
	}

	// Two weeks won by the higher-ranked team, 7-0; then Dallas wins 24-17 and the other game
	// ends 10-10.
	SeasonSchedule season = OrderedSeason(4);
	for(int week = 0; week < 2; ++week)
		PlayWeekByRank(season, League(4));
	std::vector<Teams> tied;
	// The loop walks a copy of the fixtures, because SaveResult writes to the season while the
	// loop is still reading them. Index 2 is the current week once two have been played.
	for(const ScheduledGame &game : std::vector<ScheduledGame>(season.GetWeeklySchedule(2).weeklyGames))
		if(game.Involves(Teams::Dallas))
			season.SaveResult(Teams::Dallas, 24, game.team1 == Teams::Dallas ? game.team2 : game.team1, 17);
		else
		{
			season.SaveResult(game.team1, 10, game.team2, 10);
			// Both sides of the drawn game are kept, so the row check below can tell which records
			// must carry a tie.
			tied = {game.team1, game.team2};
		}
	ShowStandings(season);

	const TeamRecordPanel &top = *standings.teamRecordPanels[0];
	EXPECT_EQ(LabelOf(top.team1Panel), "Dallas");
	EXPECT_EQ(FirstChildColor(top.team1Panel), TeamInfo::GetTeamBackgroundColor(Teams::Dallas));
	EXPECT_EQ(LabelOf(top.winLossPanel), "3 - 0");
	// Dallas scored 7 + 7 + 24 = 38 and conceded 0 + 0 + 17 = 17 over the three weeks.
	EXPECT_EQ(LabelOf(top.pointsScoredPanel), "38");
	EXPECT_EQ(LabelOf(top.pointsConcededPanel), "17");
	const std::vector<TeamSeasonRecord> order = season.GetSortedTeamRecords();
	for(std::size_t i = 0; i < order.size(); ++i)
	{
		const TeamRecordPanel &row = *standings.teamRecordPanels[i];
		EXPECT_EQ(LabelOf(row.team1Panel), TeamInfo::GetTeamDescription(order[i].team)) << i;
		const bool tie = std::find(tied.begin(), tied.end(), order[i].team) != tied.end();
		// The ending alone is enough to spot a tie here because the two teams without one stand at
		// 3 - 0 and 1 - 2. A two-figure record with a single loss would end the same way, so other
		// results would need a stricter check.
		EXPECT_EQ(LabelOf(row.winLossPanel).ends_with(" - 1"), tie) << i;
	}
}

TEST_F(SeasonScreensTest, TheHighlightShowsFirstPlaceOverAPlayoffPlaceOverKnockedOut)
{
	// The flag combinations are fed straight into one row without showing the dialog, which allows
	// mixes that a single season would not readily produce.
	TeamRecordPanel &row = *standings.teamRecordPanels[0];
	struct Case {
		bool first, playoff, out;
		bool shown;
		engine::Color color;
	};
	// Fills the colour field of the case with no highlight; it is never compared, since colours
	// are checked only where a highlight is shown.
	const engine::Color none{};
	// The flags can contradict each other, because the season's stored clinches and knock-outs are
	// only added to. First place therefore wins over everything, and a playoff place wins over
	// knocked out, as the third case shows with both set.
	for(const Case &c :
		{Case{true, true, false, true, {0, 221, 102, 243}}, Case{true, false, true, true, {0, 221, 102, 243}},
			Case{false, true, true, true, {0, 175, 221, 243}},
			Case{false, false, true, true, {221, 0, 0, 243}}, Case{false, false, false, false, none}})
	{
		TeamSeasonRecord record;
		record.team = Teams::Chicago;
		record.clinchedFirst = c.first;
		record.clinchedPlayoff = c.playoff;
		record.knockedOut = c.out;
		row.Initialize(record);
		EXPECT_EQ(row.clinchElimHighlight->GetObject().IsActiveSelf(), c.shown);
		if(c.shown)
		{
			EXPECT_EQ(row.clinchElimHighlight->color, c.color);
		}
	}

	// A real season: after the regular season, the top seed shows first place, the other
	// seeds a playoff place and the rest knocked out.
	SeasonSchedule season = OrderedSeason(6);
	PlayRegularSeason(season, League(6));
	ShowStandings(season);
	// Colours are gathered from the top row down and only from active rows, so index 0 is the
	// leader and hidden rows add nothing.
	std::vector<engine::Color> colors;
	for(const auto &panel : standings.teamRecordPanels)
		if(panel->GetObject().IsActiveSelf())
			colors.push_back(panel->clinchElimHighlight->color);
	// Stops the test here if the count is wrong, since the checks below index up to the sixth
	// colour.
	ASSERT_EQ(colors.size(), 6u);
	EXPECT_EQ(colors[0], TeamRecordPanel::kClinchFirstColor);
	// finalPlayOffSpot is a position counted from one, while the colours are counted from zero. If
	// it were 4, indexes 1 to 3 would be playoff places and index 4 the first team out.
	for(int i = 1; i < season.finalPlayOffSpot; ++i)
		EXPECT_EQ(colors[static_cast<std::size_t>(i)], TeamRecordPanel::kClinchPlayoffColor) << i;
	for(std::size_t i = static_cast<std::size_t>(season.finalPlayOffSpot); i < 6; ++i)
		EXPECT_EQ(colors[i], TeamRecordPanel::kKnockedOutColor) << i;
}

TEST_F(SeasonScreensTest, RomanNumeralsUpTo99AndDigitsBeyond)
{
	struct Case {
		// The value is wider than 32 bits so that the last case, 2147483648, one above the largest
		// signed 32-bit integer, arrives intact.
		long long value;
		const char *text;
	};
	// The numerals cover 1 to 99, with subtractive pairs taken digit by digit: 49 is XL then IX.
	// Zero, negatives and 100 upwards come out as plain digits.
	for(const Case &c :
		{Case{49, "XLIX"}, Case{9, "IX"}, Case{100, "100"}, Case{1, "I"}, Case{14, "XIV"}, Case{10, "X"},
			Case{40, "XL"}, Case{99, "XCIX"}, Case{0, "0"}, Case{-3, "-3"}, Case{2147483648LL, "2147483648"}})
		EXPECT_EQ(ScheduleViewerDialog::IntToRoman(c.value), c.text) << c.value;
}

TEST_F(SeasonScreensTest, WeekTitlesOfTheRegularSeasonThePlayoffsAndTheNumberedBowl)
{
	SeasonSchedule four = OrderedSeason(4);
	// The week argument counts from zero and the title from one, so index 5 is "Week 6 of 6".
	EXPECT_EQ(ScheduleViewerDialog::WeekTitle(four, 0, 0), "Week 1 of 6");
	EXPECT_EQ(ScheduleViewerDialog::WeekTitle(four, 5, 0), "Week 6 of 6");
	PlayRegularSeason(four, League(4));
	ASSERT_EQ(four.GetWeeklySchedule(6).weekType, WeekType::VantorBowl);
	EXPECT_EQ(ScheduleViewerDialog::WeekTitle(four, 6, 0), "Vantor Bowl I");
	// The last argument is the number of seasons already played, and the bowl is numbered one
	// higher: 13 gives XIV.
	EXPECT_EQ(ScheduleViewerDialog::WeekTitle(four, 6, 13), "Vantor Bowl XIV");

	SeasonSchedule ten = OrderedSeason(10);
	PlayRegularSeason(ten, League(10));
	// Ten teams play 18 weeks, at indexes 0 to 17, so index 18 is the first playoff week.
	EXPECT_EQ(ScheduleViewerDialog::WeekTitle(ten, 18, 0), "Wilcard Weekend");
	// The wild card week is played out before the next title is read, moving the season on to its
	// semifinals at index 19.
	PlayWeekByRank(ten, League(10));
	EXPECT_EQ(ScheduleViewerDialog::WeekTitle(ten, 19, 0), "Semi Finals");

	// The shown title reads the career count; a damaged negative count numbers the first bowl.
	engine.Store().SetInt("StatsSeasonsPlayed", 48);
	ShowViewer(four);
	EXPECT_EQ(Title(), "Vantor Bowl XLIX");
	engine.Store().SetInt("StatsSeasonsPlayed", -7);
	// Capturing begins after the first showing, so the logged line can only come from displaying
	// the week again with the negative count.
	engine::LogCapture log;
	// Displaying the same week again reads the store afresh, so the dialog need not be closed and
	// reopened.
	viewer.DisplayWeek(6);
	EXPECT_EQ(Title(), "Vantor Bowl I");
	EXPECT_TRUE(log.Contains("StatsSeasonsPlayed"));
}

TEST_F(SeasonScreensTest, HeightsFollowTheWeeksGamesAndTheButtonsStopAtTheEnds)
{
	// The height grows by 100 a game between two and four games and is held at both ends: one game
	// is as tall as two, and five no taller than four.
	for(auto [games, height] : {std::pair{1, 472.2f}, {2, 472.2f}, {3, 572.2f}, {4, 672.2f}, {5, 672.2f}})
		EXPECT_FLOAT_EQ(ScheduleViewerDialog::DialogHeight(games), height) << games;

	SeasonSchedule ten = OrderedSeason(10);
	ShowViewer(ten);
	EXPECT_EQ(viewer.weekDisplayed, 0);
	EXPECT_EQ(ShownGamePanels(), 5);
	EXPECT_FLOAT_EQ(ViewerHeight(), 672.2f);
	EXPECT_FALSE(viewer.prevWeekButton->interactable);
	EXPECT_TRUE(viewer.nextWeekButton->interactable);
	// A button that is not interactable refuses the press and returns false, so the week cannot go
	// below zero.
	EXPECT_FALSE(viewer.prevWeekButton->Press());
	EXPECT_EQ(viewer.weekDisplayed, 0);
	Press("ScheduleViewerDialog/NextWeekButton");
	EXPECT_EQ(viewer.weekDisplayed, 1);
	EXPECT_EQ(Title(), "Week 2 of 18");
	EXPECT_TRUE(viewer.prevWeekButton->interactable);
	Press("ScheduleViewerDialog/PrevWeekButton");
	EXPECT_EQ(viewer.weekDisplayed, 0);
	Press("ScheduleViewerDialog/CloseButton");
	RunUntilHidden("ScheduleViewerDialog");

	// A finished four-team season opens on its bowl game: one game, the next button off.
	SeasonSchedule four = OrderedSeason(4);
	PlayRegularSeason(four, League(4));
	// The fixture is copied, because saving the result below changes the season it came from.
	const ScheduledGame bowl = four.GetWeeklySchedule(6).weeklyGames[0];
	four.SaveResult(bowl.team1, 21, bowl.team2, 14);
	ASSERT_TRUE(four.IsSeasonComplete());
	// A current week past the last (a season whose week ran on) shows the last week too.
	four.currentWeek = four.GetScheduleLength();
	ShowViewer(four);
	EXPECT_EQ(viewer.weekDisplayed, 6);
	EXPECT_EQ(ShownGamePanels(), 1);
	EXPECT_FLOAT_EQ(ViewerHeight(), 472.2f);
	EXPECT_FALSE(viewer.nextWeekButton->interactable);
	EXPECT_TRUE(viewer.prevWeekButton->interactable);
	EXPECT_EQ(LabelOf(GamePanel(0).score1Panel), "21");
	EXPECT_EQ(LabelOf(GamePanel(0).score2Panel), "14");
	Press("ScheduleViewerDialog/PrevWeekButton");
	// Going back from the bowl to a regular week switches the second game panel on again.
	EXPECT_EQ(ShownGamePanels(), 2);
	EXPECT_EQ(Title(), "Week 6 of 6");
}

TEST_F(SeasonScreensTest, AnEightTeamSemifinalShowsThePlayersLiveGameFirstThenTheSimulatedOne)
{
	// New England, Philadelphia, Dallas (the player's) and San Francisco take the four seeds.
	SeasonSchedule season = OrderedSeason(8);
	// Dallas is ranked third on purpose. The semifinals list seed 1 against seed 4 first, so the
	// player's game is second in the schedule and the viewer must visibly move it to the front.
	std::vector<Teams> ranking = League(8);
	std::swap(ranking[0], ranking[2]);  // Philadelphia, NewEngland, Dallas, ...
	std::swap(ranking[0], ranking[1]);  // NewEngland, Philadelphia, Dallas, ...
	PlayRegularSeason(season, ranking);
	ASSERT_EQ(season.GetTeamPosition(Teams::Dallas), 3);
	const WeeklySchedule &semis = season.GetWeeklySchedule(season.currentWeek);
	ASSERT_EQ(semis.weekType, WeekType::SemiFinal);
	ASSERT_TRUE(semis.weeklyGames[0].Involves(Teams::NewEngland));  // seed 1 against seed 4 first
	ASSERT_TRUE(semis.weeklyGames[1].Involves(Teams::Dallas));

	// A fixed seed gives the same simulated game on every run.
	engine::SeededRandom draws(5);
	QuicksimWeek week(ShippedCards(), draws);
	const ScheduledGame &other = semis.weeklyGames[0];
	week.AddGame(other.team1, other.team2, true);
	for(int card = 0; card < 30; ++card)
		week.StepAllGames();
	const Quicksim &sim = week.gameList[0];
	// The player's game has no saved result yet, so its teams and score come from the live game.
	// They must be set before the viewer is shown.
	team1.team = Teams::Dallas;
	team2.team = season.GetOpponent(Teams::Dallas);
	control->player1Score = 13;
	control->player2Score = 6;

	ShowViewer(season, &week);
	EXPECT_EQ(ShownGamePanels(), 2);
	EXPECT_FLOAT_EQ(ViewerHeight(), 472.2f);
	EXPECT_EQ(Title(), "Semi Finals");
	EXPECT_EQ(LabelOf(GamePanel(0).team1Panel), "Dallas");
	EXPECT_EQ(LabelOf(GamePanel(0).team2Panel), TeamInfo::GetTeamDescription(team2.team));
	EXPECT_EQ(LabelOf(GamePanel(0).score1Panel), "13");
	EXPECT_EQ(LabelOf(GamePanel(0).score2Panel), "6");
	// The score panel uses the variant of the team colour selected by the second argument, not the
	// colour used behind the team's name.
	EXPECT_EQ(
		FirstChildColor(GamePanel(0).score1Panel), TeamInfo::GetTeamBackgroundColor(Teams::Dallas, true));
	EXPECT_EQ(LabelOf(GamePanel(1).team1Panel), TeamInfo::GetTeamDescription(sim.team1));
	EXPECT_EQ(LabelOf(GamePanel(1).team2Panel), TeamInfo::GetTeamDescription(sim.team2));
	EXPECT_EQ(LabelOf(GamePanel(1).score1Panel), std::to_string(sim.team1Score));
	EXPECT_EQ(LabelOf(GamePanel(1).score2Panel), std::to_string(sim.team2Score));
	// Makes sure the simulation has scored by now; otherwise the comparisons above could pass on
	// two zeros.
	EXPECT_GT(sim.team1Score + sim.team2Score, 0);

	// A past week shows its recorded fixtures, whatever the simulated week holds.
	Press("ScheduleViewerDialog/PrevWeekButton");
	// The week before the semifinals is the last regular one, where eight teams play four games,
	// so two panels hidden until now come back.
	const ScheduledGame &recorded = season.GetWeeklySchedule(season.currentWeek - 1).weeklyGames[0];
	EXPECT_EQ(LabelOf(GamePanel(0).team1Panel), TeamInfo::GetTeamDescription(recorded.team1));
	EXPECT_EQ(LabelOf(GamePanel(0).score1Panel), std::to_string(recorded.team1Score));
	EXPECT_EQ(ShownGamePanels(), 4);
}

TEST_F(SeasonScreensTest, TheDialogsSwapOneForTheOtherAndACloseCountsOnce)
{
	const SeasonSchedule season = OrderedSeason(6);
	ShowViewer(season);
	auto neitherShown = [&] {
		return !viewer.GetObject().IsActiveSelf() && !standings.GetObject().IsActiveSelf();
	};
	Press("ScheduleViewerDialog/StandingsButton");
	EXPECT_FALSE(viewer.GetObject().IsActiveSelf());
	EXPECT_TRUE(standings.GetObject().IsActiveSelf());
	// The swap changes which dialog is active at once, but the new one still has to fade in; a
	// second is enough for it to reach full opacity.
	runner.RunFor(1.);
	EXPECT_EQ(ShownRows(), 6);
	EXPECT_FLOAT_EQ(standings.GetObject().GetComponent<engine::CanvasGroup>()->alpha, 1.f);

	// Swapped back part-way through the fade in, the viewer still comes in fully.
	Press("StandingsDialog/ScheduleButton");
	// A tenth of a second leaves the viewer part-way through its fade. The two presses that follow
	// come with no time between them, so fades cut short must not leave the last dialog dim or
	// hidden.
	runner.RunFor(0.1);
	Press("ScheduleViewerDialog/StandingsButton");
	Press("StandingsDialog/ScheduleButton");
	runner.RunFor(1.);
	EXPECT_TRUE(viewer.GetObject().IsActiveSelf());
	EXPECT_FALSE(standings.GetObject().IsActiveSelf());
	EXPECT_FLOAT_EQ(viewer.GetObject().GetComponent<engine::CanvasGroup>()->alpha, 1.f);
	EXPECT_FALSE(neitherShown());

	Press("ScheduleViewerDialog/CloseButton");
	// The button goes dead on the press itself, while the dialog is still closing, so a second
	// press in that time is refused.
	EXPECT_FALSE(viewer.closeButton->interactable);
	EXPECT_FALSE(viewer.closeButton->Press());
	runner.RunFor(1.);
	EXPECT_TRUE(neitherShown());
}

TEST_F(SeasonScreensTest, TheDeveloperScreenDrawsUpSimulatesSavesAndShowsASeasonOnlyUnderTheFlag)
{
	control->playerDictionary = &ShippedCards();
	auto &tester = scene->CreateObject("Tests").AddComponent<TestScheduleViewer>();
	tester.standingsDialog = standings;
	tester.scheduleViewerDialog = viewer;
	tester.gameControl = *control;
	auto buttons = std::make_unique<engine::ScriptedDevButtons>(std::initializer_list<std::string>{
		"Generate Schedule - 10 Teams", "Simulate Games", "View Standings", "Save Season"});
	// The reference is taken before ownership moves to the engine, because the unique pointer is
	// empty afterwards and the test still needs to script presses.
	engine::ScriptedDevButtons &script = *buttons;
	engine::DevButtons::Install(engine, std::move(buttons));
	runner.RunFrames(3);
	// With the flag off, the frames consume none of the four scripted presses and no season is
	// made.
	EXPECT_EQ(script.Pending(), 4);
	EXPECT_EQ(tester.seasonSchedule, nullptr);

	DeveloperScreens::SetOn(engine, true);
	engine::LogCapture log;
	runner.RunFrames(3);
	EXPECT_EQ(script.Pending(), 0);
	ASSERT_NE(tester.seasonSchedule, nullptr);
	EXPECT_EQ(tester.seasonSchedule->teamList.size(), 10u);
	EXPECT_EQ(tester.seasonSchedule->teamList.front(), Teams::SanFrancisco);
	// Simulating once plays the week at index 0, which leaves week 1 current.
	EXPECT_EQ(tester.seasonSchedule->currentWeek, 1);
	EXPECT_EQ(log.Count(" ---- "), 5);
	// The default of -1 tells a season that was never saved from one saved at week 1.
	EXPECT_EQ(engine.Store().GetInt("ScheduleCurrentWeek", -1), 1) << "the season saved";
	runner.RunFor(1.);
	EXPECT_TRUE(standings.GetObject().IsActiveSelf());
	EXPECT_EQ(ShownRows(), 10);

	// A later week simulated, then the saved season restored: the week saved comes back.
	script.Press("Simulate Games");
	// The store still holds week 1 from the earlier save. Simulating moves the season in memory to
	// week 2, and restoring must bring back 1.
	runner.RunFrames(2);
	ASSERT_EQ(tester.seasonSchedule->currentWeek, 2);
	script.Press("Restore Season");
	runner.RunFrames(2);
	EXPECT_EQ(tester.seasonSchedule->currentWeek, 1);
	EXPECT_EQ(tester.seasonSchedule->teamList.size(), 10u);
}

// The box score's panel of the week's simulated games, from a real simulated week.
class BoxScoreSimulatedGamesTest : public FrameDialogScene {
protected:
	BoxScoreSimulatedGamesTest()
		: FrameDialogScene("dialogs/CommercialBreak")
		, box(Dialog<CommercialBreakNotify>("CommercialBreakNotify"))
	{
		box.gameControl = *control;
	}

	CommercialBreakNotify &box;
};

TEST_F(BoxScoreSimulatedGamesTest, ThePanelShowsTheSimulatedGameWithBothTeamsRecords)
{
	SeasonSchedule season = OrderedSeason(6);
	// Two weeks are played first so that the records in the panel are not all 0-0.
	PlayWeekByRank(season, League(6));
	PlayWeekByRank(season, League(6));
	engine::SeededRandom draws(3);
	QuicksimWeek week(ShippedCards(), draws);
	// Six teams make three games a week; leaving out the player's game gives the two that the game
	// count below expects.
	for(const ScheduledGame &game : season.GetWeeklySchedule(season.currentWeek).weeklyGames)
		if(!game.Involves(season.GetPlayersTeam()))
			week.AddGame(game.team1, game.team2, false);
	for(int card = 0; card < 20; ++card)
		week.StepAllGames();
	const QuicksimWeekScores scores(week, season);
	// The box holds the address of a local object, so the scores must stay alive for as long as
	// the box is used in the test.
	box.quicksimWeek = &scores;
	RunToEnd(box.ShowDialog(CommercialBreakNotify::DialogModes::EndHalf), "show");

	const Quicksim &first = week.gameList[0];
	const auto &panel = *box.quicksimScoresPanel->GetComponent<QuicksimScorePanel>();
	EXPECT_EQ(scores.GetGameCount(), 2);
	EXPECT_EQ(panel.team1NameText->text, TeamInfo::GetTeamDescription(first.team1));
	EXPECT_EQ(panel.team2NameText->text, TeamInfo::GetTeamDescription(first.team2));
	EXPECT_EQ(panel.team1ScoreText->text, std::to_string(first.team1Score));
	EXPECT_EQ(panel.team2ScoreText->text, std::to_string(first.team2Score));
	const TeamSeasonRecord record1 = season.GetTeamSeasonRecord(first.team1);
	// The record here is wins and losses in brackets joined by a bare dash, unlike the spaced form
	// in the standings rows.
	EXPECT_EQ(panel.team1RecordText->text,
		"(" + std::to_string(record1.gamesWon) + "-" + std::to_string(record1.gamesLost) + ")");
	EXPECT_EQ(panel.team1Panel->color, TeamInfo::GetTeamBackgroundColor(first.team1));
	EXPECT_EQ(panel.score2Panel->color, TeamInfo::GetTeamBackgroundColor(first.team2, true));
	// An index outside the week leaves the panel as it is.
	scores.InitializePanel(5, *box.quicksimScoresPanel);
	// The week has two games, so index 5 matches none, and the panel must still name the first
	// game's team.
	EXPECT_EQ(panel.team1NameText->text, TeamInfo::GetTeamDescription(first.team1));
}

}  // namespace
}  // namespace gridiron::test
