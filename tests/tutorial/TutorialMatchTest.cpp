// TutorialMatchTest.cpp
// A whole match outside tutorial mode, played by the headless driver on the GamePlay table
// with the tutorial controller on the match controller's object: every lesson hook of the
// match and the table is passed, and no lesson dialog, recommendation or tutorial line shows.
#include "app/SimMatch.h"
#include "tests/match/MatchTestTable.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace gridiron {
namespace {

TEST(TutorialMatchTest, OutsideTutorialModeAWholeMatchShowsNoLessonAndWritesNoTutorialLine)
{
	// An odd seed plays the match of prebuilt teams, whose hooks include the coin toss's and
	// the saved-audible phase's; seed 1 keeps injuries on.
	SimMatch::Settings settings;
	settings.seed = 1;
	settings.until = SimOptions::Until::End;
	settings.transcript = true;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	SimMatch::Result result = SimMatch::Play(settings);
	ASSERT_TRUE(result.passed) << result.reason;
	// The match was played to its end, and the dialogs that came up were counted.
	EXPECT_TRUE(std::any_of(result.transcript.begin(), result.transcript.end(),
		[](const std::string &line) { return line.find("phase GameOver") != std::string::npos; }));
	EXPECT_GT(result.occurrences.count("ResolvePlayNotify"), 0u);
	for(const std::string &line : result.transcript)
		EXPECT_EQ(line.find("Tutorial"), std::string::npos) << line;
	for(const auto &[name, count] : result.occurrences)
		EXPECT_EQ(name.find("Tutorial"), std::string::npos) << name << " came up " << count << " times";
}

// The same on the match test table, which keeps every log line: the match set up as it
// loads and played to its end by the scripted player asks the tutorial's gate at every hook
// and the recommendation at every move, and none of them writes, opens or teaches anything.
TEST(TutorialMatchTest, OutsideTutorialModeNoHookLogsOrTeachesAnything)
{
	MatchTestTable table({.start = MatchTestTable::Start::AsLoaded, .answers = {.makesMoves = true}});
	GameControl &control = *table.control;
	auto &dialog = table.Get<TutorialScriptedDialog>("QZUI/TutorialScriptedDialog2");
	bool lessonShown = false;
	table.LookEachFrame([&] { lessonShown = lessonShown || dialog.GetObject().IsActiveSelf(); });
	table.Start(control.Setup(), "GameControl.Setup");
	table.RunUntil([&] { return control.gameState == GameControl::GameStates::GameOver; }, "the match's end");

	EXPECT_GT(table.log.Count("Entering GameControl.PreviewAndResolvePlay()"), 20);
	EXPECT_FALSE(lessonShown);
	EXPECT_EQ(dialog.currentStep, TutorialStates::Section1_1);
	for(int lesson = 0; lesson < kTutorialLessonCount; ++lesson)
		EXPECT_FALSE(dialog.IsCompleted(static_cast<TutorialLesson>(lesson)));
	for(const std::string &line : table.log.Lines())
		EXPECT_EQ(line.find("Tutorial"), std::string::npos) << line;
}

}  // namespace
}  // namespace gridiron
