// CommercialBreakNotifyTest.cpp
// The box score as its scene file builds it: the heading of every break in either half, the
// final play's band in the offence's colour and every other band black, the totals, quarter
// cells and statistics, the overtime column shown only once overtime has begun, and the
// simulated games: none without a season, one without cycling, three cycled in order, and a
// close during a fade that stops the cycling and leaves the next showing's panel opaque; and
// the window's presses on Continue from the moment it starts to fade in.
#include "table/CommercialBreakNotify.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "table/QuicksimScores.h"
#include "tests/table/FrameDialogScene.h"
#include "tests/table/WindowPresses.h"

namespace gridiron::test {
namespace {

using Mode = CommercialBreakNotify::DialogModes;
using Players = GameControl::Players;

class FrameWeek : public QuicksimScores {
public:
	int GetGameCount() const override { return games; }
	void InitializePanel(int index, engine::SceneObject &) const override { filled.push_back(index); }

	int games = 0;
	mutable std::vector<int> filled;
};

class CommercialBreakNotifyTest : public FrameDialogScene {
protected:
	CommercialBreakNotifyTest()
		: FrameDialogScene("dialogs/CommercialBreak")
		, box(Dialog<CommercialBreakNotify>("CommercialBreakNotify"))
	{
		box.gameControl = *control;
	}

	void Show(Mode mode) { RunToEnd(box.ShowDialog(mode), "show"); }
	void Close()
	{
		Press("CommercialBreakNotify/ExitButton");
		RunUntilHidden("CommercialBreakNotify");
	}
	engine::SceneObject &Panel() const { return *box.quicksimScoresPanel; }

	CommercialBreakNotify &box;
};

TEST_F(CommercialBreakNotifyTest, HeadingsByModeAndHalfWithTheFinalPlayInTheOffencesColour)
{
	team2.team = TeamInfo::Teams::Dallas;
	control->activeTeam = Players::Player1;  // Dallas has just played
	struct Case {
		Mode mode;
		int half;
		const char *heading;
		engine::Color band;
	};
	const engine::Color black{0, 0, 0, 170};
	for(const Case &c : {Case{Mode::StartOfQuarter, 1, "Start Of 2nd Quarter", black},
			Case{Mode::StartOfQuarter, 2, "Start Of 4th Quarter", black},
			Case{Mode::TwoMinWarning, 2, "Two Minute Warning", black},
			Case{Mode::FinalPlay, 1, "Dallas - Final play of half", {54, 57, 91, 255}},
			Case{Mode::EndHalf, 1, "Halftime", black}, Case{Mode::EndGame, 2, "Game Over", black}})
	{
		control->half = c.half;
		Show(c.mode);
		EXPECT_EQ(box.textArea->text, c.heading);
		EXPECT_EQ(box.headerPanel->color, c.band) << c.heading;
		EXPECT_TRUE(box.exitButton->interactable);
		Close();
		EXPECT_FALSE(box.exitButton->interactable);
	}
}

TEST_F(CommercialBreakNotifyTest, TotalsQuarterCellsStatisticsAndTheOvertimeColumn)
{
	control->player1Score = 17;
	control->player2Score = 20;
	control->player1QuarterScores = {7, 3, 0, 7, 0};
	control->player2QuarterScores = {0, 14, 6, 0, 0};
	control->player1TeamStats = TeamStats{212, 3, 35, 2, 1, 4, 2, 15};
	control->player2TeamStats = TeamStats{150, 0, 0, 1, 1, 1, 0, 0};
	Show(Mode::StartOfQuarter);

	EXPECT_EQ(box.scoreTeam1Text->text, "San Francisco");
	EXPECT_EQ(box.statsTeam2Text->text, "New England");
	EXPECT_EQ(box.team1Score->text, "17");
	EXPECT_EQ(box.team2Score->text, "20");
	std::vector<std::string> cells1, cells2;
	for(int i = 0; i < 5; ++i)
	{
		cells1.push_back(box.team1QuarterScores.at(i)->text);
		cells2.push_back(box.team2QuarterScores.at(i)->text);
	}
	EXPECT_EQ(cells1, (std::vector<std::string>{"7", "3", "0", "7", "0"}));
	EXPECT_EQ(cells2, (std::vector<std::string>{"0", "14", "6", "0", "0"}));
	EXPECT_EQ(box.team1YardsStatText->text, "212");
	EXPECT_EQ(box.team1BonusStatText->text, "3/35");
	EXPECT_EQ(box.team1FGStatText->text, "1/2");
	EXPECT_EQ(box.team1StuffsStatText->text, "4");
	EXPECT_EQ(box.team1PenaltyStatText->text, "2/15");
	EXPECT_EQ(box.team2FGStatText->text, "1/1");
	EXPECT_EQ(box.scoreboardTeam1Panel->color, (engine::Color{161, 48, 46, 255}));
	EXPECT_EQ(box.team2StatsHeaderPanel->color, (engine::Color{48, 46, 71, 255}));
	EXPECT_EQ(box.team1StatsPenaltyPanel->color, (engine::Color{161, 48, 46, 171}));
	EXPECT_EQ(box.team2StatsMismatchPanel->color, (engine::Color{48, 46, 71, 171}));
	EXPECT_FALSE(box.overtimeHeaderPanel->IsActiveSelf());
	EXPECT_FALSE(box.overtimeTeam1ScorePanel->IsActiveSelf());
	EXPECT_FALSE(box.otherScoresPanel->IsActiveSelf());
	Close();

	control->overtimeRound = 1;
	control->player1QuarterScores[4] = 6;
	Show(Mode::EndGame);
	EXPECT_TRUE(box.overtimeHeaderPanel->IsActiveSelf());
	EXPECT_TRUE(box.overtimeTeam2ScorePanel->IsActiveSelf());
	EXPECT_EQ(box.team1QuarterScores.at(4)->text, "6");
}

TEST_F(CommercialBreakNotifyTest, SimulatedGamesShowOneWithoutCyclingAndCycleThreeInOrder)
{
	FrameWeek week;
	box.quicksimWeek = &week;
	week.games = 1;
	Show(Mode::StartOfQuarter);
	runner.RunFor(6.);
	EXPECT_EQ(week.filled, std::vector<int>{0});
	EXPECT_TRUE(box.otherScoresPanel->IsActiveSelf());
	EXPECT_TRUE(Panel().IsActiveSelf());
	Close();

	week.games = 3;
	week.filled.clear();
	Show(Mode::StartOfQuarter);
	// The first stays 1 s and fades out in 0.5 s; then each game fades in, stays and fades
	// out, 2 s from one to the next.
	runner.RunFor(1.4);
	EXPECT_EQ(week.filled, std::vector<int>{0});
	runner.RunFor(0.2);
	EXPECT_EQ(week.filled, (std::vector<int>{0, 1}));
	runner.RunFor(4.);
	EXPECT_EQ(week.filled, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(CommercialBreakNotifyTest, ClosingDuringAFadeStopsTheCyclingAndTheNextShowingIsOpaque)
{
	FrameWeek week;
	week.games = 3;
	box.quicksimWeek = &week;
	Show(Mode::TwoMinWarning);
	runner.RunFor(1.25);  // the first game is fading out
	const float midFade = Panel().GetComponent<engine::CanvasGroup>()->alpha;
	EXPECT_GT(midFade, 0.f);
	EXPECT_LT(midFade, 1.f);
	Close();
	const std::size_t fills = week.filled.size();
	runner.RunFor(5.);
	EXPECT_EQ(week.filled.size(), fills);

	Show(Mode::TwoMinWarning);
	EXPECT_FLOAT_EQ(Panel().GetComponent<engine::CanvasGroup>()->alpha, 1.f);
	EXPECT_TRUE(Panel().IsActiveSelf());
}

TEST_F(CommercialBreakNotifyTest, WindowPressesOnContinueCloseItAtTheFirstEvenWhileItFadesIn)
{
	const auto area = engine::UIRect::ScreenAreaOf(box.exitButton->GetObject());
	ASSERT_TRUE(area.has_value());
	for(const double hold : {0., 0.3})
	{
		SCOPED_TRACE(testing::Message() << "held " << hold << " s");
		control->StartRoutine(box.ShowDialog(Mode::TwoMinWarning), "show");
		const WindowPresses presses{.hold = hold};
		EXPECT_EQ(presses.Run(runner, area->Centre(), [&] { return !box.GetObject().IsActiveSelf(); }), 1);
	}
}

}  // namespace
}  // namespace gridiron::test
