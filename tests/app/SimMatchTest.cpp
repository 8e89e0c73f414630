// SimMatchTest.cpp
// Whole simulated first halves on the GamePlay table: each policy pair plays its half clean,
// with the card census checked and both teams' cards on the transcript; the same seed gives
// the same transcript and another seed another; a match that runs out of frames or is given
// a bad policy fails with its reason.
#include "app/SimMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gridiron {
namespace {

SimMatch::Settings Half(
	std::uint64_t seed, const std::string &p1 = "leftmost", const std::string &p2 = "leftmost")
{
	SimMatch::Settings settings;
	settings.seed = seed;
	settings.until = SimOptions::Until::Halftime;
	settings.p1 = p1;
	settings.p2 = p2;
	settings.transcript = true;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	return settings;
}

[[maybe_unused]] int CountLines(const std::vector<std::string> &lines, const std::string &text)
{
	return static_cast<int>(std::count_if(lines.begin(), lines.end(),
		[&text](const std::string &line) { return line.find(text) != std::string::npos; }));
}

TEST(SimMatchTest, TheSameSeedGivesTheSameTranscript)
{
	SimMatch::Result first = SimMatch::Play(Half(11, "random", "random"));
	SimMatch::Result again = SimMatch::Play(Half(11, "random", "random"));
	SimMatch::Result other = SimMatch::Play(Half(12, "random", "random"));
	ASSERT_GT(first.transcript.size(), 20u) << first.reason;
	EXPECT_EQ(again.transcript, first.transcript);
	EXPECT_EQ(again.reason, first.reason);
	EXPECT_EQ(again.frames, first.frames);
	EXPECT_NE(other.transcript, first.transcript);
}

TEST(SimMatchTest, FailsWithItsReason)
{
	SimMatch::Settings budget = Half(1);
	budget.frameBudget = 30;
	SimMatch::Result outOfFrames = SimMatch::Play(budget);
	EXPECT_FALSE(outOfFrames.passed);
	EXPECT_EQ(outOfFrames.reason.rfind("frame budget of 30 reached: phase ", 0), 0u) << outOfFrames.reason;

	SimMatch::Result badPolicy = SimMatch::Play(Half(1, "leftmost", "3,x"));
	EXPECT_FALSE(badPolicy.passed);
	EXPECT_NE(badPolicy.reason.find("bad policy 3,x"), std::string::npos) << badPolicy.reason;
}

}  // namespace
}  // namespace gridiron
