// TeamNotifyTest.cpp
// The team notices: each member's texts and the two shades of its team's colour, the 2.5 s of
// sliding in, pausing and sliding out with the default timings, a pause set by the scene, two
// notices shown one after the other never on screen together, and a notice whose routine
// belongs to itself still ending hidden and back in place.
#include "table/FieldGoalNotify.h"
#include "table/KnockedOutNotify.h"
#include "table/NoHuddleNotify.h"
#include "table/NotifyDialog.h"
#include "table/ScoreNotify.h"

#include "engine/LogCapture.h"
#include "engine/RoutineHandle.h"
#include "tests/table/NoticeTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Players = GameControl::Players;
using ScoreType = GameControl::ScoreType;
using Mode = FieldGoalNotify::DialogMode;

// Notices are shown by routines, mostly run by the match controller, while the tests step the
// engine by hand. With default timings a showing takes 1 s in, 0.5 s at rest and 1 s out, and the
// expected times below are sums of these.
class TeamNotifyTest : public NoticeTestScene {
protected:
	// Any player other than Player1 is expected to show the second team.
	void ExpectTeamPanels(const TeamNotify &notice, Players player)
	{
		bool first = player == Players::Player1;
		EXPECT_EQ(notice.teamNameText->text, first ? "San Francisco" : "Pittsburgh");
		EXPECT_EQ(notice.teamNamePanel->color,
			first ? (engine::Color{161, 48, 46, 255}) : (engine::Color{22, 16, 5, 255}));
		// The body is the name band less 40 in each channel, stopped at 0, with alpha 173: 161,
		// 48, 46 gives 121, 8, 6, while 22, 16, 5 gives black.
		EXPECT_EQ(notice.contentPanel->color,
			first ? (engine::Color{121, 8, 6, 173}) : (engine::Color{0, 0, 0, 173}));
	}
};

TEST_F(TeamNotifyTest, ScoreNoticesDescribeEveryScoreTypeTheDefencesAsTheOffences)
{
	// The keys are plain ints so that values just outside the range, 8 and -1, can be cast and
	// tested too; both give an empty text. Types 6 and 7 repeat the texts of 0 and 2.
	const std::vector<std::pair<int, std::string>> texts = {{0, "Touchdown!"},
		{1, "Big Safety! 4 points and +10 yards."}, {2, "Field Goal!"}, {3, "Two Point Conversion"},
		{4, "Safety! 2 Points and +10 yards."}, {5, "Extra point."}, {6, "Touchdown!"}, {7, "Field Goal!"},
		{8, ""}, {-1, ""}};
	for(const auto &[type, text] : texts)
		EXPECT_EQ(ScoreNotify::GetTypeOfScoreAsStr(static_cast<ScoreType>(type)), text) << type;

	ScoreNotify &notice = MakeNotice<ScoreNotify>("ScoreNotify");
	notice.scoreDescTxt = MessageOf(notice);
	engine::RoutineHandle shown =
		gameControl.StartRoutine(notice.ShowDialog(Players::Player2, ScoreType::DefensiveTD));
	// Read before any frame is stepped: the routine writes its texts as soon as it starts, so the
	// panel never slides in with old ones.
	EXPECT_EQ(MessageOf(notice).text, "Touchdown!");
	ExpectTeamPanels(notice, Players::Player2);
	SecondsUntilDone(shown);
}

TEST_F(TeamNotifyTest, EachNoticeWritesItsTeamAndItsOwnMessageOrLeavesTheScenes)
{
	struct Case {
		std::string name;
		TeamNotify &notice;
		// Starts the showing only when called, so the cases run one at a time although the table
		// is built in advance.
		std::function<engine::RoutineHandle()> show;
		Players player;
		std::string message;
	};
	NotifyDialog &plain = MakeNotice<NotifyDialog>("MustWinGameNotify");
	NoHuddleNotify &noHuddle = MakeNotice<NoHuddleNotify>("NoHuddleNotify");
	KnockedOutNotify &knockedOut = MakeNotice<KnockedOutNotify>("KnockedOutNotify");
	knockedOut.messageText = MessageOf(knockedOut);
	FieldGoalNotify &fieldGoal = MakeNotice<FieldGoalNotify>("FieldGoalNotify");
	fieldGoal.messageText = MessageOf(fieldGoal);
	auto run = [this](engine::Task<> task) { return gameControl.StartRoutine(std::move(task)); };
	// The order matters, because several cases share one notice and its text carries over.
	// "unknown mode" has to come straight after "more than 7", whose message it expects to find
	// unchanged.
	const std::vector<Case> cases = {
		{"plain", plain, [&] { return run(plain.ShowDialog(Players::Player1)); }, Players::Player1,
			"scene message"},
		{"no huddle", noHuddle, [&] { return run(noHuddle.ShowDialog(Players::Player2)); }, Players::Player2,
			"scene message"},
		{"eliminated", knockedOut, [&] { return run(knockedOut.ShowDialog(Players::Player1, true)); },
			Players::Player1, "You have been eliminated.\nBetter luck next season."},
		{"missed", knockedOut, [&] { return run(knockedOut.ShowDialog(Players::Player2, false)); },
			Players::Player2, "You have missed the playoffs.\nBetter luck next season."},
		{"attempt", fieldGoal, [&] { return run(fieldGoal.ShowDialog(Players::Player1, Mode::Attempt)); },
			Players::Player1, "Field Goal Attempt"},
		{"more than 7", fieldGoal,
			[&] { return run(fieldGoal.ShowDialog(Players::Player1, Mode::NoAttemptMoreThan7)); },
			Players::Player1, "No Field Goal Attempt\n > 7 Required To Hit"},
		// A mode outside the three keeps the previous showing's message.
		{"unknown mode", fieldGoal,
			[&] { return run(fieldGoal.ShowDialog(Players::Player2, static_cast<Mode>(3))); },
			Players::Player2, "No Field Goal Attempt\n > 7 Required To Hit"},
		{"depleted", fieldGoal,
			[&] { return run(fieldGoal.ShowDialog(Players::Player2, Mode::NoAttemptActionCardsDepleted)); },
			Players::Player2, "No Field Goal Attempt\n No Available Action Cards Succeed"},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		engine::RoutineHandle shown = c.show();
		// After 1 s the notice has slid in and is at rest, so 1.5 s remain: the 0.5 s pause and
		// the 1 s slide out.
		RunFor(1.);
		const engine::SceneObject &panel = c.notice.GetObject();
		TeamNotify &notice = c.notice;
		EXPECT_TRUE(panel.IsActiveSelf());
		EXPECT_EQ(MessageOf(notice).text, c.message);
		ExpectTeamPanels(notice, c.player);
		EXPECT_EQ(SecondsUntilDone(shown), 1.5);
		EXPECT_FALSE(shown.Failed());
	}
}

TEST_F(TeamNotifyTest, ANoticeSlidesInPausesAndSlidesOutInTwoAndAHalfSeconds)
{
	NotifyDialog &notice = MakeNotice<NotifyDialog>("ClinchFirstNotify");
	const engine::SceneObject &panel = notice.GetObject();
	engine::RoutineHandle shown = gameControl.StartRoutine(notice.ShowDialog(Players::Player1));
	EXPECT_TRUE(panel.IsActiveSelf());
	// The notice is placed off to the left in the same call that activates it, before a frame
	// could draw it at its resting place.
	EXPECT_FLOAT_EQ(panel.LocalPosition().x, -1040.f);
	RunFor(1.);
	EXPECT_EQ(panel.LocalPosition(), kRest);
	RunFor(0.5);
	EXPECT_EQ(panel.LocalPosition(), kRest);
	// The pause ended at 1.5 s, so this is the first frame of the slide out.
	engine.Step(kFrame);
	EXPECT_LT(panel.LocalPosition().x, 0.f);  // the in-back curve first draws back
	// Stops one frame short of the end: 1.5 s, one frame, then 1 s less two frames makes 2.5 s
	// less one frame. The notice must still be showing here, and the next frame must finish it.
	RunFor(1. - 2 * kFrame);
	EXPECT_FALSE(shown.IsDone());
	EXPECT_TRUE(panel.IsActiveSelf());
	engine.Step(kFrame);
	EXPECT_TRUE(shown.IsDone());
	EXPECT_FALSE(panel.IsActiveSelf());
	EXPECT_EQ(panel.LocalPosition(), kRest);

	// A pause set by the scene lengthens only the pause.
	notice.pauseTime = 1.25f;
	// 1 s in, 1.25 s of pause and 1 s out make 3.25 s.
	EXPECT_EQ(SecondsUntilDone(gameControl.StartRoutine(notice.ShowDialog(Players::Player1))), 3.25);
}

TEST_F(TeamNotifyTest, TwoNoticesShownOneAfterTheOtherAreNeverOnScreenTogether)
{
	ScoreNotify &score = MakeNotice<ScoreNotify>("ScoreNotify");
	NoHuddleNotify &noHuddle = MakeNotice<NoHuddleNotify>("NoHuddleNotify");
	// The coroutine reaches the notices through the lambda's captures, which live in the lambda
	// object and not in the coroutine frame. The lambda therefore has to stay a named local that
	// outlives the sequence; calling a temporary one would leave the captures dangling after the
	// first suspension.
	auto both = [&]() -> engine::Task<> {
		co_await score.ShowDialog(Players::Player1, ScoreType::Touchdown);
		co_await noHuddle.ShowDialog(Players::Player1);
	};
	engine::RoutineHandle sequence = gameControl.StartRoutine(both());
	// A negative time means not seen yet, so only the first change of each notice is recorded.
	double firstGone = -1.;
	double secondShown = -1.;
	// The flags are read before each step, so the state at time 0 is checked as well. The 10 s
	// limit ends the loop if the sequence never finishes.
	for(double t = 0.; !sequence.IsDone() && t < 10.; t += kFrame)
	{
		bool first = score.GetObject().IsActiveSelf();
		bool second = noHuddle.GetObject().IsActiveSelf();
		EXPECT_FALSE(first && second) << "at " << t;
		if(!first && firstGone < 0.)
			firstGone = t;
		if(second && secondShown < 0.)
			secondShown = t;
		engine.Step(kFrame);
	}
	EXPECT_TRUE(sequence.IsDone());
	EXPECT_DOUBLE_EQ(firstGone, 2.5);
	// Both times are equal: the second notice comes on in the very step that hides the first, with
	// no empty frame between them.
	EXPECT_DOUBLE_EQ(secondShown, 2.5);
	EXPECT_DOUBLE_EQ(engine.Now(), 5.);
}

TEST_F(TeamNotifyTest, TheEliminationNoticeRunsThePlainNoticeOnTheMatchController)
{
	KnockedOutNotify &notice = MakeNotice<KnockedOutNotify>("KnockedOutNotify");
	// The canvas group serves only as a component, apart from the match controller, that can own a
	// routine.
	engine::Component &caller = Root("Season").AddComponent<engine::CanvasGroup>();
	engine::RoutineHandle shown = caller.StartRoutine(notice.ShowDialog(Players::Player1, true));
	// The caller owns the outer routine, yet the controller has one running too: ShowDialog starts
	// the plain notice there and waits for it, so the outer routine also takes the full 2.5 s.
	EXPECT_EQ(gameControl.RunningRoutineCount(), 1u);
	EXPECT_EQ(SecondsUntilDone(shown), 2.5);
	EXPECT_EQ(gameControl.RunningRoutineCount(), 0u);
}

TEST_F(TeamNotifyTest, ANoticeRunOnItsOwnObjectStillEndsHiddenAndInPlace)
{
	NoHuddleNotify &notice = MakeNotice<NoHuddleNotify>("NoHuddleNotify");
	notice.GetObject().SetActive(true);
	// The notice owns the routine that deactivates its own object at the end. Hiding must not cut
	// that routine short before the panel is back in place.
	engine::RoutineHandle shown = notice.StartRoutine(notice.ShowDialog(Players::Player2));
	EXPECT_EQ(SecondsUntilDone(shown), 2.5);
	EXPECT_FALSE(shown.Failed());
	EXPECT_FALSE(notice.GetObject().IsActiveSelf());
	EXPECT_EQ(notice.GetObject().LocalPosition(), kRest);
}

TEST_F(TeamNotifyTest, ANoticeWithoutAnimationsIsReportedAndStillShownForItsPause)
{
	// Built by hand instead of with MakeNotice, so that the object has no UIPromptAnimations.
	engine::SceneObject &panel = canvasObject->CreateChild("Bare");
	NotifyDialog &notice = panel.AddComponent<NotifyDialog>();
	notice.gameControl = gameControl;
	panel.SetActive(false);
	engine::LogCapture log;
	engine::RoutineHandle shown = gameControl.StartRoutine(notice.ShowDialog(Players::Player1));
	EXPECT_TRUE(panel.IsActiveSelf());
	// Without animations both 1 s slides drop out and only the default pause is left.
	EXPECT_EQ(SecondsUntilDone(shown), 0.5);
	EXPECT_FALSE(panel.IsActiveSelf());
	// One report for the whole showing, not one for each slide that is skipped.
	EXPECT_EQ(log.Count("has no UIPromptAnimations"), 1);
}

}  // namespace
}  // namespace gridiron::test
