// SimOptionsTest.cpp
// The driver's command line: every option read, the defaults, and each kind of bad argument
// refused with its name.
#include "app/SimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron {
namespace {

TEST(SimOptionsTest, ReadsEveryOptionAndKeepsDefaultsForTheRest)
{
	SimOptions::ParseResult none = SimOptions::Parse({});
	EXPECT_EQ(none.error, "");
	EXPECT_EQ(none.options.seed, 1u);
	EXPECT_EQ(none.options.matches, 1);
	EXPECT_EQ(none.options.until, SimOptions::Until::End);
	EXPECT_EQ(none.options.p1, "leftmost");
	EXPECT_FALSE(none.options.transcript);
	EXPECT_FALSE(none.options.solitaire);

	SimOptions::ParseResult all = SimOptions::Parse({"--seed", "17", "--matches", "200", "--until",
		"halftime", "--p1", "random", "--p2", "3,9", "--transcript", "--solitaire"});
	ASSERT_EQ(all.error, "");
	EXPECT_EQ(all.options.seed, 17u);
	EXPECT_EQ(all.options.matches, 200);
	EXPECT_EQ(all.options.until, SimOptions::Until::Halftime);
	EXPECT_EQ(all.options.p1, "random");
	EXPECT_EQ(all.options.p2, "3,9");
	EXPECT_TRUE(all.options.transcript);
	EXPECT_TRUE(all.options.solitaire);
	EXPECT_FALSE(all.options.tutorial);
}

TEST(SimOptionsTest, RefusesBadArgumentsByName)
{
	struct Case {
		std::vector<std::string> arguments;
		std::string error;
	};
	const Case cases[] = {
		{{"--seed"}, "--seed needs a value"},
		{{"--seed", "x"}, "bad value x for --seed"},
		{{"--seed", "-1"}, "bad value -1 for --seed"},
		{{"--seed", "12abc"}, "bad value 12abc for --seed"},
		{{"--matches", "0"}, "bad value 0 for --matches"},
		{{"--until", "never"}, "bad value never for --until"},
		{{"--p1"}, "--p1 needs a value"},
		{{"--fast"}, "unknown argument --fast"},
		{{"--transcript", "yes"}, "unknown argument yes"},
	};
	for(const Case &c : cases)
		EXPECT_EQ(SimOptions::Parse(c.arguments).error, c.error) << c.arguments.front();
}

}  // namespace
}  // namespace gridiron
