// SimMatchTest.cpp
// Whole simulated first halves on the GamePlay table: each policy pair plays seed 5's half
// clean, with the card census checked and both teams' cards on the transcript; the same seed
// gives the same transcript and another seed another; a match that runs out of frames or is given
// a bad policy fails with its reason; a stars-only solitaire match shows the coach's choices for
// the solitaire deck.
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

int CountLines(const std::vector<std::string> &lines, const std::string &text)
{
	return static_cast<int>(std::count_if(lines.begin(), lines.end(),
		[&text](const std::string &line) { return line.find(text) != std::string::npos; }));
}

TEST(SimMatchTest, EachPolicyPlaysAFirstHalfClean)
{
	struct Case {
		const char *p1;
		const char *p2;
	};
	const Case cases[] = {{"leftmost", "leftmost"}, {"random", "random"}, {"1,2,3,4,5,6,7,8,9,10", "random"}};
	for(const Case &c : cases)
	{
		SimMatch::Result result = SimMatch::Play(Half(5, c.p1, c.p2));
		ASSERT_TRUE(result.passed) << c.p1 << " against " << c.p2 << ": " << result.reason;
		EXPECT_GE(result.cardChecks, 5) << c.p1 << ": the census is taken at the moves of a half";
		EXPECT_GE(CountLines(result.transcript, "drop Player1 "), 5) << c.p1;
		EXPECT_GE(CountLines(result.transcript, " card San Francisco "), 5) << c.p1;
		EXPECT_GE(CountLines(result.transcript, " card New England "), 5) << c.p1;
		EXPECT_GE(CountLines(result.transcript, " play "), 5) << c.p1;
	}
}

// The player calls offensive audibles through the play-resolution dialog, as a player would,
// in some seeds of the default policies: each is played from the team deck or the saved audible
// and the match goes on clean.
TEST(SimMatchTest, ThePlayerCallsOffensiveAudiblesThroughTheDialogInSomeSeeds)
{
	int called = 0;
	for(std::uint64_t seed = 1; seed <= 8 && called == 0; ++seed)
	{
		SimMatch::Result result = SimMatch::Play(Half(seed));
		ASSERT_TRUE(result.passed) << "seed " << seed << ": " << result.reason;
		called += result.offensiveAudiblesCalled;
		EXPECT_EQ(CountLines(result.transcript, "press ResolvePlay audible"), result.offensiveAudiblesCalled);
		EXPECT_EQ(
			CountLines(result.transcript, "on the offensive-audible target"), result.offensiveAudiblesCalled)
			<< "seed " << seed << ": every audible called is played";
	}
	EXPECT_GT(called, 0);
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

TEST(SimMatchTest, AStarsOnlySolitaireMatchShowsTheCoachChoosingForTheSolitaireDeck)
{
	// Seed 10: stars only, and the human's take-a-knee makes both sides discard.
	SimMatch::Settings settings = Half(10, "coach");
	settings.until = SimOptions::Until::End;
	settings.solitaire = true;
	const SimMatch::Result result = SimMatch::Play(settings);
	ASSERT_TRUE(result.passed) << result.reason;
	EXPECT_TRUE(result.starsOnly);
	// The human drafts alone; the solitaire deck is its own team and never drafts.
	EXPECT_EQ(result.occurrences.count("phase PregameSoloDraft"), 1u);
	EXPECT_GT(CountLines(result.transcript, "from draftPool1"), 0);
	EXPECT_EQ(CountLines(result.transcript, "coach AIDraftCard()"), 0);
	EXPECT_EQ(CountLines(result.transcript, "coach AIDiscardCard()"), 0);
	EXPECT_GT(CountLines(result.transcript, "coach AIDiscardTakeKnee() - the computer discards card "), 0);
	EXPECT_EQ(CountLines(result.transcript, "New England"), 0) << "the opponent is the solitaire deck";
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
