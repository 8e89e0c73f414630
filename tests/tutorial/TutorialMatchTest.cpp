// TutorialMatchTest.cpp
// A whole match outside tutorial mode, played by the headless driver on the GamePlay table
// with the tutorial controller on the match controller's object: every lesson hook of the
// match and the table is passed, and no lesson dialog, recommendation or tutorial line shows.
#include "app/SimMatch.h"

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

}  // namespace
}  // namespace gridiron
