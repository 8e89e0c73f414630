// SimEventSteppingTest.cpp
// Event stepping gives the match that stepping every frame gives: 50 seeded whole matches (4
// under the sanitizers), of both kinds and with every policy, and the practice match with its
// lessons are played both ways, and everything the spectator saw (each play, card, score,
// dialog and sound, by its frame), the census checks and the result must be the same.
#include "app/SimMatch.h"

#include "SimSameMatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace gridiron {
namespace {

void ExpectTheSameBothWays(const SimMatch::Settings &settings)
{
	const SimBothWays played = PlayBothWays(settings, &SimMatch::Settings::eventStepping);
	EXPECT_LT(played.on.framesRun, played.off.framesRun);
}

class SimEventSteppingTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(SimEventSteppingTest, AWholeMatchIsTheSameAsSteppingEveryFrame)
{
	const char *const policies[][2] = {
		{"leftmost", "leftmost"}, {"random", "random"}, {"random", "leftmost"}};
	SimMatch::Settings settings;
	settings.seed = GetParam();
	settings.until = SimOptions::Until::End;
	settings.p1 = policies[GetParam() % 3][0];
	settings.p2 = policies[GetParam() % 3][1];
	ExpectTheSameBothWays(settings);
}

// The lesson plan's player gives notices and waiting lessons time of its own, counted in
// frames: the skipping must stop where that time runs out.
TEST(SimEventSteppingTest, ThePracticeMatchIsTheSameAsSteppingEveryFrame)
{
	SimMatch::Settings settings;
	settings.tutorial = true;
	settings.until = SimOptions::Until::End;
	ExpectTheSameBothWays(settings);
}

// Under the sanitizers, where a match stepped every frame takes seconds, a few seeds do.
#ifdef __SANITIZE_ADDRESS__
constexpr std::uint64_t kSeeds = 4;
#else
constexpr std::uint64_t kSeeds = 50;
#endif
INSTANTIATE_TEST_SUITE_P(Seeds, SimEventSteppingTest, testing::Range<std::uint64_t>(1, kSeeds + 1));

}  // namespace
}  // namespace gridiron
