// Tests of the uniform draws: the range contract and the scripted source.
#include "engine/ScriptedRandom.h"
#include "engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

TEST(SeededRandomTest, DrawsCoverTheHalfOpenRangeOnly)
{
	engine::SeededRandom random(42);
	std::set<int> seen;
	// With five possible values, 2000 draws leave practically no chance of missing one, and the
	// fixed seed makes the result repeatable.
	for(int i = 0; i < 2000; ++i)
	{
		int value = random.Range(3, 8);
		ASSERT_GE(value, 3);
		ASSERT_LT(value, 8);
		seen.insert(value);
	}
	EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
	// An empty or reversed range yields its lower bound instead of failing.
	EXPECT_EQ(random.Range(5, 5), 5);
	EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(SeededRandomTest, SameSeedReplaysTheSameDraws)
{
	engine::SeededRandom a(7);
	engine::SeededRandom b(7);
	for(int i = 0; i < 100; ++i)
		ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(ScriptedRandomTest, HandsOutScriptThenFallsBack)
{
	engine::ScriptedRandom random{2, 0, 9};
	EXPECT_EQ(random.Range(0, 10), 2);
	EXPECT_EQ(random.Range(0, 10), 0);
	EXPECT_EQ(random.Range(0, 10), 9);
	EXPECT_EQ(random.Remaining(), 0u);
	// The script is spent, so this value is not known beforehand and only its bounds are checked.
	int value = random.Range(0, 4);
	EXPECT_GE(value, 0);
	EXPECT_LT(value, 4);
}

TEST(ScriptedRandomTest, ValueOutsideRangeIsATestFault)
{
	// 10 equals the exclusive upper end, so it throws rather than being clamped to 9.
	engine::ScriptedRandom random{10};
	EXPECT_THROW(random.Range(0, 10), std::out_of_range);
}

}  // namespace
