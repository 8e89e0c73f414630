// ScoreboardTest.cpp
#include "table/Scoreboard.h"

#include "engine/AudioClip.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/LogCapture.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "table/ResolvePlayNotify.h"
#include "table/ScoreboardSeason.h"
#include "table/SoundAudio.h"
#include "tests/table/ScoreboardDialogsScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

// Drives a scoreboard loaded from its scene through animated and immediate changes, and checks
// what its labels, panels and colours show. The fixture wires the board to the match controller
// and initializes it, so a test starts with both field positions at 45. Animated changes are
// routines started on the controller's object; a test then steps frames and reads the labels
// between them, so times are known only to about one frame, the unit of the tolerances. Some tests
// write a label directly, because a count takes its start from the text shown.
constexpr double kFrame = engine::HeadlessRunner::kDefaultFrameTime;

class FakeSeason : public ScoreboardSeason {
public:
	// Uses at(), which throws for a team without an entry, so a test must fill in both teams
	// before it hands the season to Initialize.
	ScoreboardTeamRecord GetTeamSeasonRecord(TeamInfo::Teams team) const override { return records.at(team); }

	std::map<TeamInfo::Teams, ScoreboardTeamRecord> records;
};

class ScoreboardTest : public ScoreboardDialogsScene {
protected:
	ScoreboardTest()
	{
		// The order matters: Load creates the scene and the controller, the lookup needs the
		// scene, and Initialize reads match state such as the previous offensive plays through
		// gameControl.
		Load("dialogs/Scoreboard");
		board = &Get<Scoreboard>("Canvas/Scoreboard");
		board->gameControl = engine::Ref<GameControl>(*control);
		board->Initialize(TeamInfo::Teams::SanFrancisco, TeamInfo::Teams::NewEngland, nullptr);
		// The board places itself when it starts.
		runner.RunFrames(1);
	}

	// Runs an animated field-position change, noting each value the label shows and when.
	struct Count {
		std::vector<std::string> values;
		// Parallel to values: seconds from the start of the change to the frame in which that
		// value was first seen.
		std::vector<double> times;
		// Covers the whole routine, including the settle after the last value.
		double total = 0.;
	};
	Count RunCount(Players team, int target)
	{
		Count count;
		engine::Text &label = *board->GetFieldPositionText(team);
		std::string last = label.text;
		const double start = engine.Now();
		engine::RoutineHandle change = Start(board->SetFieldPosition(team, target, true));
		// The label is read before each step, so a value set as the routine starts is noted at
		// time 0. A value set in the very frame that ends the routine would be missed; the settle
		// phase after the last tick prevents that.
		while(!change.IsDone())
		{
			// TD is left out so that values holds numbers only; tests read the label itself for
			// it.
			if(label.text != last && label.text != "TD")
			{
				last = label.text;
				count.values.push_back(last);
				count.times.push_back(engine.Now() - start);
			}
			runner.RunFrames(1);
			// Ends a count that never finishes after 10 s, so the test fails on its expectations
			// instead of hanging.
			if(engine.Now() - start > 10.)
				break;
		}
		count.total = engine.Now() - start;
		return count;
	}

	Scoreboard *board = nullptr;
};

TEST_F(ScoreboardTest, CountsFortyFiveToThirtyEightInSevenEvenTicksThenShowsTheTarget)
{
	engine::RecordingAudioBackend &audio = engine::RecordingAudioBackend::InstallOn(engine);
	SoundAudio &sound = scene->CreateObject("SoundAudio").AddComponent<SoundAudio>();
	sound.counter = engine::AudioClip("Counter.wav");
	board->soundAudio = engine::Ref<SoundAudio>(sound);
	runner.RunFrames(1);
	// Drops anything recorded during the start-up frame, so that only sounds from the count are
	// tallied.
	audio.ClearEvents();

	Count count = RunCount(Players::Player1, 38);

	int ticks = 0;
	for(const engine::RecordingAudioBackend::Event &event : audio.Plays())
		ticks += event.clip == "Counter.wav" ? 1 : 0;
	EXPECT_EQ(ticks, 7) << "one counter tick per yard";

	EXPECT_EQ(count.values, (std::vector<std::string>{"44", "43", "42", "41", "40", "39", "38"}));
	ASSERT_EQ(count.times.size(), 7u);
	// After the 0.5 s swell, tick i falls in the first frame at or after i/7 s.
	for(std::size_t i = 0; i < count.times.size(); ++i)
	{
		// Tick 0 is due at 0.5 s, tick 3 at about 0.929 s and tick 6 at about 1.357 s.
		const double due = 0.5 + static_cast<double>(i) / 7.;
		EXPECT_GE(count.times[i], due - kFrame - 1e-9) << "tick " << i;
		EXPECT_LE(count.times[i], due + kFrame + 1e-9) << "tick " << i;
	}
	// Swell 0.5 s, seven ticks over 1 s, settle 0.5 s.
	EXPECT_NEAR(count.total, 2., 0.15);
	EXPECT_EQ(board->GetFGTargetText(Players::Player1)->text, "9");
	EXPECT_EQ(board->GetFieldPositionPanel(Players::Player1)->LocalScale().x, 1.f);
	EXPECT_EQ(board->GetFieldPositionText(Players::Player2)->text, "45")
		<< "the other team's label is untouched";
}

TEST_F(ScoreboardTest, CountsDownToOneThenReadsTouchdownAndCountsBackUpFromZero)
{
	board->GetFieldPositionText(Players::Player2)->text = "12";
	Count touchdown = RunCount(Players::Player2, -3);
	// From 12 the label runs 11, 10, ... 1, which is eleven values. The target -3 is not counted
	// down to: anything at or below zero ends as TD.
	ASSERT_EQ(touchdown.values.size(), 11u);
	EXPECT_EQ(touchdown.values.back(), "1");
	EXPECT_EQ(board->GetFieldPositionText(Players::Player2)->text, "TD");
	EXPECT_EQ(board->GetFGTargetText(Players::Player2)->text, "X");

	// The reset after the score: forty-five ticks within the same second, and 45 is out of range.
	Count reset = RunCount(Players::Player2, 45);
	// TD reads as 0, so the count runs 1 to 45. Ticks are about 0.022 s apart, longer than a 1/60
	// s frame, so polling once a frame still sees every number.
	ASSERT_EQ(reset.values.size(), 45u);
	EXPECT_EQ(reset.values.front(), "1");
	EXPECT_NEAR(reset.times.back() - reset.times.front(), 1., 0.2);
	EXPECT_EQ(board->GetFGTargetText(Players::Player2)->text, "X");

	// 44 is the first position in range, one yard inside the 45 that showed X.
	Count inRange = RunCount(Players::Player2, 44);
	EXPECT_EQ(inRange.values, std::vector<std::string>{"44"});
	EXPECT_EQ(board->GetFGTargetText(Players::Player2)->text, "10");
}

TEST_F(ScoreboardTest, ACountToTheValueShownSwellsAndSettlesWithoutATick)
{
	Count count = RunCount(Players::Player1, 45);
	EXPECT_TRUE(count.values.empty());
	// Just the 0.5 s swell and the 0.5 s settle; the one-second counting phase is skipped.
	EXPECT_NEAR(count.total, 1., 2 * kFrame);
	EXPECT_EQ(board->GetFieldPositionText(Players::Player1)->text, "45");
	EXPECT_EQ(board->GetFGTargetText(Players::Player1)->text, "X");
}

TEST_F(ScoreboardTest, ALabelThatIsNoNumberCountsFromZeroWithALogLine)
{
	// "12 yards" must be refused as a whole, not read as 12. The log capture is made anew for each
	// label, so each count must log exactly one line.
	for(const std::string bad : {"abc", "", "12 yards", "-"})
	{
		engine::LogCapture log;
		board->GetFieldPositionText(Players::Player1)->text = bad;
		Count count = RunCount(Players::Player1, 3);
		EXPECT_EQ(count.values, (std::vector<std::string>{"1", "2", "3"})) << "label \"" << bad << "\"";
		EXPECT_EQ(log.Count("is not a number; counting from 0"), 1) << "label \"" << bad << "\"";
	}
	EXPECT_EQ(Scoreboard::ReadCountStart("TD"), 0);
	EXPECT_EQ(Scoreboard::ReadCountStart("38"), 38);
}

TEST_F(ScoreboardTest, AnUnanimatedChangeIsImmediate)
{
	engine::RoutineHandle change = Start(board->SetFieldPosition(Players::Player1, 20, false));
	// No frame is run here: without animation the routine finishes inside the call that starts it.
	EXPECT_TRUE(change.IsDone());
	EXPECT_EQ(board->GetFieldPositionText(Players::Player1)->text, "20");
	EXPECT_EQ(board->GetFGTargetText(Players::Player1)->text, "6");

	engine::RoutineHandle score = Start(board->SetScore(Players::Player2, 7, false));
	EXPECT_TRUE(score.IsDone());
	EXPECT_EQ(board->GetScoreText(Players::Player2)->text, "7");

	engine::RoutineHandle touchdown = Start(board->SetFieldPosition(Players::Player1, 0, false));
	EXPECT_TRUE(touchdown.IsDone());
	EXPECT_EQ(board->GetFieldPositionText(Players::Player1)->text, "TD");
	EXPECT_EQ(board->GetFGTargetText(Players::Player1)->text, "X");
}

TEST_F(ScoreboardTest, ANewScoreSwellsBlinksFiveTimesAndSettles)
{
	engine::Text &label = *board->GetScoreText(Players::Player1);
	engine::SceneObject &panel = *board->GetScorePanel(Players::Player1);
	const double start = engine.Now();
	engine::RoutineHandle change = Start(board->SetScore(Players::Player1, 6, true));

	// At the top of the swell the panel is at 1.2 times its size and already carries the new
	// score, before the blinking.
	runner.RunFor(0.5);
	EXPECT_NEAR(panel.LocalScale().x, 1.2f, 1e-3f);
	EXPECT_EQ(label.text, "6");
	// Each blink restarts from alpha 0: count the dips.
	int dips = 0;
	bool low = false;
	while(!change.IsDone() && engine.Now() - start < 5.)
	{
		runner.RunFrames(1);
		const bool nowLow = label.ColorAlpha() < 0.1f;
		// Counts only the step from bright to dark, so several dark frames in a row make one dip.
		if(nowLow && !low)
			++dips;
		low = nowLow;
	}
	// Each pass of the flash curve is dark at its start and again two thirds in.
	EXPECT_EQ(dips, 2 * 5);
	EXPECT_NEAR(engine.Now() - start, 2.5, 0.1);
	EXPECT_FLOAT_EQ(label.ColorAlpha(), 1.f);
	EXPECT_EQ(panel.LocalScale().x, 1.f);
}

TEST_F(ScoreboardTest, QuarterLabelFollowsThePhaseTheHalfAndTheCardsLeft)
{
	struct Case {
		GameStates state;
		int cards1;
		int cards2;
		int half;
		const char *text;
	};
	// The quarter turns between 11 and 10 cards left: 6 and 5 is still the third, 5 and 5 the
	// fourth. Overtime, half-time and game over override the cards, as the last row shows with 5
	// and 5 in half 1.
	const Case cases[] = {
		{GameStates::NormalPlay, 10, 10, 1, "QTR\n1"},
		{GameStates::NormalPlay, 5, 5, 1, "QTR\n2"},
		{GameStates::NormalPlay, 6, 5, 2, "QTR\n3"},
		{GameStates::NormalPlay, 5, 5, 2, "QTR\n4"},
		{GameStates::Overtime, 3, 3, 3, "OT"},
		{GameStates::HalfOver, 0, 0, 1, "HT"},
		{GameStates::GameOver, 0, 0, 3, "Final"},
		{GameStates::GameOver, 5, 5, 1, "Final"},
	};
	for(const Case &c : cases)
	{
		// The phase is read from the controller, not passed in, so it has to be set before the
		// call.
		control->gameState = c.state;
		board->UpdateTimeRemaining(c.cards1, c.cards2, c.half);
		EXPECT_EQ(board->quarterText->text, c.text)
			<< c.cards1 << "+" << c.cards2 << " cards, half " << c.half;
	}
}

TEST_F(ScoreboardTest, InitializeWritesTeamsColoursStartValuesAndSeasonRecords)
{
	engine::Image &panel1 = *board->GetFieldPositionPanel(Players::Player1)->GetComponent<engine::Image>();
	engine::Image &panel2 = *board->GetFieldPositionPanel(Players::Player2)->GetComponent<engine::Image>();
	const engine::Color before = panel2.color;
	// Stale values, so that the 0 and the 3 expected below prove that a second Initialize resets
	// the score and the audibles.
	board->GetScoreText(Players::Player1)->text = "21";
	board->SetAudiblesRemaining(Players::Player2, 1);
	EXPECT_EQ(board->GetAudiblesRemainingText(Players::Player2)->text, "1");
	control->player1PrevOffPlay = PlayerCard::PlayType::Pass;
	control->player2PrevOffPlay = PlayerCard::PlayType::None;
	FakeSeason season;
	season.records[TeamInfo::Teams::SanFrancisco] = {7, 3, 0};
	season.records[TeamInfo::Teams::NewEngland] = {7, 3, 1};

	board->Initialize(TeamInfo::Teams::SanFrancisco, TeamInfo::Teams::NewEngland, &season);

	EXPECT_EQ(board->player1TeamText->text, TeamInfo::GetTeamDescription(TeamInfo::Teams::SanFrancisco));
	EXPECT_EQ(
		board->player2TeamNamePanel->color, TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::NewEngland));
	EXPECT_EQ(board->GetScoreText(Players::Player1)->text, "0");
	EXPECT_EQ(board->GetAudiblesRemainingText(Players::Player2)->text, "3");
	EXPECT_EQ(board->GetFieldPositionText(Players::Player2)->text, "45");
	EXPECT_EQ(board->quarterText->text, "QTR\n1");
	EXPECT_EQ(panel1.color, ResolvePlayNotify::GetColorForPlayType(PlayerCard::PlayType::Pass));
	EXPECT_EQ(panel2.color, before) << "no play type yet: the colour stays";
	// The third number, ties, is written only when it is not zero.
	EXPECT_EQ(board->team1RecordPanel->text, "(7-3)");
	EXPECT_EQ(board->team2RecordPanel->text, "(7-3-1)");
	EXPECT_TRUE(board->team2RecordPanel->GetObject().IsActiveSelf());
}

TEST_F(ScoreboardTest, HangsFromTheTopOfTheViewAndSlidesOutAndBack)
{
	const engine::Canvas &canvas = Get<engine::Canvas>("Canvas");
	const float height = board->GetObject().GetComponent<engine::UIRect>()->Rect().Height();
	const engine::Vec3 rest = board->GetObject().LocalPosition();
	// Positions run from the canvas centre: on a canvas 1200 high, a board 200 high would rest at
	// 500, with its top edge at 600.
	EXPECT_FLOAT_EQ(rest.y, (canvas.Size().y - height) * 0.5f);

	const double hidden = RunToEnd(Start(board->Hide()));
	EXPECT_NEAR(hidden, 1., 2 * kFrame);
	EXPECT_FALSE(board->GetObject().IsActiveSelf());
	// Hide puts the board back at its resting position once it is inactive, so hiding leaves no
	// offset behind.
	EXPECT_EQ(board->GetObject().LocalPosition().y, rest.y);
	RunToEnd(Start(board->Show()));
	EXPECT_TRUE(board->GetObject().IsActiveSelf());
	EXPECT_FLOAT_EQ(board->GetObject().LocalPosition().y, rest.y);
}

}  // namespace
}  // namespace gridiron::test
