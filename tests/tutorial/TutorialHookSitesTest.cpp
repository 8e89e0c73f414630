// TutorialHookSitesTest.cpp
// The lesson hooks inside the table's notices and dialogs, on the loaded first-half table: each
// asks the tutorial for its lesson by its first step when its guard holds, at its moment of the
// notice, and lets the notice go on afterwards; and the penalty lessons, where the second waits
// until the first has closed.
#include "core/PlayResult.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "table/FieldGoalResultNotify.h"
#include "table/InjuryNotify.h"
#include "table/NoPenaltyNotify.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/TwoPointConversionDialog.h"
#include "tests/match/FakeTutorial.h"
#include "tests/match/MatchTestTable.h"
#include "tests/tutorial/LessonTestTable.h"
#include "tutorial/TutorialScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gridiron {
namespace {

using Players = GameControl::Players;
using Lesson = TutorialLesson;
using Step = TutorialStates;

TEST(TutorialHookSitesTest, EachNoticeAsksForItsLessonWhenItsGuardHolds)
{
	using Show = std::function<engine::Task<>(GameControl &)>;
	const Show twoPoint = [](GameControl &c) {
		return c.twoPointConversionDialog->ShowDialog(Players::Player1);
	};
	const Show computersTwoPoint = [](GameControl &c) {
		return c.twoPointConversionDialog->ShowDialog(Players::Player2);
	};
	const Show noPenalty = [](GameControl &c) { return c.noPenaltyNotify->ShowDialog(1); };
	const Show injury = [](GameControl &c) { return c.injuryNotify->ShowDialog(1, 5); };
	const Show goodKick = [](GameControl &c) {
		return c.fieldGoalResultNotify->ShowDialog(Players::Player1, 5, 1, true, false, 80.f, 4, 20, 10);
	};
	struct Case {
		const char *name;
		Show show;
		std::set<Lesson> taught;
		std::vector<Step> asked;
	};
	const std::vector<Case> cases = {
		{"the human's point after", twoPoint, {}, {Step::SectionTwoPtConv_1}},
		{"the point after, taught", twoPoint, {Lesson::LessonTwoPtConv}, {}},
		{"the computer's point after", computersTwoPoint, {}, {}},
		{"no penalty", noPenalty, {}, {Step::Section15_1}},
		{"no penalty, taught", noPenalty, {Lesson::Lesson15}, {}},
		{"the first injury check", injury, {}, {Step::Section13_1}},
		{"the second injury check", injury, {Lesson::Lesson13}, {Step::Section16_1}},
		{"both checks taught", injury, {Lesson::Lesson13, Lesson::Lesson16}, {}},
		{"a kick before lessons 20 and 30", goodKick, {}, {}},
		{"a kick after lesson 30", goodKick, {Lesson::Lesson30}, {Step::Section30B_1}},
		{"a kick after lesson 20", goodKick, {Lesson::Lesson20}, {Step::Section21_1}},
		{"a kick after both", goodKick, {Lesson::Lesson20, Lesson::Lesson30},
			{Step::Section30B_1, Step::Section21_1}},
		{"a kick after all four", goodKick,
			{Lesson::Lesson20, Lesson::Lesson21, Lesson::Lesson30, Lesson::Lesson30B}, {}},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		MatchTestTable table({.answered = false});
		GameControl &control = *table.control;
		FakeTutorial &tutorial = Replace<FakeTutorial, MatchTutorial>(control);
		tutorial.enabled = true;
		tutorial.taught = c.taught;
		table.Run(c.show(control), c.name);
		EXPECT_EQ(tutorial.lessons, c.asked);
	}
}

// The hooks of the field-goal result come at their moments: 30B before the action card shows,
// 21 once the notice has slid away; the notice slides out after a lesson on it.
TEST(TutorialHookSitesTest, TheKicksLessonsComeBeforeTheDrawAndAfterTheNotice)
{
	MatchTestTable table({.answered = false});
	GameControl &control = *table.control;
	FakeTutorial &tutorial = Replace<FakeTutorial, MatchTutorial>(control);
	tutorial.enabled = true;
	tutorial.taught = {Lesson::Lesson20, Lesson::Lesson30};
	FieldGoalResultNotify &notice = *control.fieldGoalResultNotify;
	std::vector<std::pair<bool, bool>> seen;  // (the card shown, the notice shown) at each ask
	tutorial.onLesson = [&](Step) {
		seen.emplace_back(notice.actionCardPanel && notice.actionCardPanel->IsActiveSelf(),
			notice.GetObject().IsActiveSelf());
	};
	table.Run(notice.ShowDialog(Players::Player1, 5, 1, true, false, 80.f, 4, 20, 10), "the kick");
	EXPECT_EQ(tutorial.lessons, (std::vector<Step>{Step::Section30B_1, Step::Section21_1}));
	ASSERT_EQ(seen.size(), 2u);
	EXPECT_EQ(seen[0], std::make_pair(false, true)) << "30B: the notice up, its action card not yet";
	EXPECT_FALSE(seen[1].second) << "21: the notice gone";
	EXPECT_EQ(control.player1Score, 3);
}

// Lesson 24 talks beside the open penalty dialog and ends as it closes; 24B, after the play's
// yards have been taken, opens only once 24's panel has shrunk away, so that 24's closing does
// not hide it.
TEST(TutorialHookSitesTest, ThePenaltysSecondLessonWaitsUntilTheFirstHasClosed)
{
	LessonTestTable lessons;
	GameControl &control = *lessons.table.control;
	auto script = std::make_shared<TutorialScript>();
	TutorialStep untilClosed;
	untilClosed.kind = TutorialStep::Kind::Action;
	untilClosed.until = [&control](TutorialScriptedDialog &) {
		return !control.defensePenaltyDialog->GetObject().IsActiveSelf();
	};
	script->Add(Step::Section24_1, untilClosed);
	// The lesson's last words outlast the move of the ball.
	TutorialStep lastWords;
	lastWords.kind = TutorialStep::Kind::Action;
	lastWords.until = [](TutorialScriptedDialog &) { return true; };
	lastWords.enterRoutine = [](TutorialScriptedDialog &) -> engine::Task<> { co_await engine::Seconds(3.); };
	script->Add(Step::Section24_2, lastWords);
	lessons.dialog.SetScript(script);
	lessons.Teach({Lesson::Lesson23});

	struct Frame {
		Step step;
		bool shown;
	};
	std::vector<Frame> frames;
	lessons.table.LookEachFrame([&] { frames.push_back({lessons.Step(), lessons.Shown()}); });
	PlayResult result;
	result.offensiveYards = 15;  // above 10: the play's yards are taken
	lessons.table.Run(control.ResolveDefensivePenalty(Players::Player1, 1, 5, 31, result, {}),
		"GameControl.ResolveDefensivePenalty");
	lessons.table.RunUntil([&] { return !lessons.Shown(); }, "the lessons closed");

	EXPECT_TRUE(lessons.dialog.IsCompleted(Lesson::Lesson24));
	EXPECT_TRUE(lessons.dialog.IsCompleted(Lesson::Lesson24B));
	std::size_t first24B = 0;
	while(first24B < frames.size() && frames[first24B].step < Step::Section24B_1)
		++first24B;
	ASSERT_LT(first24B, frames.size()) << "24B opened";
	ASSERT_GT(first24B, 0u);
	EXPECT_FALSE(frames[first24B - 1].shown) << "24's panel had gone before 24B opened";
	bool shownSince = true;
	for(std::size_t i = first24B; i < frames.size() && frames[i].step != Step::End24B; ++i)
		shownSince = shownSince && frames[i].shown;
	EXPECT_TRUE(shownSince) << "24B stays up until its end";
}

}  // namespace
}  // namespace gridiron
