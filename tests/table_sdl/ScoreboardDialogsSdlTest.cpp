// ScoreboardDialogsSdlTest.cpp
// The scoreboard, the drive summary and the pre-play notices drawn by the SDL backend in an
// offscreen window at 1920 x 1200, at the 4:3 size 1600 x 1200 and at 2:1 (2400 x 1200), probed where the
// layout puts their team-coloured panels. The pictures stay in the temporary folder for a look.
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "engine/Wait.h"
#include "table/DriveSummaryNotify.h"
#include "table/DriveSummaryRow.h"
#include "table/NextPlayNotify.h"
#include "table/NextPlayReadings.h"
#include "table/ResolvePlayNotify.h"
#include "table/Scoreboard.h"
#include "table/TeamColors.h"
#include "table/TeamToPlayNotify.h"
#include "tests/table_sdl/DialogSdlFixture.h"

#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Players = GameControl::Players;

// Fixed answers for the strip: the threat card's id must match a card in the dictionary the test
// builds, which is why that card gets id 1, and the chance is 50 whichever team is asked about.
class Readings : public NextPlayReadings {
public:
	int GetShownThreatCardId() const override { return 1; }
	float GetFGChanceOfSuccess(Players, bool) const override { return 50.f; }
};

// A routine that starts another after a delay.
engine::Task<> After(double seconds, engine::Task<> task)
{
	// The task is taken by value, so this coroutine's frame keeps it through the wait. A reference
	// to the caller's temporary would dangle by the time it is awaited.
	co_await engine::Seconds(seconds);
	co_await task;
}

class ScoreboardDialogsSdlTest : public DialogSdlScene {
protected:
	// Loads the scene and a match controller: San Francisco (Player1) on offence at 30 yards.
	engine::Scene &Load(const std::string &name)
	{
		engine::Scene &scene = LoadWithControl(name);
		// The controller is given addresses, so the piles are members of the fixture; locals would
		// be gone once Load returns.
		control->player1Deck = &team1;
		control->player2Deck = &team2;
		control->player1InPlay = &inPlay1;
		control->player2InPlay = &inPlay2;
		control->gameState = GameControl::GameStates::NormalPlay;
		// New England is the active team while San Francisco has the ball. The strip and the
		// banner are expected in different teams' colours, so neither can pass by showing the
		// other's.
		control->activeTeam = Players::Player2;
		control->player1FieldPosition = 30;
		return scene;
	}

	DialogSdlPile team1{TeamInfo::Teams::SanFrancisco, 15};
	DialogSdlPile team2{TeamInfo::Teams::NewEngland, 15};
	DialogSdlPile inPlay1{TeamInfo::Teams::SanFrancisco, 2};
	DialogSdlPile inPlay2{TeamInfo::Teams::NewEngland, 1};
};

TEST_P(ScoreboardDialogsSdlTest, TheScoreboardMidCountHangsFromTheTopInTeamColours)
{
	engine::Scene &scene = Load("dialogs/Scoreboard");
	Scoreboard &board = *scene.Find("Canvas/Scoreboard", true)->GetComponent<Scoreboard>();
	board.gameControl = engine::Ref<GameControl>(*control);
	board.Initialize(TeamInfo::Teams::SanFrancisco, TeamInfo::Teams::NewEngland, nullptr);
	// The lambda is only stored here and captures by reference, so the board and the controller
	// must still exist when it runs.
	starts.push_back([&] {
		control->StartRoutine(
			board.SetFieldPosition(Players::Player1, 12, true, PlayerCard::PlayType::Pass, true), "count");
	});
	Shoot("scoreboard", 1.);

	const std::string shown = board.GetFieldPositionText(Players::Player1)->text;
	// The target is 12, so a text that is neither 45 nor 12 shows the count under way. The play
	// colour checked at the end belongs to that moment; if the count's pace changes, the time
	// given to Shoot has to change with it.
	EXPECT_NE(shown, "45");
	EXPECT_NE(shown, "12") << "the picture is taken mid-count";
	const auto area = engine::UIRect::ScreenAreaOf(board.GetObject());
	ASSERT_TRUE(area);
	// Screen areas measure y upwards from the bottom of the window, so the top edge is at the
	// picture's height, 1200 here, with one pixel allowed for rounding.
	EXPECT_NEAR(area->max.y, picture->h, 1.) << "against the top of the window";
	EXPECT_GE(area->min.x, 0.f);
	EXPECT_LE(area->max.x, static_cast<float>(picture->w)) << "the whole strip fits the window";
	ExpectNear(At(board.player1TeamNamePanel->GetObject(), 0.03f, 0.5f),
		Rgb(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco)), "San Francisco's name band");
	ExpectNear(At(board.player2TeamNamePanel->GetObject(), 0.97f, 0.5f),
		Rgb(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::NewEngland)), "New England's name band");
	// Read near a corner, away from the middle of the panel where the number would spoil the
	// colour.
	ExpectNear(At(*board.GetFieldPositionPanel(Players::Player1), 0.05f, 0.1f),
		Rgb(ResolvePlayNotify::GetColorForPlayType(PlayerCard::PlayType::Pass)),
		"the field position in the pass colour");
}

TEST_P(ScoreboardDialogsSdlTest, TheDriveSummaryOfEightRowsRestsInTheTeamsShade)
{
	engine::Scene &scene = Load("dialogs/DriveSummary");
	DriveSummaryNotify &notify =
		*scene.Find("Canvas/DriveSummaryNotify", true)->GetComponent<DriveSummaryNotify>();
	notify.gameControl = engine::Ref<GameControl>(*control);
	// Eight equal drives: the test is about the number of rows and where the list rests, not about
	// what each row says.
	std::vector<DriveSummaryEntry> drives(
		8, DriveSummaryEntry(4, 20, 2, 2, DriveSummaryEntry::DriveResult::FG));
	starts.push_back([&] { control->StartRoutine(notify.ShowDialog(Players::Player1, drives), "show"); });
	Shoot("drive-summary", 1.5);

	// This has to stop the test on a wrong count, since Rows().back() below is undefined on an
	// empty list.
	ASSERT_EQ(notify.Rows().size(), 8u);
	const engine::Color shade =
		TeamColors::ContentPanelColor(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco));
	// The shade comes from the same function the game code offers, then is laid over black because
	// the window behind the body shows through any transparency.
	ExpectNear(At(notify.GetObject(), 0.01f, 0.5f), OverBlack(shade), "the body's left edge");
	const auto view = engine::UIRect::ScreenAreaOf(notify.driveScrollView->GetObject());
	const auto last = engine::UIRect::ScreenAreaOf(notify.Rows().back()->GetObject());
	ASSERT_TRUE(view && last);
	// With y growing upwards, the last row is in view when its bottom edge is no lower than the
	// view's. A list left at its top would fail here if eight rows overflow the view.
	EXPECT_GE(last->min.y, view->min.y - 1.f) << "the latest drive is in view";
	ExpectNear(At(notify.closeButton->GetObject(), 0.05f, 0.5f), {235, 235, 240}, "the close button");
}

TEST_P(ScoreboardDialogsSdlTest, TheStripAndTheBannerShowBothTeams)
{
	engine::Scene &scene = Load("dialogs/NextPlay");
	NextPlayNotify &strip = *scene.Find("Canvas/NextPlayNotify", true)->GetComponent<NextPlayNotify>();
	TeamToPlayNotify &banner = *scene.Find("Canvas/TeamToPlayNotify", true)->GetComponent<TeamToPlayNotify>();
	// The readings, the card and the dictionary are locals handed over by address, so they have to
	// outlive the Shoot call that plays the strip.
	Readings readings;
	OffensivePlay run{};
	run.offensivePlayType = PlayerCard::PlayType::Run;
	PlayerCard card;
	card.cardId = 1;
	card.offensivePlays = {run};
	PlayerCardDictionary dictionary(std::vector<PlayerCard>{card});
	strip.gameControl = engine::Ref<GameControl>(*control);
	strip.readings = &readings;
	strip.playerDictionary = &dictionary;
	banner.gameControl = engine::Ref<GameControl>(*control);
	// Both routines start in one callback, so the banner's delay and the strip's own timing count
	// from the same moment.
	starts.push_back([&] {
		control->StartRoutine(strip.ShowDialog(), "strip");
		// The banner is up from 1.5 s to 3.5 s, while the strip rests with its lines dropped.
		control->StartRoutine(After(1.5, banner.ShowDialog()), "banner");
	});
	// At 2.7 s the banner has been up for 1.2 s and has 0.8 s left, which leaves room on both
	// sides for a late frame.
	Shoot("next-play", 2.7);

	const engine::Rgb sanFrancisco = Rgb(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco));
	ExpectNear(At(*strip.downAndYardsPanel, 0.02f, 0.5f), sanFrancisco, "the strip");
	ExpectNear(At(*strip.fGChancePanel, 0.02f, 0.5f), sanFrancisco, "the dropped field-goal line");
	const auto top = engine::UIRect::ScreenAreaOf(*strip.downAndYardsPanel);
	const auto line = engine::UIRect::ScreenAreaOf(*strip.fGChancePanel);
	ASSERT_TRUE(top && line);
	// A higher y is higher on screen, so the line's top edge must be under the strip's bottom
	// edge. Together with the last check this fixes the order from the top: strip, dropped line,
	// banner, with no two touching.
	EXPECT_LT(line->max.y, top->min.y) << "the line lies below the strip";
	ExpectNear(At(*banner.playersTurnPanel, 0.02f, 0.5f),
		Rgb(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::NewEngland)), "the banner");
	const auto bannerArea = engine::UIRect::ScreenAreaOf(*banner.playersTurnPanel);
	ASSERT_TRUE(bannerArea);
	EXPECT_LT(bannerArea->max.y, line->min.y) << "the banner stays clear of the dropped lines";
}

// All three windows are 1200 high, so only the width varies, giving aspects of 1.6, 1.33 and 2.
// The narrowest tests whether the strip fits, the widest whether panels keep their places.
INSTANTIATE_TEST_SUITE_P(Windows, ScoreboardDialogsSdlTest,
	testing::Values(DialogWindow{1920, 1200}, DialogWindow{1600, 1200}, DialogWindow{2400, 1200}),
	DialogSdlScene::WindowName);

}  // namespace
}  // namespace gridiron::test
